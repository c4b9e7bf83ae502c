-- What the game teaches, and in which grade each of the two curricula expects it.

create table Grades (entityId integer primary key autoincrement not null, code text, name text);
insert into Grades values
    (1, 'G1', 'Grade 1'),
    (2, 'G2', 'Grade 2'),
    (3, 'G3', 'Grade 3'),
    (4, 'G4', 'Grade 4'),
    (5, 'G5', 'Grade 5'),
    (6, 'KG', 'KG');

create table Curriculums (entityId integer primary key autoincrement not null, code text);
insert into Curriculums values
    (1, 'CORE'),
    (2, 'CBSE');

create table Domains (entityId integer primary key autoincrement not null, code text, name text);
insert into Domains values
    (1, 'NUMBER', 'Number and Place Value'),
    (2, 'OPERATIONS', 'Operations and Algebraic Thinking');

create table Topics (
    entityId integer primary key autoincrement not null,
    code text,
    name text,
    category text,
    subCategory text,
    sequence integer,
    domainId integer);
insert into Topics values
    (1, 'COUNTING',    'Counting and comparing', 'Number sense',  'Quantity',      10, 1),
    (2, 'BONDS',       'Number bonds',           'Number sense',  'Parts',         20, 1),
    (3, 'ADDITION',    'Addition',               'Arithmetic',    'Joining',       30, 2),
    (4, 'SUBTRACTION', 'Subtraction',            'Arithmetic',    'Taking away',   40, 2),
    (5, 'EQUALITY',    'Equality',               'Early algebra', 'Balancing',     50, 2),
    (6, 'PLACE_VALUE', 'Place value',            'Number sense',  'Tens and ones', 60, 1),
    (7, 'ESTIMATION',  'Estimation',             'Number sense',  'Size',          70, 1);

create table Skills (
    entityId integer primary key autoincrement not null,
    code text,
    lastNAnswerToConsider integer,
    minAccuracy integer,
    minCorrectAnswers integer,
    name text,
    percentageCorrectAnswerPerPlay integer,
    sequence integer,
    topicId integer);
insert into Skills values
    ( 1, 'COUNT_10',       10, 80, 8, 'Match a numeral to a quantity up to 10',   80,  1, 1),
    ( 2, 'COMPARE_10',     10, 80, 8, 'Compare numbers up to 10',                 80,  2, 1),
    ( 3, 'COMPOSE_10',     10, 80, 8, 'Join two parts into a number up to 10',    80,  3, 2),
    ( 4, 'DECOMPOSE_10',   10, 80, 8, 'Split a number up to 10 into two parts',   80,  4, 2),
    ( 5, 'EQUAL_10',       10, 80, 8, 'Make two sides equal within 10',           80,  5, 5),
    ( 6, 'ADD_20',         10, 80, 8, 'Add within 20',                            80,  6, 3),
    ( 7, 'SUBTRACT_20',    10, 80, 8, 'Subtract within 20',                       80,  7, 4),
    ( 8, 'MAKE_TEN',       10, 80, 8, 'Add by making ten',                        80,  8, 2),
    ( 9, 'MISSING_ADDEND', 10, 80, 8, 'Find a missing addend',                    80,  9, 5),
    (10, 'HALVE_DOUBLE',   10, 80, 8, 'Halve and double within 50',               80, 10, 2),
    (11, 'ADD_SEVERAL',    10, 80, 8, 'Add three or more numbers',                80, 11, 3),
    (12, 'TENS_AND_ONES',  10, 80, 8, 'Build a number from tens and ones',        80, 12, 6),
    (13, 'ADD_100',        10, 80, 8, 'Add mentally to 100 and beyond',           80, 13, 3),
    (14, 'SUBTRACT_100',   10, 80, 8, 'Subtract mentally within 100',             80, 14, 4),
    (15, 'EQUAL_MIXED',    10, 80, 8, 'Balance sums and differences on both sides', 80, 15, 5),
    (16, 'ESTIMATE',       10, 80, 8, 'Estimate a length or a sum',               80, 16, 7);

create table Grade_Skills (
    entityId integer primary key autoincrement not null,
    gradeId integer,
    skillId integer,
    curriculumId integer);
with placement (skill, core, cbse) as (values
    ('COUNT_10',       'KG', 'KG'),
    ('COMPARE_10',     'KG', 'KG'),
    ('COMPOSE_10',     'KG', 'G1'),
    ('DECOMPOSE_10',   'KG', 'G1'),
    ('EQUAL_10',       'G1', 'G1'),
    ('ADD_20',         'G1', 'G1'),
    ('SUBTRACT_20',    'G1', 'G1'),
    ('MAKE_TEN',       'G1', 'G2'),
    ('MISSING_ADDEND', 'G1', 'G2'),
    ('TENS_AND_ONES',  'G1', 'G2'),
    ('HALVE_DOUBLE',   'G2', 'G3'),
    ('ADD_SEVERAL',    'G2', 'G2'),
    ('ADD_100',        'G2', 'G3'),
    ('SUBTRACT_100',   'G2', 'G3'),
    ('EQUAL_MIXED',    'G3', 'G4'),
    ('ESTIMATE',       'G3', 'G3'),
    -- Older children revisit these for fluency.
    ('EQUAL_MIXED',    'G4', 'G5'),
    ('ESTIMATE',       'G4', 'G4'),
    ('ESTIMATE',       'G5', 'G5'))
insert into Grade_Skills (gradeId, skillId, curriculumId)
    select g.entityId, s.entityId, c.entityId
    from placement p, Curriculums c
    join Skills s on s.code = p.skill
    join Grades g on g.code = (case c.code when 'CORE' then p.core else p.cbse end)
    order by c.entityId, g.entityId, s.entityId;
