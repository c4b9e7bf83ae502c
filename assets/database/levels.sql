-- The level catalogue. Stored progress refers to a level by its entityId; sequence is its place in the playing order.
-- The name is a key of the text tables, and jsonFile is the level's map.

create table Levels (entityId integer primary key not null, name text, code text, type text, jsonFile text, sequence integer);

-- The twilight garden
insert into Levels values
    ( 1, 'str_level_01', 'L01', 'BRIDGE',     'level-01.tmx',  1),
    ( 2, 'str_level_02', 'L02', 'BRIDGE',     'level-02.tmx',  2),
    ( 3, 'str_level_03', 'L03', 'BRIDGE',     'level-03.tmx',  3),
    ( 4, 'str_level_04', 'L04', 'BRIDGE',     'level-04.tmx',  4),
    ( 5, 'str_level_05', 'L05', 'BRIDGE',     'level-05.tmx',  5),
    ( 6, 'str_level_06', 'L06', 'BALANCING',  'level-06.tmx',  6),
    ( 7, 'str_level_07', 'L07', 'BALANCING',  'level-07.tmx',  7),
    ( 8, 'str_level_08', 'L08', 'BRIDGE',     'level-08.tmx',  8),
    ( 9, 'str_level_09', 'L09', 'BALANCING',  'level-09.tmx',  9),
    (10, 'str_level_10', 'L10', 'BALANCING',  'level-10.tmx', 10);

-- The moonlit mansion
insert into Levels values
    (11, 'str_level_11', 'L11', 'BALANCING',  'level-11.tmx', 11),
    (12, 'str_level_12', 'L12', 'BALANCING',  'level-12.tmx', 12),
    (13, 'str_level_13', 'L13', 'BRIDGE',     'level-13.tmx', 13),
    (14, 'str_level_14', 'L14', 'BALANCING',  'level-14.tmx', 14),
    (15, 'str_level_15', 'L15', 'FIRE_WATER', 'level-15.tmx', 15),
    (16, 'str_level_16', 'L16', 'BALANCING',  'level-16.tmx', 16),
    (17, 'str_level_17', 'L17', 'BRIDGE',     'level-17.tmx', 17),
    (18, 'str_level_18', 'L18', 'FIRE_WATER', 'level-18.tmx', 18),
    (19, 'str_level_19', 'L19', 'BALANCING',  'level-19.tmx', 19),
    (20, 'str_level_20', 'L20', 'BALANCING',  'level-20.tmx', 20);

-- The snowy peaks
insert into Levels values
    (21, 'str_level_21', 'L21', 'BALANCING',  'level-21.tmx', 21),
    (22, 'str_level_22', 'L22', 'BALANCING',  'level-22.tmx', 22),
    (23, 'str_level_23', 'L23', 'BRIDGE',     'level-23.tmx', 23),
    (24, 'str_level_24', 'L24', 'FIRE_WATER', 'level-24.tmx', 24),
    (25, 'str_level_25', 'L25', 'FIRE_WATER', 'level-25.tmx', 25),
    (26, 'str_level_26', 'L26', 'BALANCING',  'level-26.tmx', 26),
    (27, 'str_level_27', 'L27', 'FIRE_WATER', 'level-27.tmx', 27),
    (28, 'str_level_28', 'L28', 'BRIDGE',     'level-28.tmx', 28),
    (29, 'str_level_29', 'L29', 'BALANCING',  'level-29.tmx', 29),
    (30, 'str_level_30', 'L30', 'BRIDGE',     'level-30.tmx', 30);

-- The crystal observatory
insert into Levels values
    (31, 'str_level_31', 'L31', 'BRIDGE',     'level-31.tmx', 31),
    (32, 'str_level_32', 'L32', 'BRIDGE',     'level-32.tmx', 32),
    (33, 'str_level_33', 'L33', 'FIRE_WATER', 'level-33.tmx', 33),
    (34, 'str_level_34', 'L34', 'BALANCING',  'level-34.tmx', 34),
    (35, 'str_level_35', 'L35', 'BALANCING',  'level-35.tmx', 35),
    (36, 'str_level_36', 'L36', 'FIRE_WATER', 'level-36.tmx', 36),
    (37, 'str_level_37', 'L37', 'BALANCING',  'level-37.tmx', 37),
    (38, 'str_level_38', 'L38', 'BRIDGE',     'level-38.tmx', 38),
    (39, 'str_level_39', 'L39', 'FIRE_WATER', 'level-39.tmx', 39),
    (40, 'str_level_40', 'L40', 'BALANCING',  'level-40.tmx', 40);
