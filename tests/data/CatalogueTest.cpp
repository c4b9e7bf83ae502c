/*
 * Checks the catalogue of levels, grades, skills and topics through the same facades that the game
 * uses. Some tests read the data as it ships, and others insert odd rows to pin down how lookups
 * treat missing, malformed or late data. The inIndia flag switches the curriculum between queries.
 */
#include "data/DataTest.h"

using namespace testing;

namespace {

using Catalogue = DataTest;

// Keeps the order of the models, so a test can check order as well as content.
template <class Model>
std::vector<std::string> codesOf(const ModelList<Model>& models) {
    std::vector<std::string> codes;
    for (const auto& model : models)
        codes.push_back(model->getCode());
    return codes;
}

TEST_F(Catalogue, EveryLevelHasANameAKindAMapAndAPlaceOfItsOwn) {
    // A student who has just been added still gets one row for each of the 40 levels.
    const auto rows = progress.fetchAllForStudent(addStudent("Ann"));
    ASSERT_EQ(rows.size(), 40u);

    std::set<std::string> names;
    std::set<std::string> maps;
    int sequence = 0;
    for (const auto& row : rows) {
        const LevelModel& level = *row->getLevel();
        SCOPED_TRACE(level.getCode());
        // Checks order and numbering together: the rows must come as 1, 2, 3 and so on up to 40,
        // with no gap or repeat.
        EXPECT_EQ(level.getSequence(), ++sequence);
        // A name without a translation comes back as its key, so this prefix would show one that
        // is missing.
        EXPECT_THAT(level.getName(), Not(StartsWith("str_")));
        // The three answers add up as 0 or 1 each, so a level must be of exactly one kind.
        EXPECT_EQ(level.isBridgeLevel() + level.isBalancingLevel() + level.isFireWaterLevel(), 1);
        EXPECT_TRUE(names.insert(level.getName()).second);
        EXPECT_TRUE(maps.insert(level.getJsonFile()).second);
    }
}

TEST_F(Catalogue, TheFirstLevelIsTheOneWithTheLowestSequence) {
    // The sequence of -1 comes before the 1 of the first level that ships. The row also holds
    // 'bridge' in lower case, which must not make it a bridge level.
    execute("insert into Levels values (77, 'str_untranslated', 'X', 'bridge', 'x.tmx', -1)");
    const auto first = levels.findFirstLevel();
    EXPECT_EQ(first->getEntityId(), 77);
    EXPECT_EQ(first->getName(), "str_untranslated");
    EXPECT_FALSE(first->isBridgeLevel());
    EXPECT_FALSE(levels.findLevel(78));
}

TEST_F(Catalogue, GradesAreFoundByCodeAndByIds) {
    EXPECT_EQ(grades.findByGradeCode("KG")->getEntityId(), Kindergarten);
    EXPECT_FALSE(grades.findByGradeCode("kg"));
    // The result follows the order of the ids asked for, and the unknown 99 is left out without an
    // error.
    EXPECT_THAT(codesOf(grades.findByEntityIds({5, 99, 1, 2, 3, 4})), ElementsAre("G5", "G1", "G2", "G3", "G4"));
    // Object ids are text: " 2x" is read as 2, while a word and a number too large to hold are
    // dropped.
    EXPECT_THAT(codesOf(grades.findByObjectIds({" 2x", "abc", "99999999999999999999"})), ElementsAre("G2"));
    EXPECT_EQ(grades.projectStringObjectId(*grades.findByObjectId("4")), "4");
}

TEST_F(Catalogue, AGradesSkillsFollowTheUsersCurriculum) {
    EXPECT_THAT(codesOf(grades.findByGradeCode("KG")->getSkills()), Contains("COMPOSE_10"));
    // The grade is fetched again after the switch, and the second list must match exactly, so no
    // skill of the other curriculum may remain.
    inIndia = true;
    EXPECT_THAT(codesOf(grades.findByGradeCode("KG")->getSkills()), UnorderedElementsAre("COUNT_10", "COMPARE_10"));
}

TEST_F(Catalogue, EveryGradeHasSkillsThatLeadToADomain) {
    for (const bool india : {false, true}) {
        inIndia = india;
        for (const auto& grade : grades.findByEntityIds({1, 2, 3, 4, 5, 6})) {
            EXPECT_THAT(grade->getSkills(), Not(IsEmpty())) << grade->getCode();
            for (const auto& skill : grade->getSkills())
                EXPECT_TRUE(skill->getTopic() && skill->getTopic()->getDomain()) << skill->getCode();
        }
    }
}

TEST_F(Catalogue, ARelationIsAskedForUntilItIsFoundAndThenKept) {
    // Skill 90 points to topic 91, which does not exist yet.
    execute("insert into Skills (entityId, topicId) values (90, 91)");
    const auto skill = FacadeFactory::getSharedSkillFacadeInstance()->findByEntityId(90);
    EXPECT_EQ(skill->getTopic(), nullptr);

    execute("insert into Topics (entityId) values (91)");
    // The earlier miss must not have been remembered, or this would still be null. Columns left
    // out of the insert read as 0 and "".
    const TopicModel* topic = skill->getTopic();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->getSequence(), 0);
    EXPECT_EQ(topic->getName(), "");

    FacadeFactory::getSharedTopicFacadeInstance()->deleteByEntityId(91);
    // Once found, the topic stays with the skill: the same pointer comes back although its row is
    // gone.
    EXPECT_EQ(skill->getTopic(), topic);
}

} // namespace
