/*
 * Checks the single button and the row of buttons the bar builds. A button's state picks the frame
 * of its picture and decides whether it listens for touches, while hiding affects only the
 * picture. The first tests look at frames, states and listeners, partly on a lone button whose
 * handler counts taps; the later ones compare the finished bar with tables of positions, child
 * order, tooltips and starting pictures.
 */
#include "NaviBarFixture.h"

#include "components/ToolTip.h"

#include "platform/assets/AssetQueue.h"
#include "platform/display/TouchEvent.h"

namespace {

class NaviBarButtonTest : public NaviBarFixture
{
protected:
    // A lone button with a handler that counts its taps.
    Button *makeButton(const QString &type, const QString &state)
    {
        // The handler counts only the Ended phase, so one tap adds one to `taps` although a touch
        // passes through several phases.
        auto *made = new Button(atlas(), type, state, true, [this](platform::display::TouchEvent &event) {
            if (event.touch(event.currentTarget(), platform::display::TouchPhase::Ended))
                ++taps;
        });
        // Well above the bar, which sits at y 652, so taps on this button do not land on one of
        // the bar's own.
        made->setXY(300, 300);
        stage().addChild(made);
        return made;
    }

    // Loads the bar's picture folder through a queue of its own and returns the atlas once loading
    // has reported a ratio of 1. The wait uses EXPECT because GoogleTest's ASSERT macros need a
    // function that returns void.
    platform::display::TextureAtlas atlas()
    {
        platform::assets::AssetQueue queue;
        queue.enqueueFolder(runtime().programFolder() + QStringLiteral("/assets/naviBar"));
        bool done = false;
        queue.load(nullptr, [&done](double ratio) { done = ratio >= 1; });
        EXPECT_TRUE(waitUntil([&done] { return done; }));
        return queue.atlas(QStringLiteral("naviBar"));
    }

    int taps = 0;
};

TEST_F(NaviBarButtonTest, ATypeTakesOnlyItsOwnFramesWhenAnotherTypeStartsWithItsName)
{
    // "previousInternal" begins with "prev" and "nextInternal" with "next". Choosing frames by a
    // bare name prefix would give the short types the frames of the long ones as well, and the
    // count would exceed 3.
    EXPECT_EQ(button(QStringLiteral("prev"))->button()->numFrames(), 3);
    EXPECT_EQ(button(QStringLiteral("next"))->button()->numFrames(), 3);
    EXPECT_EQ(bar().naviBar_prevInt->button()->numFrames(), 3);
    EXPECT_EQ(bar().naviBar_wbcb->button()->numFrames(), 4);
}

TEST_F(NaviBarButtonTest, EachStateShowsItsFrameAndMakesTheButtonLiveOrDead)
{
    Button *made = makeButton(QStringLiteral("home"), QStringLiteral("disabled"));
    const struct
    {
        const char *state;
        int frame;
        // Pressed counts as live: an open tool is closed by tapping its pressed button.
        bool live;
    } rows[] = {{"enabled", 0, true}, {"disabled", 1, false}, {"pressed", 2, true}, {"enabled", 0, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.state);
        made->setState(QString::fromLatin1(row.state));
        EXPECT_EQ(made->button()->currentFrame(), row.frame);
        EXPECT_EQ(made->isListening(), row.live);
        EXPECT_EQ(made->button()->useHandCursor(), row.live);
        EXPECT_EQ(made->property("state").toString(), QLatin1String(row.state));
        // Compared with the count before the tap, since `taps` runs on through all rows: the three
        // live rows add one each and the disabled row adds none.
        const int before = taps;
        tapButton(made);
        EXPECT_EQ(taps, before + (row.live ? 1 : 0));
    }
}

TEST_F(NaviBarButtonTest, AnUnknownStateChangesNothing)
{
    // Starts as pressed, which is neither the first frame nor a dead state, so a fall back to
    // either would be noticed.
    Button *made = makeButton(QStringLiteral("home"), QStringLiteral("pressed"));
    clearConsole();
    made->setState(QStringLiteral("active"));
    // The whole console is compared, so the message must appear once and alone; hence the clearing
    // just before.
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("NaviBarButton, State does not exist.")});
    EXPECT_EQ(made->state(), QLatin1String("pressed"));
    EXPECT_EQ(made->button()->currentFrame(), 2);
    EXPECT_TRUE(made->isListening());
}

TEST_F(NaviBarButtonTest, AttachingTwiceAttachesOnceAndAHiddenPictureTakesNoTaps)
{
    Button *made = makeButton(QStringLiteral("home"), QStringLiteral("enabled"));
    // The enabled state has already attached the listener. Attaching it by hand and setting the
    // state again must not add another, or a single tap would count twice.
    made->attachListener();
    made->setState(QStringLiteral("enabled"));
    EXPECT_EQ(made->button()->listenerCount(platform::display::EventType::Touch), 1);
    tapButton(made);
    EXPECT_EQ(taps, 1);

    made->setVisible(false);
    // setVisible acts on the picture inside the button, so isVisible() still says true. Use
    // pictureVisible() to learn whether the button shows.
    EXPECT_TRUE(made->isVisible()) << "only the picture hides";
    tapButton(made);
    EXPECT_EQ(taps, 1);
}

TEST_F(NaviBarButtonTest, TheBarPlacesItsButtonsAndLeavesShowAllOff)
{
    const std::pair<const char *, double> places[] = {
        {"home", 15},   {"back", 62},   {"prev", 109},     {"next", 156},    {"previousInternal", 230},
        {"nextInternal", 277}, {"cb_wb", 348}, {"reload", 394}, {"check", 440}, {"showText", 486}, {"vocabulary", 532},
        {"grammar", 580}, {"video", 626}};
    // button() returns the leftmost button of a type here, so home is the one at 15 and not its
    // double at the right end.
    for (const auto &[type, x] : places) {
        Button *placed = button(QString::fromLatin1(type));
        ASSERT_NE(placed, nullptr) << type;
        EXPECT_EQ(placed->x(), x) << type;
        EXPECT_EQ(placed->y(), 7) << type;
        EXPECT_EQ(placed->toolTip()->parentSprite(), placed) << type;
    }
    EXPECT_EQ(bar().y(), 652);
    // The show-all button is built but has no parent, so it is not among the bar's children. It
    // has the same x as the text button, 486.
    EXPECT_EQ(bar().naviBar_showAll->parentSprite(), nullptr);
    EXPECT_EQ(bar().naviBar_showAll->x(), 486);
    // The book switch lies between the internal next button and reload, on the bar as in the row.
    EXPECT_EQ(bar().childIndex(bar().naviBar_wbcb), bar().childIndex(button(QStringLiteral("nextInternal"))) + 1);
    EXPECT_EQ(bar().childIndex(button(QStringLiteral("reload"))), bar().childIndex(bar().naviBar_wbcb) + 1);
    // The doubled group sits right after the video button, in order.
    const int video = bar().childIndex(bar().naviBar_video);
    // The indices video + 1 to video + 4 must hold these four types in this order. Child order is
    // checked apart from x because the two are set independently.
    const char *second[] = {"home", "back", "prev", "next"};
    for (int offset = 0; offset < 4; ++offset)
        EXPECT_EQ(bar().childAt(video + 1 + offset), button(QString::fromLatin1(second[offset]), 2));
    EXPECT_EQ(button(QStringLiteral("next"), 2)->x(), 946);
}

// Reads the buttons as the bar built them, with no handleNaviBar call in the test: all are
// disabled, and just home, back, prev and next show their picture.
TEST_F(NaviBarButtonTest, EachButtonHasTheTooltipAndStartingPictureOfItsRow)
{
    const struct
    {
        const char *type;
        const char *toolTip;
        // Scales of the tooltip's background. Labels with a line break have a height scale of 1.5,
        // the others 1, so a change of text may call for a change here too.
        double scaleX;
        double scaleY;
        bool pictureShown;
    } rows[] = {
        {"home", "Home", 1, 1, true},
        {"back", "Back", 1, 1, true},
        {"prev", "Previous", 1.2, 1, true},
        {"next", "Next", 1, 1, true},
        {"previousInternal", "Previous\nInternal", 1.4, 1.5, false},
        {"nextInternal", "Next\nInternal", 1.4, 1.5, false},
        {"cb_wb", "Workbook", 1.4, 1, false},
        {"reload", "Reload", 1, 1, false},
        {"check", "Check", 1, 1, false},
        {"showAll", "Show All", 1, 1, false},
        {"showText", "Show Text", 1.3, 1, false},
        {"vocabulary", "Word list", 1.2, 1, false},
        {"grammar", "Grammar\nReference", 1.4, 1.5, false},
        {"video", "Video", 1, 1, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        const QString type = QString::fromLatin1(row.type);
        // The two off the bar are reached through their fields.
        Button *made = type == QLatin1String("cb_wb")     ? bar().naviBar_wbcb.data()
                       : type == QLatin1String("showAll") ? bar().naviBar_showAll.data()
                                                          : button(type);
        // button() searches the bar's children and would return null for the show-all button. The
        // assertion stops the test before a null pointer is used.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->buttonType(), type);
        EXPECT_EQ(made->state(), QLatin1String("disabled"));
        EXPECT_EQ(made->pictureVisible(), row.pictureShown);
        EXPECT_EQ(made->toolTip()->textField()->text(), QString::fromLatin1(row.toolTip));
        EXPECT_DOUBLE_EQ(made->toolTip()->background()->scaleX(), row.scaleX);
        EXPECT_DOUBLE_EQ(made->toolTip()->background()->scaleY(), row.scaleY);
    }
}

} // namespace
