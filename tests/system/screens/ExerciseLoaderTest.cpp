/*
 * Checks how the exercise loader turns the home container's unit type and unit number into a page
 * class. getClass reads these two fields, composes a qualified name, returns the class found for
 * it, keeps the result in the static ClassReference and puts the home container in the page state.
 * The tests cover names with a class, names without one, the console lines and the full list of
 * registered names. ClassReference outlives a single test, so it is checked only after a call made
 * in the same test.
 */
#include "harness/AppTest.h"
#include "support/CaseName.h"

#include "Main.h"
#include "UnitTypes/PageFamilies.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"

#include <memory>

using screens::ExerciseLoader;

namespace {

class ExerciseLoaderTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        _home = std::make_unique<screens::HomeContainer>();
        // Main gets a plain pointer while the fixture keeps ownership.
        Main::homeContainer = _home.get();
        // Drops what the set-up wrote, so tests can compare the whole console and not just search
        // it.
        clearConsole();
    }
    void TearDown() override
    {
        // The container has to go before the base class takes down the harness it was made in.
        _home.reset();
        AppTest::TearDown();
    }
    screens::HomeContainer &home() { return *_home; }

private:
    std::unique_ptr<screens::HomeContainer> _home;
};

struct NameCase
{
    const char *unitType;
    int unitNo;
    const char *qualifiedName;
};

class ExerciseLoaderNameTest : public ExerciseLoaderTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(ExerciseLoaderNameTest, ComposesTheClassNameFromTheUnitTypeAndNumber)
{
    const NameCase &entry = GetParam();
    home().unitType = QString::fromLatin1(entry.unitType);
    home().unitNo = entry.unitNo;
    // The object number must not influence the name: the expected names hold only type and unit
    // number.
    home().objNo = 6;
    const ExerciseLoader::PageClass found = ExerciseLoader::getClass(&home());
    EXPECT_EQ(found.qualifiedName, QString::fromLatin1(entry.qualifiedName));
    EXPECT_TRUE(found);
    EXPECT_EQ(ExerciseLoader::ClassReference.qualifiedName, found.qualifiedName);
    EXPECT_EQ(home().state, screens::ScreenState::Page);
}

// The type gets a capital first letter and appears twice, the second time with the number:
// singMake and 2 give UnitTypes.SingMake.SingMake2. Song and grammarVideo always end in 1, so song
// 4 gives Song1.
INSTANTIATE_TEST_SUITE_P(Names, ExerciseLoaderNameTest,
                         ::testing::Values(NameCase{"unit", 3, "UnitTypes.Unit.Unit3"},
                                           NameCase{"singMake", 2, "UnitTypes.SingMake.SingMake2"},
                                           NameCase{"revisionWork", 1, "UnitTypes.RevisionWork.RevisionWork1"},
                                           NameCase{"work", 8, "UnitTypes.Work.Work8"},
                                           NameCase{"poster", 6, "UnitTypes.Poster.Poster6"},
                                           // One class serves every song and every grammar video.
                                           NameCase{"song", 1, "UnitTypes.Song.Song1"},
                                           NameCase{"song", 4, "UnitTypes.Song.Song1"},
                                           NameCase{"grammarVideo", 3, "UnitTypes.GrammarVideo.GrammarVideo1"},
                                           NameCase{"game", 8, "UnitTypes.Game.Game8"}),
                         [](const auto &info) {
                             return test_support::caseName({info.param.unitType, std::to_string(info.param.unitNo)});
                         });

TEST_F(ExerciseLoaderTest, AGameWritesItsConsoleLine)
{
    home().unitType = QStringLiteral("game");
    home().unitNo = 5;
    ExerciseLoader::getClass(&home());
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("GAME")});
    home().unitType = QStringLiteral("unit");
    // The console accumulates, so the GAME line has to be removed before the silence of another
    // type can be checked.
    clearConsole();
    ExerciseLoader::getClass(&home());
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(ExerciseLoaderTest, ANameWithoutAClassGivesNoneButStillEntersThePageState)
{
    // The types content and story have no classes at all, while unit is a known type whose numbers
    // end at 8.
    const std::pair<const char *, int> missing[] = {{"content", 2}, {"unit", 9}, {"story", 1}};
    for (const auto &[unitType, unitNo] : missing) {
        // Set back on each pass; otherwise the page state left by the previous pass would satisfy
        // the check below.
        home().state = screens::ScreenState::Part;
        home().unitType = QString::fromLatin1(unitType);
        home().unitNo = unitNo;
        clearConsole();
        const ExerciseLoader::PageClass found = ExerciseLoader::getClass(&home());
        EXPECT_FALSE(found) << unitType;
        // Creating from an empty result must give null, so a caller can test the page instead of
        // the class.
        EXPECT_EQ(found.create(), nullptr);
        // A failed lookup overwrites the shared reference too, so the class of an earlier call
        // cannot linger in it.
        EXPECT_FALSE(ExerciseLoader::ClassReference);
        EXPECT_EQ(home().state, screens::ScreenState::Page);
        // An assertion, because first() on an empty list is not allowed.
        ASSERT_EQ(consoleLines().size(), 1);
        EXPECT_EQ(consoleLines().first(), ExerciseLoader::MissingClassLine + found.qualifiedName);
    }
    // Composing a name involves no lookup, so it also works for a type without classes.
    EXPECT_EQ(ExerciseLoader::qualifiedName(QStringLiteral("content"), 3), QStringLiteral("UnitTypes.Content.Content3"));
}

TEST_F(ExerciseLoaderTest, TheRegistryHoldsExactlyTheBooksPageClasses)
{
    const QStringList names = ExerciseLoader::registry().names();
    // 8 unit, 8 work, 8 game, 6 poster and 4 singMake classes make 34; song, grammarVideo,
    // revision and revisionWork add one each.
    EXPECT_EQ(names.size(), 38);
    QStringList expected = UnitTypes::PageFamilies::qualifiedNames();
    // The registry lists its names in sorted order, so the expected list is sorted before the two
    // are compared entry by entry.
    expected.sort();
    EXPECT_EQ(names, expected);
    for (const char *name : {"UnitTypes.Game.Game1", "UnitTypes.GrammarVideo.GrammarVideo1", "UnitTypes.Poster.Poster6",
                             "UnitTypes.SingMake.SingMake4", "UnitTypes.Revision.Revision1",
                             "UnitTypes.RevisionWork.RevisionWork1", "UnitTypes.Song.Song1", "UnitTypes.Unit.Unit8",
                             "UnitTypes.Work.Work8"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains(QStringLiteral("UnitTypes.Game.Game9")));
    EXPECT_FALSE(names.contains(QStringLiteral("UnitTypes.GrammarVideo.GrammarVideo2"))) << "every video is the first class's";
}

} // namespace
