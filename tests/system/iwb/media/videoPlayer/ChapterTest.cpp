/*
 * Checks how chapters are read from a page description and how a manager turns them into jumps,
 * using plain fakes for the playback and the two buttons. A test sets the fake position, lets the
 * manager update or calls a button's stored listener, and then reads the recorded seeks. The
 * previous chapter is the nearest one for which chapter time minus position plus offset is below
 * zero; the next one must lie strictly ahead. Enabling follows a different rule, based on the
 * first and last entries of the list, and one test holds the two apart.
 */
#include "iwb/media/videoPlayer/chapters/ChapterManager.h"
#include "iwb/media/videoPlayer/chapters/ChapterPlayback.h"
#include "iwb/media/videoPlayer/chapters/IChapterButton.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace {

using iwb::media::videoPlayer::chapters::ChapterManager;
using iwb::media::videoPlayer::chapters::ChapterPlayback;
using iwb::media::videoPlayer::chapters::IChapterButton;
using iwb::media::videoPlayer::chapters::VideoChapter;
using iwb::media::videoPlayer::chapters::VideoChapterList;
using iwb::media::videoPlayer::subtitles::TimeObject;

// The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value;
// after a failure the test goes on with whatever document is left.
QDomDocument documentOf(const QString &text)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(text)) << text.toStdString();
    return document;
}

// A page description's chapters: the button geometry and offset as shipped, then the chapters.
QDomDocument withChapters(const QString &chapters,
                          const QString &attributes = QStringLiteral(
                              "prevX='85' prevY='543' prevW='25' prevH='25' nextX='109' nextY='543' nextW='25' "
                              "nextH='25' previousTimeOffset='2.0'"))
{
    // Both texts go in through a single arg() call, so a percent sign inside one of them is not
    // taken for a placeholder of the other.
    return documentOf(QStringLiteral("<data><video url='a.flv'/><chapters %1>%2</chapters></data>").arg(attributes, chapters));
}

const QString kShippedChapters = QStringLiteral("<chapter name='Intro' type='navigation'>0:00:00,000</chapter>"
                                                "<chapter name='Main Video' type='clickSkip'>0:00:07,000</chapter>");

// A seek moves the position at once, as a real jump would, so a second press in the same test
// starts from the new place unless the test sets the position again.
class FakePlayback : public ChapterPlayback
{
public:
    double playheadTime() const override { return position; }
    void seekSeconds(double seconds) override
    {
        seeks.append(seconds);
        position = seconds;
    }

    double position = 0;
    QList<double> seeks;
};

// Stores what the manager sets. Calling click() runs the listener directly and ignores the enabled
// flag, so a test can press a disabled button; before a listener is set, click is empty and must
// not be called.
class FakeButton : public QObject, public IChapterButton
{
public:
    explicit FakeButton(QString name) : _name(std::move(name)) {}
    void setEnabled(bool enabled) override { _enabled = enabled; }
    bool enabled() const override { return _enabled; }
    QString name() const override { return _name; }
    // moveLeft and moveTop keep the size, while setWidth and setHeight keep the corner, so the
    // manager may set the four values in any order.
    void setX(double x) override { geometry.moveLeft(x); }
    void setY(double y) override { geometry.moveTop(y); }
    void setWidth(double width) override { geometry.setWidth(width); }
    void setHeight(double height) override { geometry.setHeight(height); }
    void setVisible(bool visible) override { this->visible = visible; }
    void setClickListener(std::function<void()> listener) override { click = std::move(listener); }
    // Gives out the button as a QObject, whose destruction Qt can report to whoever keeps a
    // reference to it.
    QObject *object() override { return this; }

    QRectF geometry;
    bool visible = false;
    std::function<void()> click;

private:
    QString _name;
    bool _enabled = false;
};

// B at 9 s stays ahead of A at about 1 s, so reading does not sort by time, and the chapters of
// the second element follow those of the first.
TEST(VideoChapterTest, TheListKeepsDocumentOrderAcrossChaptersElements)
{
    const QDomDocument document = documentOf(QStringLiteral(
        "<videos><chapters><chapter name='B' type='clickSkip'>0:00:09,000</chapter><chapter name='A'>0:00:01,5</chapter>"
        "</chapters><chapters><chapter name='C' type='ClickSkip'>0:01:00,000</chapter></chapters></videos>"));
    const VideoChapterList expected = {
        VideoChapter(TimeObject(0, 0, 9, 0), QStringLiteral("B"), QStringLiteral("clickSkip")),
        VideoChapter(TimeObject(0, 0, 1, 5), QStringLiteral("A"), QString()),
        VideoChapter(TimeObject(0, 1, 0, 0), QStringLiteral("C"), QStringLiteral("ClickSkip")),
    };
    EXPECT_EQ(VideoChapter::vectorFromXML(document), expected);
    const auto chapters = VideoChapter::vectorFromXML(document);
    EXPECT_TRUE(chapters->at(0).clickSkip());
    EXPECT_FALSE(chapters->at(1).clickSkip()) << "no type is a navigation chapter";
    EXPECT_FALSE(chapters->at(2).clickSkip()) << "the type is compared exactly";
    // The digits after the comma count thousandths and are not a decimal fraction: ",5" is 5 ms,
    // which gives 1.005 and not 1.5.
    EXPECT_DOUBLE_EQ(chapters->at(1).time().toSecs(), 1.005);
}

// The second text has its chapters under a root named "other", and the third has a time with two
// parts instead of three; both give no list at all.
TEST(VideoChapterTest, NoListWithoutAChaptersElementOrAReadableTime)
{
    for (const QString &text : {QStringLiteral("<data><video url='a.flv'/></data>"),
                                QStringLiteral("<other><chapters><chapter>0:00:01,000</chapter></chapters></other>"),
                                QStringLiteral("<data><chapters><chapter>00:01,000</chapter></chapters></data>")})
        EXPECT_EQ(VideoChapter::vectorFromXML(documentOf(text)), std::nullopt) << text.toStdString();
    // An empty chapters element is a different result from a missing one: a list with nothing in
    // it instead of nullopt.
    EXPECT_EQ(VideoChapter::vectorFromXML(documentOf(QStringLiteral("<data><chapters/></data>"))), VideoChapterList());
}

// With a duration of 8, a chapter at 7.999 is kept and one at exactly 8 is not; one millisecond
// below zero fails at the other end.
TEST(VideoChapterTest, AChapterIsValidFromZeroToJustBeforeTheEnd)
{
    const std::pair<TimeObject, bool> cases[] = {
        {TimeObject(0, 0, 7, 999), true}, {TimeObject(0, 0, 0, 0), true},
        {TimeObject(0, 0, 8, 0), false},  {TimeObject(0, 0, 0, -1), false},
    };
    for (const auto &[time, valid] : cases)
        EXPECT_EQ(VideoChapter(time, QStringLiteral("c")).validate(8), valid) << time.toXMLString().toStdString();
    // Comparisons of order with NaN are false, so a check written as "reject when time >=
    // duration" would let this chapter through.
    EXPECT_FALSE(VideoChapter(TimeObject(), QStringLiteral("c")).validate(NAN)) << "no duration keeps no chapter";
}

// The shipped page video: chapters at 0 and 7 seconds, offset 2.
class ChapterManagerTest : public ::testing::Test
{
protected:
    FakePlayback _playback;
    FakeButton _previous{QStringLiteral("previous")};
    FakeButton _next{QStringLiteral("next")};
    // Must stay the last member: it takes the addresses of the playback and both buttons, which
    // are built before it and destroyed after it.
    ChapterManager _manager{withChapters(kShippedChapters), &_playback, &_previous, &_next};

    // Stands in for one position report: the position has to be set first, because updateButtons()
    // works from the playback's current time.
    void at(double seconds)
    {
        _playback.position = seconds;
        _manager.updateButtons();
    }
};

// The geometry comes from the constructor, while showing the buttons waits for ready(). Both
// chapters, at 0 and 7, lie within the duration of 12.
TEST_F(ChapterManagerTest, ButtonsArePlacedAndShownWhenTheVideoIsReady)
{
    EXPECT_FALSE(_manager.isInvalid());
    EXPECT_EQ(_manager.previousTimeOffset(), 2.0);
    EXPECT_EQ(_previous.geometry, QRectF(85, 543, 25, 25));
    EXPECT_EQ(_next.geometry, QRectF(109, 543, 25, 25));
    EXPECT_FALSE(_previous.visible || _next.visible);
    EXPECT_FALSE(_previous.enabled() || _next.enabled());

    _manager.ready(12);
    EXPECT_TRUE(_previous.visible && _next.visible);
    ASSERT_TRUE(_manager.clickSkip().has_value());
    EXPECT_EQ(_manager.clickSkip()->name(), QStringLiteral("Main Video"));
}

TEST_F(ChapterManagerTest, PressesFollowThePlayPositionAndTheOffset)
{
    _manager.ready(12);
    at(0.5);
    EXPECT_TRUE(_previous.enabled());
    EXPECT_TRUE(_next.enabled());

    _previous.click();
    EXPECT_TRUE(_playback.seeks.isEmpty()) << "0 - 0.5 + 2 is not behind the position";
    // No update ran since the press, so it was the press itself, finding nowhere to go, that
    // disabled the button.
    EXPECT_FALSE(_previous.enabled());
    _next.click();
    EXPECT_EQ(_playback.seeks, QList<double>{7});

    // Next goes off because the last chapter, at 7, is behind. For previous, 7 - 8 + 2 = 1 is not
    // below zero, but 0 - 8 + 2 = -6 is, so the press goes to 0.
    at(8);
    EXPECT_FALSE(_next.enabled());
    _previous.click();
    EXPECT_EQ(_playback.seeks.last(), 0) << "7 lies within the offset behind 8";

    // Now 7 - 9.5 + 2 = -0.5 is below zero, so the chapter at 7 qualifies and is nearer than the
    // one at 0.
    at(9.5);
    _previous.click();
    EXPECT_EQ(_playback.seeks.last(), 7);
}

TEST_F(ChapterManagerTest, AChapterAtThePositionIsNeverTheNextOne)
{
    // 7 is not strictly ahead of 7, so there is no next chapter. Backwards, 7 - 7 + 2 = 2 rules
    // out the second chapter and leaves the one at 0.
    at(7);
    EXPECT_EQ(_manager.nextChapter(), std::nullopt);
    EXPECT_EQ(_manager.previousChapter()->name(), QStringLiteral("Intro"));

    FakePlayback playback;
    playback.position = 7;
    // A negative offset turns the rule round for a chapter at the position itself: 7 - 7 - 0.5 is
    // below zero, so it counts as previous. The manager has neither buttons nor a ready() call
    // here, and the lookup still works.
    const ChapterManager negative(withChapters(kShippedChapters, QStringLiteral("previousTimeOffset='-0.5'")), &playback);
    EXPECT_EQ(negative.previousChapter()->name(), QStringLiteral("Main Video"));
}

// The jump needs no ready() and ignores the position: from 0 it goes ahead to 7, and from 10 it
// goes back to 7.
TEST_F(ChapterManagerTest, AClickOnThePictureAlwaysJumpsToTheClickSkipChapter)
{
    _manager.clickSkipHandler();
    at(10);
    _manager.clickSkipHandler();
    EXPECT_EQ(_playback.seeks, (QList<double>{7, 7}));
}

// Whichever player made them, the buttons can be freed with their layer while the engine still
// reports positions: a freed one is left alone and the other is still driven.
TEST(ChapterManagerButtonsTest, AFreedButtonIsLeftAloneAndTheOtherStillDriven)
{
    FakePlayback playback;
    auto previous = std::make_unique<FakeButton>(QStringLiteral("previous"));
    FakeButton next(QStringLiteral("next"));
    ChapterManager manager(withChapters(kShippedChapters), &playback, previous.get(), &next);
    manager.ready(12);
    // Destroys the button while the manager still refers to it. Each call below passes through the
    // manager again and must skip the freed button, and previousButton() must report null instead
    // of a stale address.
    previous.reset();
    EXPECT_EQ(manager.previousButton(), nullptr);

    playback.position = 0.5;
    manager.updateButtons();
    manager.press(ChapterManager::Direction::Next);
    manager.ready(12);
    EXPECT_EQ(playback.seeks, QList<double>{7});
    EXPECT_EQ(manager.nextButton(), &next);
}

// The list is deliberately out of time order: its first entry is at 20 and its last at 10. At 15
// both buttons are off, though there is a chapter to jump to each way, 20 ahead and 10 behind. The
// two rules agree only when the list is in time order.
TEST(ChapterManagerRulesTest, EnablingUsesTheListsEndsAndJumpsUseTheTimes)
{
    FakePlayback playback;
    FakeButton previous(QStringLiteral("previous"));
    FakeButton next(QStringLiteral("next"));
    ChapterManager manager(withChapters(QStringLiteral("<chapter name='late'>0:00:20,000</chapter>"
                                                       "<chapter name='early'>0:00:02,000</chapter>"
                                                       "<chapter name='middle' type='clickSkip'>0:00:10,000</chapter>")),
                           &playback, &previous, &next);
    playback.position = 15;
    manager.updateButtons();
    EXPECT_FALSE(previous.enabled()) << "15 is before the first chapter of the list";
    EXPECT_FALSE(next.enabled()) << "15 is after the last chapter of the list";
    EXPECT_EQ(manager.nextChapter()->name(), QStringLiteral("late"));
    EXPECT_EQ(manager.previousChapter()->name(), QStringLiteral("middle"));
}

// Five chapters out of time order, two of them at 5 s, with the default offset of 1.2 s: the next
// chapter is the nearest one ahead, the previous one the nearest more than the offset behind; of
// two at the same time the earlier in the list.
struct ChapterJumpCase
{
    double position;
    const char *next;      // "" for none
    const char *previous;  // "" for none
};

class ChapterJumpTest : public ::testing::TestWithParam<ChapterJumpCase>
{
};

TEST_P(ChapterJumpTest, PressesGoToTheNearestChapterEachWay)
{
    const ChapterJumpCase &c = GetParam();
    FakePlayback playback;
    FakeButton previous(QStringLiteral("previous"));
    FakeButton next(QStringLiteral("next"));
    // "b" and "twin" share 5 s with "b" earlier in the list, and the attributes leave out
    // previousTimeOffset so that the default applies.
    ChapterManager manager(withChapters(QStringLiteral("<chapter name='c'>0:00:10,000</chapter>"
                                                       "<chapter name='b'>0:00:05,000</chapter>"
                                                       "<chapter name='a'>0:00:00,000</chapter>"
                                                       "<chapter name='twin'>0:00:05,000</chapter>"
                                                       "<chapter name='d'>0:00:20,000</chapter>"),
                                        QStringLiteral("prevX='1' prevY='1' prevW='9' prevH='9' nextX='20' nextY='1' "
                                                       "nextW='9' nextH='9'")),
                           &playback, &previous, &next);
    playback.position = c.position;
    const auto nameOf = [](const std::optional<VideoChapter> &chapter) {
        return chapter ? chapter->name().toStdString() : std::string();
    };
    EXPECT_EQ(nameOf(manager.nextChapter()), c.next);
    EXPECT_EQ(nameOf(manager.previousChapter()), c.previous);

    // A press seeks to the start of its chapter, or nowhere.
    const std::map<std::string, double> times{{"a", 0}, {"b", 5}, {"c", 10}, {"d", 20}};
    // The position is put back before each press because the fake moves it on a seek. Without
    // that, the case at 0.5 would press previous from 5, after next had jumped there, and would
    // seek to 0 where no seek is expected.
    const auto seeksOf = [&](FakeButton &button) {
        playback.seeks.clear();
        playback.position = c.position;
        button.click();
        return std::vector<double>(playback.seeks.cbegin(), playback.seeks.cend());
    };
    // An empty name expects an empty list, meaning that the press did not seek at all.
    const auto expected = [&](const char *name) { return *name ? std::vector<double>{times.at(name)} : std::vector<double>{}; };
    EXPECT_EQ(seeksOf(next), expected(c.next));
    EXPECT_EQ(seeksOf(previous), expected(c.previous));
}

// At 6 the chapters at 5 give 5 - 6 + 1.2 = 0.2 and are still too near, so previous goes to "a";
// at 6.5 the result is -0.3 and "b" qualifies. At 0.5 even "a" is within the offset, and at 25
// nothing lies ahead.
INSTANTIATE_TEST_SUITE_P(Positions, ChapterJumpTest,
                         ::testing::Values(ChapterJumpCase{0.5, "b", ""}, ChapterJumpCase{6, "c", "a"},
                                           ChapterJumpCase{6.5, "c", "b"}, ChapterJumpCase{12, "d", "c"},
                                           ChapterJumpCase{25, "", "d"}));

TEST(ChapterManagerRulesTest, TheLaterClickSkipChapterCountsAndSurvivesValidation)
{
    FakePlayback playback;
    ChapterManager manager(withChapters(QStringLiteral("<chapter name='one' type='clickSkip'>0:00:01,000</chapter>"
                                                       "<chapter name='two' type='clickSkip'>0:00:30,000</chapter>"),
                                        QString()),
                           &playback);
    EXPECT_EQ(manager.previousTimeOffset(), ChapterManager::DEFAULT_PREVIOUS_TIME_OFFSET);
    // A duration of 10 removes the chapter at 30 from the list, but the click-skip chapter is held
    // apart from the list and still seeks to 30.
    manager.ready(10);
    EXPECT_EQ(manager.chapters().size(), 1);
    ASSERT_TRUE(manager.clickSkip().has_value());
    EXPECT_EQ(manager.clickSkip()->name(), QStringLiteral("two"));
    manager.clickSkipHandler();
    EXPECT_EQ(playback.seeks, QList<double>{30});
}

// prevH is missing, so the whole previous button is given up: it gets no listener and stays
// disabled at 3, although the first chapter at 0 lies behind. The next button is complete and is
// not affected.
TEST(ChapterManagerRulesTest, AButtonWithoutItsFourNumbersIsNotKept)
{
    FakePlayback playback;
    FakeButton previous(QStringLiteral("previous"));
    FakeButton next(QStringLiteral("next"));
    ChapterManager manager(withChapters(kShippedChapters, QStringLiteral("prevX='1' prevY='2' prevW='3' nextX='1' "
                                                                         "nextY='2' nextW='3' nextH='4'")),
                           &playback, &previous, &next);
    EXPECT_TRUE(manager.previousButtonIsInvalid());
    EXPECT_FALSE(manager.nextButtonIsInvalid());
    EXPECT_EQ(manager.previousButton(), nullptr);
    EXPECT_EQ(manager.nextButton(), &next);
    EXPECT_FALSE(previous.click);
    playback.position = 3;
    manager.updateButtons();
    EXPECT_FALSE(previous.enabled());
    EXPECT_TRUE(next.enabled());
}

// Covers both a missing chapters element and an empty one. The second has all four numbers for the
// previous button, yet the button is still not kept, because without chapters the manager is
// invalid as a whole.
TEST(ChapterManagerRulesTest, WithoutChaptersTheManagerDoesNothing)
{
    for (const QString &text : {QStringLiteral("<data><video url='a.flv'/></data>"),
                                QStringLiteral("<data><chapters prevX='1' prevY='1' prevW='1' prevH='1'/></data>")}) {
        FakePlayback playback;
        FakeButton previous(QStringLiteral("previous"));
        ChapterManager manager(documentOf(text), &playback, &previous);
        EXPECT_TRUE(manager.isInvalid());
        EXPECT_EQ(manager.previousButton(), nullptr);
        manager.ready(10);
        manager.updateButtons();
        manager.clickSkipHandler();
        EXPECT_FALSE(previous.visible);
        EXPECT_TRUE(playback.seeks.isEmpty());
    }
}

TEST(ChapterManagerRulesTest, AVideoWithoutDurationLosesItsChaptersButKeepsTheClickSkip)
{
    FakePlayback playback;
    FakeButton previous(QStringLiteral("previous"));
    FakeButton next(QStringLiteral("next"));
    ChapterManager manager(withChapters(kShippedChapters), &playback, &previous, &next);
    manager.ready(NAN);
    EXPECT_TRUE(manager.chapters().isEmpty());
    // Between the chapters at 0 and 7, where both buttons would be enabled had the chapters been
    // kept.
    playback.position = 3;
    manager.updateButtons();
    EXPECT_FALSE(previous.enabled() || next.enabled());
    manager.clickSkipHandler();
    EXPECT_EQ(playback.seeks, QList<double>{7});
}

} // namespace
