/*
 * Opens the demo book's karaoke objects through the real exercise loader and checks what each one
 * becomes. The fixture writes the book's assets and points the home state at unit 2, and `open`
 * then selects a part and object there before asking the loader for a page. One test walks a table
 * of objects from opening to unloading, and the other follows the highlighted lines of object 1 in
 * part 1 against its sound.
 */
#include "system/exercises/Karaoke/KaraokeFixture.h"

#include "UnitTypes/KaraokeSamplerPage.h"
#include "demo-book/DemoBookWriter.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "screens/ExerciseLoader.h"

#include <QPointer>

namespace demobook {
void karaokeAssets(DemoBookWriter &writer);
}

namespace {

using exercises::ExerciseBase;
using UnitTypes::KaraokeSamplerPage;

// The sampler page of the second unit on the demo book's object folders.
class KaraokeSamplerPageTest : public KaraokeFixture
{
protected:
    // The assets are written here, before a test body runs, so the files are in the program folder
    // by the time `open` asks for a page.
    void SetUp() override
    {
        KaraokeFixture::SetUp();
        home().unitType = QStringLiteral("unit");
        home().unitNo = 2;
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::karaokeAssets(writer);
    }

    // The loader's `create` takes no arguments, so the part and object have to be in `home()`
    // before the call. A null page is returned without touching the stage or `screens()`.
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

    // Looks at direct children only and returns the first exercise among them. The page must not
    // be null.
    ExerciseBase *exerciseOf(UnitTypes::UnitTypeBase *page) const
    {
        for (platform::display::DisplayObject *child : page->children())
            if (auto *exercise = qobject_cast<ExerciseBase *>(child))
                return exercise;
        return nullptr;
    }
};

TEST_F(KaraokeSamplerPageTest, EveryObjectOpensItsTypeOnTheDemoBookAndCanBeLeft)
{
    struct Case
    {
        int partNo;
        int objNo;
        const char *type;
        bool audio;           // the page's sound reaches the bar
        const char *console;  // a line the object writes, or ""
    };
    const Case cases[] = {
        {1, 1, "exercises::Karaoke::KaraokeExercise", true, "Audio tapescript found."},
        {1, 2, "exercises::Karaoke::KaraokeExercise", false, "text 3, time window from:9000, to:6000 never holds"},
        {1, 3, "exercises::Karaoke::KaraokeScrollExercise", true, "Audio Found."},
        {1, 4, "exercises::Karaoke::KaraokeExercise", false, "obj4"},
        {2, 1, "exercises::Karaoke::KaraokeImageExercise", true, "Audio Found."},
        {2, 2, "exercises::Karaoke::KaraokeImageExercise", false, "image karaokeImage_4, time window from:12000, to:9000"},
        {3, 1, "exercises::Karaoke::KaraokeImageExercise2", true, "Karaoke Object 4, Image with nameID '5' found."},
        {3, 2, "exercises::Karaoke::KaraokeImageExercise2", false, "Karaoke Object 2, Text with nameID '2' found."},
        {3, 3, "exercises::Karaoke::KaraokeImageExercise2", false, "obj_params not found."},
    };
    // Ties the table to the sampler's own list, so a sample added there without a row here fails
    // at once.
    ASSERT_EQ(KaraokeSamplerPage::samples().size(), std::size(cases));
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("part %1 object %2").arg(c.partNo).arg(c.objNo).toStdString());
        // Without this, a line written by an earlier row could satisfy this row's console check.
        clearConsole();
        UnitTypes::UnitTypeBase *page = open(c.partNo, c.objNo);
        ASSERT_NE(page, nullptr);
        ExerciseBase *exercise = exerciseOf(page);
        ASSERT_NE(exercise, nullptr);
        EXPECT_STREQ(exercise->metaObject()->className(), c.type);
        ASSERT_TRUE(presented(exercise));
        EXPECT_EQ(bar().audioPlayer()->visible(), c.audio);
        EXPECT_TRUE(consoleContains(QString::fromUtf8(c.console)));
        if (c.audio) {
            pressPlay();
            // Half a second past the first slot, so the sound has to outlast one slot and still be
            // running when the page is unloaded below.
            advance(KaraokeSamplerPage::SlotMs + 500);
            EXPECT_EQ(player().state(), AudioPlayerState::PLAYING);
        }
        // The guard turns null once the page is destroyed. Events are pumped after `unload` so
        // that a deferred deletion can happen before the check.
        const QPointer<UnitTypes::UnitTypeBase> guard(page);
        page->unload();
        pumpEvents();
        EXPECT_TRUE(guard.isNull());
        EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
        EXPECT_EQ(player().state(), AudioPlayerState::STOPPED);
    }
}

TEST_F(KaraokeSamplerPageTest, TheChantLightsItsSecondLineInTheSecondSlotOfItsSpokenSound)
{
    auto *exercise = qobject_cast<exercises::Karaoke::KaraokeExercise *>(exerciseOf(open(1, 1)));
    ASSERT_NE(exercise, nullptr);
    ASSERT_TRUE(presented(exercise));
    // The real length of the spoken sound: every slot, the chorus's too.
    EXPECT_GE(exercise->audio.lengthMs(), KaraokeSamplerPage::SlotMs * KaraokeSamplerPage::spokenSlots(KaraokeSamplerPage::Kind::Text).size() - 100);
    pressPlay();
    // The middle of the second slot, well clear of both ends, because a window does not hold its
    // own boundaries.
    pauseAt(KaraokeSamplerPage::SlotMs * 1.5);
    EXPECT_EQ(colourOf(exercise->txtKaraokeArray.at(1).textField), QColor(0xE5007D));
    EXPECT_NE(colourOf(exercise->txtKaraokeArray.at(0).textField), QColor(0xE5007D));
    // The middle of the sixth slot: the first line lights again here, so one text can have more
    // than one window.
    pauseAt(KaraokeSamplerPage::SlotMs * 5.5);
    EXPECT_EQ(colourOf(exercise->txtKaraokeArray.at(0).textField), QColor(0xE5007D)) << "the chorus";
}

} // namespace
