/*
 * Opens the objects of a sampler unit through the exercise loader, on folders produced by the demo
 * book's own writer, and so tests the page table and the written assets together. SetUp chooses
 * the unit and writes the assets; open() then selects part and object and does what is needed to
 * put the created page on the stage. One test walks a table of objects and checks types, pictures,
 * bar state and console for each before leaving it. The other asks for an object that the table
 * lacks.
 */
#include "system/exercises/AudioExerciseFixture.h"

#include "UnitTypes/AudioSamplerPage.h"
#include "exercises/ComicStrip/ComicStripExercise.h"
#include "demo-book/DemoBookWriter.h"
#include "screens/ExerciseLoader.h"

#include <QRegularExpression>

namespace demobook {
// Declared by hand, without a header of its own: the signature here must stay in step with the
// definition, or the test no longer links.
void audioExerciseAssets(DemoBookWriter &writer);
}

namespace {

using UnitTypes::AudioSamplerPage;

// The third unit's sampler page on the demo book's object folders.
class AudioSamplerPageTest : public AudioExerciseFixture
{
protected:
    void SetUp() override
    {
        AudioExerciseFixture::SetUp();
        // The loader takes no arguments; it is steered by the fields of home(), so unit, part and
        // object must be set before create() is called.
        home().unitType = QStringLiteral("unit");
        home().unitNo = 3;
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::audioExerciseAssets(writer);
    }

    // Returns null if the loader creates nothing, and callers check for that. The page does not go
    // into _page, so TearDown will not unload it: each test has to do so itself.
    UnitTypes::UnitTypeBase *open(int partNo, int objNo)
    {
        home().partNo = partNo;
        home().objNo = objNo;
        UnitTypes::UnitTypeBase *page = screens::ExerciseLoader::getClass().create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }
};

// Which exercises each object of the unit opens, and whether its folder is the rich one.
struct ObjectCase
{
    int partNo;
    int objNo;
    QStringList types;  // qualified names, in the order the page adds them
    // Whether the folder has a main audio and, except for the comic strip, a background picture.
    bool rich;
};

const ObjectCase objectCases[] = {
    {1, 1, {QStringLiteral("exercises.AudioButton::AudioButtonExercise")}, true},
    {1, 2, {QStringLiteral("exercises.AudioTextBalloon::AudioTextBalloonExercise")}, true},
    {2, 1, {QStringLiteral("exercises.AudioText::AudioTextExercise")}, true},
    {2, 2, {QStringLiteral("exercises.ComicStrip::ComicStripExercise")}, true},
    {2, 3,
     {QStringLiteral("exercises.AudioTextBalloon::AudioTextBalloonExercise"),
      QStringLiteral("exercises.AudioButton::AudioButtonExercise")},
     false},
    {3, 1, {QStringLiteral("exercises.AudioText::AudioTextExercise")}, false},
    {3, 2, {QStringLiteral("exercises.ComicStrip::ComicStripExercise")}, false},
};

TEST_F(AudioSamplerPageTest, EachObjectOpensItsTypesOnTheirAssetsAndCanBeLeft)
{
    // All objects share one test and one environment. Each round must therefore leave its page
    // fully before the next one opens.
    for (const ObjectCase &c : objectCases) {
        SCOPED_TRACE(QStringLiteral("part %1 obj %2").arg(c.partNo).arg(c.objNo).toStdString());
        // Drops the lines of the round before, which would otherwise count in the checks for
        // missing assets and unload errors.
        clearConsole();
        UnitTypes::UnitTypeBase *page = open(c.partNo, c.objNo);
        ASSERT_NE(qobject_cast<AudioSamplerPage *>(page), nullptr);
        EXPECT_EQ(page->name(), QStringLiteral("UnitTypes.Unit::Unit3"));
        ASSERT_EQ(page->exercisesArray().size(), c.types.size());
        for (qsizetype i = 0; i < c.types.size(); ++i) {
            auto *exercise = qobject_cast<exercises::ExerciseBase *>(page->exercisesArray().at(i).data());
            ASSERT_NE(exercise, nullptr);
            EXPECT_EQ(exercise->name(), c.types.at(i));
            ASSERT_TRUE(presented(exercise));
            // For part 1, object 1 this is true and a background is expected. Part 2, object 2 is
            // rich too, but as a comic strip it must have none.
            const bool ownPictures = c.rich && !qobject_cast<exercises::ComicStrip::ComicStripExercise *>(exercise);
            EXPECT_EQ(exercise->backgroundImage() != nullptr, ownPictures);
        }
        EXPECT_EQ(stateOf(bar().naviBar_showText), c.rich ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        EXPECT_EQ(player().visible(), c.rich) << "only the rich folder has a main audio";
        // The page's reward sounds are not the sampler's to write.
        const QRegularExpression missing(QStringLiteral("(Exercise, |AssetQueue: ).*not found"));
        // Compares the joined lines with an empty text instead of testing a flag, so that a
        // failure prints the very assets that were not found.
        EXPECT_EQ(consoleLines().filter(missing).join(QLatin1Char('\n')).toStdString(), "")
            << "the demo book holds every asset";
        const QPointer<UnitTypes::UnitTypeBase> guard(page);
        page->unload();
        pumpEvents();
        EXPECT_TRUE(guard.isNull());
        EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
    }
}

TEST_F(AudioSamplerPageTest, AnObjectOutsideTheTableOpensAnEmptyPage)
{
    // Part 3 has objects 1 and 2 only. The loader still gives a page, empty and with an error
    // line, so the caller has something to show and to unload.
    UnitTypes::UnitTypeBase *page = open(3, 3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->childrenEx(), 0);
    EXPECT_TRUE(consoleContains(QStringLiteral("UnitTypes.Unit.Unit3 Exercise Load Error !!!")));
    page->unload();
    pumpEvents();
}

} // namespace
