/*
 * Puts four audio exercise types through the same two lifecycles: an unload while the page is
 * still loading, and a full life without an object folder. A table holds a factory for each type
 * and the console line expected of it, and both tests run once per row. The factories set up one
 * object that a tap at (110, 110) would meet, so the tests need no knowledge of a type's own
 * accessors. The exercise is watched through a QPointer, which turns null once the page has let it
 * go and it is deleted.
 */
#include "system/exercises/AudioExerciseFixture.h"

#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/AudioText/AudioTextExercise.h"
#include "exercises/ComicStrip/ComicStripExercise.h"
#include "exercises/AudioTextBalloon/AudioTextBalloonExercise.h"

#include <functional>

namespace {

using exercises::ExerciseBase;

// One audio exercise type as a page makes it, with one tappable object.
struct TypeCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    // A factory and not a ready object, because unloading the page destroys the exercise: each
    // test run needs a new one.
    std::function<ExerciseBase *()> make;
    // What a tap on the object at (110, 110) says when the object folder is missing.
    const char *tapLine;
};

const TypeCase typeCases[] = {
    {"AudioButton",
     [] {
         auto *exercise = new exercises::AudioButton::AudioButtonExercise();
         // A button of one 20 by 20 region at (100, 100) has its centre at (110, 110), the point
         // that the test taps.
         exercise->setAudioButtonsXY({{100, 100}});
         return exercise;
     },
     "sound not found : ab_sound_0"},
    {"AudioTextBalloon",
     [] {
         auto *exercise = new exercises::AudioTextBalloon::AudioTextBalloonExercise();
         exercise->setTexts({QStringLiteral("Hello!")});
         exercise->setTextsXY({{100, 300}});
         exercise->setTextsDimensions({{200, 30}});
         exercise->setAudioButtonsXY({{100, 100}});
         // With fixed balloons no positions or movements for balloons have to be given.
         exercise->uniqueBalloon = true;
         exercise->setTextsTurn({{1}});
         return exercise;
     },
     // Its atlas lies in the object folder: no buttons.
     "atlas not found : atb_atlas"},
    {"AudioText",
     [] {
         auto *exercise = new exercises::AudioText::AudioTextExercise();
         exercise->setKaraokeTexts(QStringLiteral("Hello!"), 100, 300, 200, 30);
         exercise->setKaraokeTimes({{exercises::Karaoke::TimeDuration(1000, 2000)}});
         exercise->setClickAreasXY({{100, 100}});
         // 20 by 20 at (100, 100) again, so that the common tap lands in the middle of the area.
         exercise->setClickAreasDimensions({{20, 20}});
         exercise->connectClickAreasWithTexts({{1}});
         return exercise;
     },
     "sound not found : at_sound_0"},
    {"ComicStrip",
     [] {
         auto *strip = new exercises::ComicStrip::ComicStripExercise(QStringLiteral("Arial"));
         strip->setBGImagesXY({{0, 0}});
         strip->setPresentParts({{{1}, {1}, {}}});
         strip->setKaraokeTexts(QStringLiteral("Hello!"), 100, 300, 200, 30);
         strip->setTextAreasXY({{100, 100}});
         strip->setTextAreasDimensions({{20, 20}});
         strip->setHideImagesXY({{100, 300}});
         strip->setHideTextButton(900, 20);
         return strip;
     },
     "sound not found : cs_sound_0"},
};

// The shared folders of the types are in place; the object folder is the test's.
class AudioExerciseLifecycleTest : public AudioExerciseFixture, public ::testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first: it prepares the environment and the player that the writing
        // below builds on.
        AudioExerciseFixture::SetUp();
        writeAtlas(QStringLiteral("assets/exercises/AudioButtons/AudioButtons"),
                   {QStringLiteral("ab_button_0"), QStringLiteral("ab_button_1")});
        writeAtlas(QStringLiteral("assets/exercises/AudioTexts/AudioTexts"), {QStringLiteral("at_click_0")});
        writeAtlas(QStringLiteral("assets/exercises/ComicStrip/ComicStrip"),
                   {QStringLiteral("cs_hide"), QStringLiteral("cs_hide_area_0"), QStringLiteral("cs_hide_area_1")});
    }
};

TEST_P(AudioExerciseLifecycleTest, AnUnloadDuringLoadingBuildsNothingAndASecondUnloadDoesNothing)
{
    // With the main audio in place, a load that ran to its end could report "Audio Found.";
    // without the file the check for that line would prove nothing.
    writeMainAudio();
    ExerciseBase *exercise = GetParam().make();
    const QPointer<ExerciseBase> guard(exercise);
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    // There is no wait for presented() here, so the page is unloaded while its exercise is still
    // loading.
    page->unload();
    page->unload();
    EXPECT_EQ(consoleLines().count(ExerciseBase::UnloadLine), 1);
    // Gives any loading step still under way the time to arrive, and then lets deferred deletions
    // happen, before the console and the guard are read.
    advance(100);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("Audio Found."))) << "nothing was built";
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

TEST_P(AudioExerciseLifecycleTest, AMissingObjectFolderGivesAScreenThatStillWorksAndCanBeLeft)
{
    ExerciseBase *exercise = GetParam().make();
    const QPointer<ExerciseBase> guard(exercise);
    // Kept in the fixture's member, so that TearDown still unloads the page if the assertion below
    // ends the test early. Being a QPointer, it is null once the page is deleted.
    _page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    EXPECT_TRUE(consoleContains(QStringLiteral("folder not found")));
    tap(110, 110);
    advance(100);
    EXPECT_TRUE(consoleContains(QString::fromLatin1(GetParam().tapLine)));
    _page->unload();
    _page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

INSTANTIATE_TEST_SUITE_P(Types, AudioExerciseLifecycleTest, ::testing::ValuesIn(typeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
