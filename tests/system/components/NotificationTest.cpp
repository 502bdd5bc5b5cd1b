/*
 * Checks a Notification from construction to unload: a card with a text and icons chosen by a
 * NotificationList. Its pictures arrive on a later turn of the event loop, so makeBuilt() waits
 * for isBuilt() before a test looks at text, icons or console. After that the tests move time on
 * with advance() and read alpha and visibility at chosen moments. A show may be asked before the
 * build is done, and unload may come before it or in the middle of a fade; both orders have tests
 * of their own.
 */
#include "harness/AppTest.h"

#include "components/Notification.h"

#include "platform/anim/FrameClock.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace {

using components::Notification;
using components::NotificationList;

const QString BookText = QStringLiteral("\nClick on video button to see Video.\n\n\nUse the audio controls to listen.");

class NotificationTest : public harness::AppTest
{
protected:
    // A notification on the stage, hidden as its layer keeps it, built from its embedded pictures.
    Notification *makeBuilt(const NotificationList &list, const QString &text = {})
    {
        auto *notification = new Notification(list, text);
        notification->setVisible(false);
        stage().addChild(notification);
        // An EXPECT, because GoogleTest's ASSERT macros return without a value and can't be used
        // in a function that returns a pointer.
        EXPECT_TRUE(waitUntil([notification] { return notification->isBuilt(); }));
        return notification;
    }
};

// Icons expected in list order: a position, or none for "centred across the card at y 340".
struct IconCase
{
    const char *name;
    NotificationList list;
    QString text;
    // Differs from text where a single entry of a known kind comes with an empty text: the card
    // then shows that kind's default sentence.
    QString shownText;
    // Holds known kinds only, so it can be shorter than the list: an unknown kind adds no icon.
    std::vector<std::optional<QPointF>> icons;
    // One line for each list entry in list order, with unknown kinds reported too.
    QStringList consoleLines;
};

class NotificationBuildTest : public NotificationTest, public ::testing::WithParamInterface<IconCase>
{
};

TEST_P(NotificationBuildTest, TextIconsAndConsoleFollowTheList)
{
    const IconCase &c = GetParam();
    Notification *notification = makeBuilt(c.list, c.text);

    EXPECT_EQ(notification->textField()->text(), c.shownText);
    const QList<platform::display::Image *> icons = notification->icons();
    // An ASSERT, since the loop below uses one index for both lists.
    ASSERT_EQ(icons.size(), static_cast<qsizetype>(c.icons.size()));
    const double cardWidth = notification->background()->width();
    // An expected position is used as given. Without one, the icon is centred from its real width:
    // on the card of 1024, an icon 100 wide would stand at x 462.
    for (qsizetype i = 0; i < icons.size(); ++i) {
        const QPointF expected = c.icons[i].value_or(
            QPointF((cardWidth - icons[i]->width()) / 2, Notification::SingleIconY));
        EXPECT_EQ(icons[i]->parentSprite(), notification);
        EXPECT_DOUBLE_EQ(icons[i]->x(), expected.x()) << "icon " << i;
        EXPECT_DOUBLE_EQ(icons[i]->y(), expected.y()) << "icon " << i;
        EXPECT_GT(icons[i]->width(), 0) << "icon " << i << " has its picture";
    }
    EXPECT_EQ(consoleLines(), c.consoleLines);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NotificationBuildTest,
    ::testing::Values(
        IconCase{"LoneVideoGivesDefaultText", {{"grammarVideo"}}, "", "Click on video button to see Video.", {std::nullopt},
                 {"Notification, Grammar Video"}},
        IconCase{"LoneAudioKeepsGivenText", {{"audioPlayer"}}, "Listen!", "Listen!", {std::nullopt},
                 {"Notification, Audio Player"}},
        IconCase{"LoneShowText", {{"showText"}}, "", "Click on show text button to see more information.", {std::nullopt},
                 {"Notification, Show Text"}},
        IconCase{"LoneGrammar", {{"grammar"}}, "", "Click on grammar button to see more information.", {std::nullopt},
                 {"Notification, Grammar Text"}},
        IconCase{"BookPairStandsWhereTold",
                 {{"audioPlayer", 435, 335}, {"grammarVideo", 490, 245}},
                 BookText,
                 BookText,
                 {QPointF(435, 335), QPointF(490, 245)},
                 {"Notification, Audio Player", "Notification, Grammar Video"}},
        // Two entries: no default text; one known kind: its icon is centred.
        IconCase{"UnknownKindBesideAKnownOne", {{"audioPlayer", 435, 335}, {"balloon", 10, 10}}, "", "", {std::nullopt},
                 {"Notification, Audio Player", "No notification icon !!!"}},
        IconCase{"LoneUnknownKind", {{"balloon"}}, "", "", {}, {"No notification icon !!!"}},
        IconCase{"EmptyList", {}, "Only words", "Only words", {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NotificationTest, BuildsHiddenAndTransparentWithTheTextBoxGiven)
{
    auto *notification = new Notification({{"audioPlayer"}}, QStringLiteral("Hi"), 219, 153, 592, 200);
    notification->setVisible(false);
    stage().addChild(notification);
    EXPECT_EQ(notification->name(), QStringLiteral("components.Notification"));
    // Checked before the event loop has had a turn, so a constructor that built everything at once
    // would fail here.
    EXPECT_FALSE(notification->isBuilt()) << "pictures load on a later turn";
    ASSERT_TRUE(waitUntil([notification] { return notification->isBuilt(); }));

    EXPECT_FALSE(notification->isVisible());
    EXPECT_DOUBLE_EQ(notification->alpha(), 0);
    EXPECT_TRUE(notification->useHandCursor());
    EXPECT_EQ(notification->background()->width(), 1024);
    EXPECT_EQ(notification->background()->height(), 582);
    EXPECT_EQ(notification->background()->pos(), QPointF(0, 0));
    const auto *text = notification->textField();
    EXPECT_EQ(text->pos(), QPointF(219, 153));
    EXPECT_EQ(text->boxWidth(), 592);
    EXPECT_EQ(text->boxHeight(), 200);
    EXPECT_TRUE(text->autoScale());
    EXPECT_EQ(text->format().size, 24);
    EXPECT_EQ(text->format().color, QColor(0x01, 0x8C, 0xC5));
    EXPECT_EQ(text->format().fontName, QStringLiteral("Chalkboard"));
    EXPECT_EQ(text->format().align, platform::display::HorizontalAlign::Center);
    EXPECT_EQ(text->format().verticalAlign, platform::display::VerticalAlign::Center);
    // Bottom to top: card, text, icons.
    EXPECT_EQ(notification->childIndex(notification->background()), 0);
    EXPECT_EQ(notification->childIndex(text), 1);
    EXPECT_EQ(notification->childIndex(notification->icons().first()), 2);
}

TEST_F(NotificationTest, FadesInHoldsAndFadesOutOnItsOwn)
{
    Notification *notification = makeBuilt({{"audioPlayer"}});
    notification->showNotification();
    EXPECT_TRUE(notification->isVisible());

    // The fade in takes 500 ms, the card holds until 2500 ms, and the fade out takes 750 ms. So
    // 2875 is halfway through the fade out, and at 3249 one millisecond is left: 1 / 750 is about
    // 0.0013. The pairs 2499 and 2875, and 3249 and 3250, pin the ends of the hold and of the
    // fade.
    const struct
    {
        double atMs;
        double alpha;
        bool visible;
    } timeline[] = {{250, 0.5, true}, {500, 1, true}, {2499, 1, true}, {2875, 0.5, true}, {3249, 0.0013, true},
                    {3250, 0, false}};
    double now = 0;
    for (const auto &step : timeline) {
        // The times in the table count from the show, while advance() takes a step, so the
        // difference is passed: 250, 250, 1999, 376, 374 and 1.
        advance(step.atMs - now);
        now = step.atMs;
        EXPECT_NEAR(notification->alpha(), step.alpha, 0.001) << "at " << step.atMs << " ms";
        EXPECT_EQ(notification->isVisible(), step.visible) << "at " << step.atMs << " ms";
    }
}

TEST_F(NotificationTest, TapHidesAtOnceAndTheHoldTimerNeverFires)
{
    Notification *notification = makeBuilt({{"audioPlayer"}});
    tap(512, 300);
    EXPECT_FALSE(consoleContains("Notification Pressed")) << "a hidden card takes no taps";

    // The tap at 1000 ms falls in the hold, with the card fully opaque. The fade out then starts
    // from the tap and not from the end of the hold: half gone after 375 ms, hidden after 750.
    notification->showNotification();
    advance(1000);
    tap(512, 300);
    EXPECT_TRUE(consoleContains("Notification Pressed"));
    advance(375);
    EXPECT_NEAR(notification->alpha(), 0.5, 0.001);
    advance(375);
    EXPECT_FALSE(notification->isVisible());

    // Shown again at 2 s: the first showing's 2.5 s timer must not cut the new one short.
    advance(250);
    notification->showNotification();
    // This is 3 s after the first show, past the 2.5 s at which its timer would have fired, and 1
    // s into the second showing, which should be at full alpha.
    advance(1000);
    EXPECT_TRUE(notification->isVisible());
    EXPECT_DOUBLE_EQ(notification->alpha(), 1);
    // With the 1000 ms above this makes the 2500 ms of the second showing, followed by its fade
    // out.
    advance(1500 + Notification::FadeOutMs);
    EXPECT_FALSE(notification->isVisible());
}

TEST_F(NotificationTest, ShowAskedBeforeThePicturesArriveRunsWhenBuilt)
{
    auto *notification = new Notification({{"grammarVideo"}});
    stage().addChild(notification);
    notification->setVisible(false);
    // No show is asked after the build, so the fade checked below has to come from this request,
    // kept until the pictures are in.
    notification->showNotification();
    ASSERT_TRUE(waitUntil([notification] { return notification->isBuilt(); }));
    EXPECT_TRUE(notification->isVisible());
    advance(Notification::FadeInMs);
    EXPECT_DOUBLE_EQ(notification->alpha(), 1);
}

TEST_F(NotificationTest, UnloadFreesEverythingOnceAndSilencesLateWork)
{
    Notification *notification = makeBuilt({{"audioPlayer", 435, 335}, {"grammarVideo", 490, 245}});
    QPointer<Notification> guard(notification);
    QPointer<platform::display::Image> icon(notification->icons().first());
    QPointer<platform::display::TextField> text(notification->textField());
    notification->showNotification();
    // 100 ms is inside the fade in, so unload has a running fade to stop.
    advance(100);
    const qsizetype linesBefore = consoleLines().size();

    notification->unload();
    notification->unload();
    EXPECT_EQ(stage().numChildren(), 0);
    // Longer than the 3250 ms of a whole showing, so a fade or hold timer left running would have
    // come due and touched a deleted card.
    advance(5000);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(text.isNull());
    EXPECT_EQ(consoleLines().size(), linesBefore);
}

TEST_F(NotificationTest, UnloadBeforeThePicturesArriveBuildsNothing)
{
    auto *notification = new Notification({{"audioPlayer"}});
    QPointer<Notification> guard(notification);
    stage().addChild(notification);
    notification->showNotification();
    notification->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    // Give the decoding time to finish, were it still running.
    waitUntil([] { return false; }, 300);
    advance(1000);
    EXPECT_TRUE(consoleLines().isEmpty());
}

} // namespace
