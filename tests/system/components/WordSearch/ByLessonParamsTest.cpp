/*
 * Checks ByLessonParams, which turns unit keys into lesson texts and reads the groups of lesson
 * links from JSON. Small JSON texts written in the tests cover the reader and the button names,
 * and the built-in groups are then checked against fixed places. The last part joins two data
 * sets: each unit named in the built-in word list must also be the name of a link in some group,
 * or its words could not be chosen.
 */
#include "components/WordSearch/ByLessonParams.h"
#include "components/WordSearch/WordSearchData.h"

#include "harness/AppTest.h"

#include <QSet>

namespace {

using components::WordSearch::ByLessonParams;
using components::WordSearch::LessonGroup;

class ByLessonParamsTest : public harness::AppTest
{
};

TEST_F(ByLessonParamsTest, ALessonTextForEveryUnitKey)
{
    // Lessons are numbered through in threes: for unitN the unit is (N - 1) / 3 + 1 in whole
    // numbers and the lesson is (N - 1) % 3 + 1. So unit7 gives 6 / 3 + 1 = 3 and lesson 1, and
    // unit24 gives unit 8, lesson 3. The hello keys give one text with or without a number, while
    // a bare "unit" and other words give an empty text.
    const std::pair<const char *, const char *> cases[] = {
        {"unit1", "Unit 1 - Lesson 1"}, {"unit2", "Unit 1 - Lesson 2"}, {"unit3", "Unit 1 - Lesson 3"},
        {"unit4", "Unit 2 - Lesson 1"}, {"unit6", "Unit 2 - Lesson 3"}, {"unit7", "Unit 3 - Lesson 1"},
        {"unit24", "Unit 8 - Lesson 3"}, {"hello1", "Hello!"},          {"hello2", "Hello!"},
        {"hello", "Hello!"},            {"work3", ""},                  {"revision1", ""},
        {"unit", ""},                   {"", ""},
    };
    for (const auto &[key, text] : cases)
        EXPECT_EQ(ByLessonParams::lessonText(QLatin1String(key)), QString::fromUtf8(text)) << key;
}

TEST_F(ByLessonParamsTest, ReadsGroupsAndTheirLessonAreas)
{
    const QList<LessonGroup> groups = ByLessonParams::groupsFromJSON(R"({"params": {"buttons": [
        {"id": 0, "x": 54, "y": 1, "scale": 1, "links": [{"name": "hello1", "x": 23, "y": 400, "width": 156, "height": 61}]},
        {"id": 1, "x": 156, "y": 1, "scale": 0.5, "links": [
            {"name": "unit1", "x": 216, "y": 164, "width": 193, "height": 61},
            {"name": "unit3", "x": 589, "y": 164, "width": 193, "height": 61}]}]}})");
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(1).x, 156);
    // 0.5 is exact in binary, so a plain comparison is enough.
    EXPECT_EQ(groups.at(1).scale, 0.5);
    ASSERT_EQ(groups.at(1).links.size(), 2);
    EXPECT_EQ(groups.at(1).links.at(1).name, QStringLiteral("unit3"));
    EXPECT_EQ(groups.at(1).links.at(1).x, 589);
    EXPECT_EQ(groups.at(1).links.at(1).height, 61);
    // The name is made of the id and the first and last link. A group with one link therefore
    // names it twice, as the next check shows.
    EXPECT_EQ(groups.at(1).buttonName(), QStringLiteral("button_1_unit1_unit3"));
    EXPECT_EQ(groups.at(0).buttonName(), QStringLiteral("button_0_hello1_hello1"));

    // A number in place of the array and a text that breaks off both give an empty list, with no
    // error to handle.
    EXPECT_TRUE(ByLessonParams::groupsFromJSON(R"({"params": {"buttons": 4}})").isEmpty());
    EXPECT_TRUE(ByLessonParams::groupsFromJSON(R"({"params": {"buttons": [)").isEmpty());
}

TEST_F(ByLessonParamsTest, TheBuiltInGroupsBeginAsTheBookHasThemAndReachEveryLesson)
{
    const QList<LessonGroup> groups = ByLessonParams::groups();
    // The checks below go up to index 6, so a shorter list has to stop the test here.
    ASSERT_GE(groups.size(), 7);
    const LessonGroup &hello = groups.at(0);
    EXPECT_EQ(hello.x, 54);
    ASSERT_EQ(hello.links.size(), 2);
    EXPECT_EQ(hello.links.at(0).name, QStringLiteral("hello1"));
    EXPECT_EQ(hello.links.at(1).name, QStringLiteral("hello2"));
    EXPECT_EQ(hello.links.at(1).x, 23);
    EXPECT_EQ(hello.links.at(1).y, 400);
    EXPECT_EQ(hello.links.at(1).width, 156);
    // The steps between groups are uneven, 102, then 88, then 89, so the places are listed and not
    // worked out.
    const double xs[] = {54, 156, 244, 333, 422, 511, 600};
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(groups.at(id).id, id) << "the id is the record's place";
        EXPECT_EQ(groups.at(id).x, xs[id]);
        EXPECT_EQ(groups.at(id).y, 1);
        EXPECT_EQ(groups.at(id).scale, 1);
    }
    const LessonGroup &second = groups.at(2);
    ASSERT_EQ(second.links.size(), 3);
    const double places[] = {216, 402, 589};
    for (int k = 0; k < 3; ++k) {
        // From the second group on, each group starts three units after the one before: group 1 at
        // unit1, group 2 at unit4 and group 6 at unit16.
        EXPECT_EQ(second.links.at(k).name, QStringLiteral("unit%1").arg(4 + k));
        EXPECT_EQ(second.links.at(k).x, places[k]);
        EXPECT_EQ(second.links.at(k).y, 164);
        EXPECT_EQ(second.links.at(k).width, 193);
        EXPECT_EQ(second.links.at(k).height, 61);
    }
    EXPECT_EQ(groups.at(6).links.at(0).name, QStringLiteral("unit16"));

    // Every lesson of the built-in word list can be chosen from some group.
    QSet<QString> linked;
    for (const LessonGroup &group : groups)
        for (const auto &link : group.links)
            linked.insert(link.name);
    for (const auto &item : components::WordSearch::WordSearchData::itemsFromJSON(
             components::WordSearch::WordSearchData::embeddedJSON()))
        EXPECT_TRUE(linked.contains(item.unit())) << item.unit().toStdString();
}

} // namespace
