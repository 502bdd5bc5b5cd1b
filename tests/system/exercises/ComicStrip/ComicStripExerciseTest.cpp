/*
 * Drives a comic strip exercise through its own calls, the navigation bar and taps, and checks
 * which page shows, which texts are lit and which sounds ran. SetUp writes the pictures, atlas and
 * sounds to disk, made() configures a three-page strip, and a test may replace some settings
 * before presentedOnPage() puts the strip on a page. From then on presses, taps and advance() move
 * things along, while shown(), lit() and answers() reduce the state to values that can be
 * compared. The order matters: files are written or removed, and settings made, before the strip
 * is presented.
 */
#include "system/exercises/AudioExerciseFixture.h"

#include "exercises/ComicStrip/ComicStripExercise.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

using exercises::ComicStrip::ComicStripExercise;
using exercises::Karaoke::TimeDuration;
using Page = ComicStripExercise::PageContents;

// The colour a text takes while it is sung. made() gives it to the strip and lit() looks for it,
// so both have to use this one value.
constexpr quint32 After = 0xFF0000;

// Three pages: page 1 shows background 1, texts 1 and 2 and custom text 1; page 2 background 2
// and text 3; page 3 keeps the background (its list holds only 0) and shows text 4 and custom
// text 2. The main audio turns to page 1 from 1 s, page 2 from 5 s and page 3 from 9 s; each text
// sings through its page's window (texts 1 and 2 split page 1 at 3 s).
class ComicStripExerciseTest : public AudioExerciseFixture
{
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so nothing else would run it if this call were
        // dropped.
        AudioExerciseFixture::SetUp();
        writeAtlas(QStringLiteral("assets/exercises/ComicStrip/ComicStrip"),
                   {QStringLiteral("cs_hide"), QStringLiteral("cs_hide_area_0"), QStringLiteral("cs_hide_area_1")});
        // The widths grow by 100, so the pictures are 400, 500 and 600 wide and a size tells which
        // background is measured. With its factor of 0.5 the second one, 500 by 300, comes out as
        // 250 by 150.
        for (int i = 0; i < 3; ++i)
            writePicture(objectFolder(1) + QStringLiteral("cs_BG_%1.png").arg(i), QSize(400 + 100 * i, 300));
        writePicture(objectFolder(1) + QStringLiteral("cs_hideBtn_0.png"), QSize(40, 40));
        writePicture(objectFolder(1) + QStringLiteral("cs_hideBtn_1.png"), QSize(40, 40));
        writeMainAudio();
        // One sound for each of the four texts, numbered from 0 while shown() counts texts from 1,
        // so text 2 goes with cs_sound_1. Their length of 500 is why advancing by 600 gets past
        // the end of one.
        writeSounds({QStringLiteral("cs_sound_0"), QStringLiteral("cs_sound_1"), QStringLiteral("cs_sound_2"),
                     QStringLiteral("cs_sound_3")},
                    500);
    }

    // Returns a configured strip that is not yet on a page. The argument sets only how many
    // background positions there are; the scale factors, page contents and time windows below are
    // fixed at three, so another count would leave lists of different lengths.
    ComicStripExercise *made(int pages = 3)
    {
        auto *strip = new ComicStripExercise(QStringLiteral("Arial"));
        QList<QPointF> places(pages, QPointF(10, 10));
        strip->setBGImagesXY(places);
        strip->setBGImagesPercent({1, 0.5, 1});
        // Each page lists its backgrounds, texts and custom texts by number from 1. A 0 among the
        // backgrounds names none of them and leaves the one already there.
        strip->setPresentParts({Page{{1}, {1, 2}, {1}}, Page{{2}, {3}, {}}, Page{{0}, {4}, {2}}});
        // The windows adjoin without a gap, but nothing claims the time before 1000, which leaves
        // room to test a position outside all of them.
        strip->setPagesTimes({{TimeDuration(1000, 5000)}, {TimeDuration(5000, 9000)}, {TimeDuration(9000, 13000)}});
        // The four texts lie 50 apart, at y 100, 150, 200 and 250. The tap areas and hide images
        // further down use the same steps, so item n of each list belongs to text n.
        for (int i = 0; i < 4; ++i)
            strip->setKaraokeTexts(QStringLiteral("Line %1").arg(i + 1), 100, 100 + 50 * i, 200, 30);
        strip->setKaraokeTimes({{TimeDuration(1000, 3000)},
                                {TimeDuration(3000, 5000)},
                                {TimeDuration(5000, 9000)},
                                {TimeDuration(9000, 13000)}});
        strip->setTextsFormats(20, QStringLiteral("center"), 0x000000, false, false, After);
        strip->setTextAreasXY({{400, 100}, {400, 150}, {400, 200}, {400, 250}});
        strip->setTextAreasDimensions({{60, 40}, {60, 40}, {60, 40}, {60, 40}});
        strip->setHideImagesXY({{100, 100}, {100, 150}, {100, 200}, {100, 250}});
        strip->setHideImagesPercent({1, 1, 1, 1});
        strip->setHideTextButton(900, 20);
        // Custom texts go straight into the strip's own list rather than through one of its
        // setters. The pages refer to them by their place in it, so First is custom text 1 and
        // Last is 2.
        Utilities::Tools::addCustomText(strip->customTxts, QStringLiteral("First"), 600, 400, 200, 30);
        Utilities::Tools::addCustomText(strip->customTxts, QStringLiteral("Last"), 600, 440, 200, 30);
        return strip;
    }

    // What lies on the display: "bg2", "text1", "area1", "hide1", "custom1", by number from 1.
    static QStringList shown(const ComicStripExercise *strip)
    {
        QStringList names;
        // An object counts as shown when the strip is its parent; visibility is not looked at, and
        // null entries are passed over. As the kinds are gathered one after another, the order of
        // the result says nothing about which object lies above another; that needs childIndex().
        const auto add = [&](const QString &kind, int number, const platform::display::DisplayObject *object) {
            if (object && object->parentSprite() == strip)
                names.append(kind + QString::number(number));
        };
        for (int i = 0; i < strip->backgrounds().size(); ++i)
            add(QStringLiteral("bg"), i + 1, strip->backgrounds().at(i));
        for (int i = 0; i < strip->txtKaraokeArray.size(); ++i)
            add(QStringLiteral("text"), i + 1, strip->txtKaraokeArray.at(i).textField);
        for (int i = 0; i < strip->textAreas().size(); ++i)
            add(QStringLiteral("area"), i + 1, strip->textAreas().at(i));
        for (int i = 0; i < strip->hideImages().size(); ++i)
            add(QStringLiteral("hide"), i + 1, strip->hideImages().at(i));
        for (int i = 0; i < strip->customTexts().size(); ++i)
            add(QStringLiteral("custom"), i + 1, strip->customTexts().at(i));
        return names;
    }
    // The comparison with shown() depends on order too, so expected names have to come as that
    // method gathers them: bg, text, area, hide, custom.
    static QStringList names(std::initializer_list<const char *> list)
    {
        QStringList result;
        for (const char *name : list)
            result.append(QString::fromLatin1(name));
        return result;
    }
    // Gives one flag per text, whether or not the text's page is showing, so a strip from made()
    // has four. With only text 4 singing they are false, false, false, true.
    static QList<bool> lit(const ComicStripExercise *strip)
    {
        QList<bool> highlighted;
        for (const auto &text : strip->txtKaraokeArray)
            highlighted.append(exercises::Karaoke::isHighlighted(text, After));
        return highlighted;
    }
    QString previousState() { return stateOf(bar().naviBar_prevInt); }
    QString nextState() { return stateOf(bar().naviBar_nextInt); }
    void pressNext() { tapButton(bar().naviBar_nextInt); }
    void pressPrevious() { tapButton(bar().naviBar_prevInt); }
    // Looks at the first tap area alone and takes its listener as a sign for the rest. This works
    // on other pages as well, since the area stays in the list after its page has gone.
    static bool answers(const ComicStripExercise *strip)
    {
        return strip->textAreas().first()->hasEventListener(platform::display::EventType::Touch);
    }
};

TEST_F(ComicStripExerciseTest, TheStripOpensOnItsFirstPageWithTheInternalButtonsShown)
{
    ComicStripExercise *strip = presentedOnPage(made());
    EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, Created")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, Set Pages Times")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, Init Text 3")));
    EXPECT_EQ(strip->currentPart(), 1);
    EXPECT_EQ(shown(strip), names({"bg1", "text1", "text2", "area1", "area2", "custom1"}));
    EXPECT_EQ(strip->childIndex(strip->hideTextsButton()), strip->numChildren() - 1) << "the toggle on top";
    // The name counts from 0 like the list index, whereas shown() calls this same area area2.
    EXPECT_EQ(strip->textAreas().at(1)->name(), QStringLiteral("hide_area_1"));
    EXPECT_EQ(strip->textAreas().at(1)->bounds(strip), QRectF(400, 150, 60, 40));
    EXPECT_TRUE(bar().naviBar_prevInt->pictureVisible());
    EXPECT_TRUE(bar().naviBar_nextInt->pictureVisible());
    EXPECT_EQ(previousState(), QStringLiteral("disabled"));
    EXPECT_EQ(nextState(), QStringLiteral("enabled"));
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, false, false}));
}

TEST_F(ComicStripExerciseTest, TheInternalButtonsTurnThePagesAndRefuseToGoPastTheEnds)
{
    ComicStripExercise *strip = presentedOnPage(made());
    const QSizeF firstSize = strip->backgrounds().first()->bounds(strip).size();
    pressNext();
    EXPECT_EQ(shown(strip), names({"bg2", "text3", "area3"}));
    EXPECT_EQ(strip->backgrounds().at(1)->bounds(strip).size(), QSizeF(250, 150)) << "scaled by its factor";
    EXPECT_EQ(previousState(), QStringLiteral("enabled"));
    pressNext();
    EXPECT_EQ(shown(strip), names({"bg2", "text4", "area4", "custom2"})) << "a page of background 0 keeps the last";
    EXPECT_EQ(nextState(), QStringLiteral("disabled"));

    // Empties the log so that the two messages looked for next can only come from the refused
    // turn.
    clearConsole();
    // A step of 1 from page 3 of 3 has nowhere to go. changePart() reports it and leaves the
    // current page at 3, and presenting its result shows the same objects again.
    strip->presentPart(strip->changePart(1));
    EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, changePart  num = 1, currentPart = 3, totalParts = 3")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, changePart Error!!!")));
    EXPECT_EQ(strip->currentPart(), 3);
    EXPECT_EQ(shown(strip), names({"bg2", "text4", "area4", "custom2"}));

    // The first press gives page 2 and the second page 1, whose own background 1 then replaces
    // background 2.
    pressPrevious();
    pressPrevious();
    EXPECT_EQ(strip->currentPart(), 1);
    EXPECT_EQ(strip->backgrounds().first()->bounds(strip).size(), firstSize) << "a background shown again keeps its size";
    EXPECT_EQ(previousState(), QStringLiteral("disabled"));
}

TEST_F(ComicStripExerciseTest, ATapAreaPlaysItsTextLitAndTurningThePageStopsIt)
{
    ComicStripExercise *strip = presentedOnPage(made());
    // Index 1 is the area of text 2, so cs_sound_1 has to play and only the second flag may light
    // up.
    tapOn(strip->textAreas().at(1));
    EXPECT_TRUE(consoleContains(QStringLiteral("Area 1 Clicked")));
    EXPECT_EQ(audio().playedNames().last(), QStringLiteral("cs_sound_1"));
    EXPECT_EQ(lit(strip), (QList<bool>{false, true, false, false}));
    EXPECT_TRUE(strip->soundFlag());
    EXPECT_FALSE(answers(strip)) << "deaf while a tap sound plays";
    // 600 outlasts the sound of 500, so this is its natural end: the light goes out and the areas
    // listen again.
    advance(600);
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(answers(strip));

    // This time the sound is still running when the page turns, so the turn itself has to stop it,
    // clear the flag and the light, and make the areas listen.
    tapOn(strip->textAreas().at(0));
    pressNext();
    EXPECT_EQ(playingCount(), 0);
    EXPECT_FALSE(strip->soundFlag());
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(answers(strip));
}

TEST_F(ComicStripExerciseTest, TheMainAudioTurnsToThePageOfItsPositionAndLightsItsTexts)
{
    ComicStripExercise *strip = presentedOnPage(made());
    pressPlay();
    // The position is about 500 here, short of the first window's start at 1000. The areas are
    // deaf nonetheless, because the main audio is running.
    advance(500);
    EXPECT_EQ(strip->currentPart(), 1) << "no page window holds the position yet";
    EXPECT_FALSE(answers(strip));
    pressNext();
    advance(20);
    EXPECT_EQ(strip->currentPart(), 2) << "outside every window a hand turn stays";

    // The position is now about 500 + 20 + 1500 = 2020, which lies in the window of page 1 and in
    // that of text 1, 1000 to 3000.
    advance(1500);
    EXPECT_EQ(strip->currentPart(), 1);
    EXPECT_EQ(lit(strip), (QList<bool>{true, false, false, false}));
    pressNext();
    advance(20);
    EXPECT_EQ(strip->currentPart(), 1) << "the window of page 1 turns the strip back";
    EXPECT_FALSE(answers(strip)) << "turning by hand made the areas answer; the next frame ends that";

    // Brings the position to about 10040, past 9000, where page 3 and text 4 have their windows.
    advance(8000);
    EXPECT_EQ(strip->currentPart(), 3);
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, false, true}));
    // A tap on the area of text 4 must not start its sound over the running main audio.
    tapOn(strip->textAreas().at(3));
    EXPECT_FALSE(audio().playedNames().contains(QStringLiteral("cs_sound_3")));

    // Stopping clears the lights and lets the areas answer, but does not turn the strip back to
    // page 1.
    pressStop();
    advance(20);
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(answers(strip));
    EXPECT_EQ(strip->currentPart(), 3);
}

TEST_F(ComicStripExerciseTest, AJumpAcrossSeveralPagesShowsEachHoldingPageSoItsBackgroundStays)
{
    ComicStripExercise *strip = made();
    // Pages 2 and 3 both hold 6 s; page 3 keeps the background that page 2 brings.
    strip->setPagesTimes({{TimeDuration(1000, 5000)}, {TimeDuration(5000, 9000)}, {TimeDuration(5500, 9000)}});
    presentedOnPage(strip);
    // With the player paused, the position moves only when the test sets it, and the strip still
    // follows it on the next frame.
    pressPlay();
    pressPause();
    player().setAudioPosition(2000);
    advance(20);
    ASSERT_EQ(strip->currentPart(), 1);

    // The jump starts on page 1 with background 1 showing. Going straight to page 3, whose
    // background list holds only 0, would keep that one; passing through page 2 is what brings
    // bg2.
    player().setAudioPosition(6000);
    advance(20);
    EXPECT_EQ(strip->currentPart(), 3);
    EXPECT_EQ(shown(strip), names({"bg2", "text4", "area4", "custom2"}));
}

TEST_F(ComicStripExerciseTest, HidingTheTextsShowsTheirHideImagesAndInAStoryUnitTakesTheCustomTextsToo)
{
    for (const char *unitType : {"unit", "story"}) {
        SCOPED_TRACE(unitType);
        ComicStripExercise *strip = presentedOnPage(made());
        // After the folder has loaded, which lies under the unit type's folder.
        home().unitType = QString::fromLatin1(unitType);
        tapOn(strip->hideTextsButton());
        EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, Hide Clicked")));
        EXPECT_EQ(strip->hideTextsButton()->currentFrame(), 1);
        const bool story = home().unitType == QStringLiteral("story");
        // A hidden text gives way to its hide image in both unit types; custom1 leaves the display
        // only in a story.
        EXPECT_EQ(shown(strip), story ? names({"bg1", "area1", "area2", "hide1", "hide2"})
                                      : names({"bg1", "area1", "area2", "hide1", "hide2", "custom1"}));
        tapOn(strip->textAreas().first());
        EXPECT_EQ(audio().playedNames().last(), QStringLiteral("cs_sound_0")) << "the areas still play";
        tapOn(strip->hideTextsButton());
        EXPECT_EQ(shown(strip), names({"bg1", "text1", "text2", "area1", "area2", "custom1"}));
        _page->unload();
        pumpEvents();
        // Set back before the next round loads, because the folder the files are looked up in
        // depends on the unit type.
        home().unitType = QStringLiteral("unit");
    }
}

TEST_F(ComicStripExerciseTest, HelpWithHideObjectsOpensOnItsPageWithEveryTextUnderItsHideImage)
{
    ComicStripExercise *strip = made();
    // Help opens the strip on the page given as the second argument. Unlike the toggle, it keeps
    // text3 on the display and lays hide3 over it, which the childIndex() comparison below
    // confirms.
    strip->setHelp(true, 2, true);
    presentedOnPage(strip);
    EXPECT_EQ(strip->currentPart(), 2);
    EXPECT_EQ(shown(strip), names({"bg2", "text3", "area3", "hide3"}));
    EXPECT_LT(strip->childIndex(strip->txtKaraokeArray.at(2).textField), strip->childIndex(strip->hideImages().at(2)));
    EXPECT_EQ(strip->textAreas().at(2)->currentFrame(), 1);
}

TEST_F(ComicStripExerciseTest, AOnePageStripKeepsTheInternalButtonsHiddenAndDisabled)
{
    // Built by hand because made() is laid out for three pages. No time windows are set, neither
    // for the page nor for the text.
    auto *strip = new ComicStripExercise(QStringLiteral("Arial"));
    strip->setBGImagesXY({{0, 0}});
    strip->setPresentParts({Page{{1}, {1}, {}}});
    strip->setKaraokeTexts(QStringLiteral("Alone"), 100, 100, 200, 30);
    strip->setTextAreasXY({{400, 100}});
    strip->setTextAreasDimensions({{60, 40}});
    strip->setHideImagesXY({{100, 100}});
    strip->setHideTextButton(900, 20);
    presentedOnPage(strip);
    EXPECT_FALSE(bar().naviBar_prevInt->pictureVisible());
    EXPECT_FALSE(bar().naviBar_nextInt->pictureVisible());
    EXPECT_EQ(previousState(), QStringLiteral("disabled"));
    EXPECT_EQ(nextState(), QStringLiteral("disabled"));
}

TEST_F(ComicStripExerciseTest, AMissingSoundSaysSoAndTheAreasAnswerAgain)
{
    // Removed before the strip is built, so there is no file for the second area while the other
    // sounds remain.
    QFile::remove(programPath(objectFolder(1) + QStringLiteral("cs_sound_1.wav")));
    ComicStripExercise *strip = presentedOnPage(made());
    tapOn(strip->textAreas().at(1));
    EXPECT_TRUE(consoleContains(QStringLiteral(", sound not found : cs_sound_1")));
    EXPECT_FALSE(strip->soundFlag());
    advance(20);
    EXPECT_TRUE(answers(strip));
    tapOn(strip->textAreas().at(0));
    EXPECT_EQ(audio().playedNames().last(), QStringLiteral("cs_sound_0"));
}

TEST_F(ComicStripExerciseTest, ATapSoundCutOffByAStopOfEverySoundNoLongerCountsAsPlaying)
{
    ComicStripExercise *strip = presentedOnPage(made());
    tapOn(strip->textAreas().at(1));
    // Silences the tap sound from outside the strip. The 20 that follow are far less than the
    // sound's 500, so its natural end cannot be what clears the flag and the light.
    platform::audio::Audio::stopAll();
    advance(20);
    EXPECT_FALSE(strip->soundFlag());
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(answers(strip));
}

TEST_F(ComicStripExerciseTest, APageWindowThatRunsBackwardsIsReportedAndNeverTurnsThePage)
{
    ComicStripExercise *strip = made();
    // Replaces the windows from made(). The second runs from 9000 back to 5000, and no position is
    // both after 9000 and before 5000.
    strip->setPagesTimes({{TimeDuration(1000, 5000)}, {TimeDuration(9000, 5000)}, {TimeDuration(9000, 13000)}});
    presentedOnPage(strip);
    EXPECT_TRUE(consoleContains(QStringLiteral(", time window from:9000, to:5000 never holds a position.")));
    pressPlay();
    // At about 6000 page 2 would normally be up. Page 1's window ended at 5000 and page 3's starts
    // at 9000, so the strip stays where it is, while text 3 is lit by its window of 5000 to 9000.
    advance(6000);
    EXPECT_EQ(strip->currentPart(), 1);
    EXPECT_EQ(lit(strip), (QList<bool>{false, false, true, false})) << "the texts still follow their own windows";
}

TEST_F(ComicStripExerciseTest, AStripDeletedWithoutAnUnloadTakesWhatItsPagesTookOffTheDisplay)
{
    ComicStripExercise *strip = presentedOnPage(made());
    pressNext();
    // A QPointer becomes null once its object is destroyed, so these can be asked after the strip
    // is gone. They watch one object of each kind that the strip holds but page 2 does not
    // display; deleting only what is on the display would miss them.
    const QPointer<platform::display::TextField> text = strip->txtKaraokeArray.first().textField.data();
    const QPointer<platform::display::Image> background = strip->backgrounds().first();
    const QPointer<platform::display::FrameClip> area = strip->textAreas().first();
    const QPointer<platform::display::Image> hide = strip->hideImages().first();
    const QPointer<platform::display::TextField> custom = strip->customTexts().first();
    ASSERT_EQ(text->parentSprite(), nullptr) << "page 2 took page 1's objects off";
    delete strip;
    EXPECT_TRUE(text.isNull());
    EXPECT_TRUE(background.isNull());
    EXPECT_TRUE(area.isNull());
    EXPECT_TRUE(hide.isNull());
    EXPECT_TRUE(custom.isNull());
}

TEST_F(ComicStripExerciseTest, UnloadPutsTheInternalButtonsAway)
{
    ComicStripExercise *strip = presentedOnPage(made());
    // The main audio is running when the page goes, so the unload also has to bring the player to
    // a stop.
    pressPlay();
    const QPointer<ComicStripExercise> guard(strip);
    _page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(bar().naviBar_prevInt->pictureVisible());
    EXPECT_EQ(previousState(), QStringLiteral("disabled"));
    EXPECT_EQ(nextState(), QStringLiteral("disabled"));
    EXPECT_EQ(player().state(), State::STOPPED);
    EXPECT_TRUE(consoleContains(QStringLiteral("Comic Strip Exercise, unloaded.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

} // namespace
