/*
 * Checks the word list that belongs to a unit page: which words it takes, how it opens from the
 * navigation bar, and how its columns, pictures and sounds behave. openPage() sets the unit in the
 * home screen and the bar, makes the page and waits for its list to load; the tests then tap the
 * list's buttons and read its rows. The list starts hidden, so a test either opens it through the
 * bar or makes it visible itself before tapping.
 */
#include "components/Wordlist/Wordlist.h"

#include "components/WordSearch/WordSearchData.h"
#include "system/controls/naviBar/NaviBarFixture.h"

#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"

#include <QPointer>

namespace {

using components::WordSearch::WordSearchData;
using components::Wordlist::Wordlist;
using components::Wordlist::WordlistItem;

class WordlistTest : public NaviBarFixture
{
protected:
    // The home screen is given the bar after the base class has set both up, and the store is
    // filled before any page is made, because the list takes its words from there.
    void SetUp() override
    {
        NaviBarFixture::SetUp();
        home().naviBar = &bar();
        WordSearchData::initData();
    }

    // A page of the unit made with its word list, as the bar finds it.
    Wordlist *openPage(const QString &unitType, int unitNo)
    {
        goTo(6, unitType);
        home().unitNo = unitNo;
        // The bar is brought up to date after the unit type and number are set and before the page
        // exists, so that the state the list gives to its button comes last and is not
        // overwritten.
        bar().handleNaviBar();
        auto *page = new UnitTypes::UnitTypeBase();
        page->initUnitTypeBase(true, false);
        stage().addChild(page);
        screens().page = page;
        _page = page;
        auto *list = qobject_cast<Wordlist *>(page->wordlist());
        EXPECT_NE(list, nullptr);
        EXPECT_FALSE(list->isVisible());
        // Loaded does not mean built: a unit without words also finishes loading, so the tests ask
        // isBuilt() separately.
        EXPECT_TRUE(waitUntil([list] { return list->isLoaded(); }));
        pumpEvents();
        return list;
    }

    // Taps the centre of the object's box. A missing object ends only this helper and not the
    // calling test, which goes on with the failure recorded.
    void tapOn(const platform::display::DisplayObject *object)
    {
        ASSERT_NE(object, nullptr);
        const QPointF centre = object->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // Reads the English text from the rows themselves, so the result has the order shown on the
    // screen.
    static QStringList words(const Wordlist &list)
    {
        QStringList result;
        for (const auto &row : list.rows())
            result.append(row->englishText()->text());
        return result;
    }

    // An object's filter is a variant, and this is true only while it holds a glow; another kind
    // of filter or none gives false.
    static bool glows(const platform::display::DisplayObject *object)
    {
        return std::holds_alternative<platform::display::GlowFilter>(object->filter());
    }

    QPointer<UnitTypes::UnitTypeBase> _page;
};

TEST(WordlistUnitKeyTest, ActivityBookPagesListTheCourseUnitsWords)
{
    EXPECT_EQ(Wordlist::unitKeyFor(QStringLiteral("unit"), 3), QStringLiteral("unit3"));
    // A "work" page uses the words of the course unit with the same number, so 2 gives "unit2". A
    // type without words, such as "game", gives an empty key.
    EXPECT_EQ(Wordlist::unitKeyFor(QStringLiteral("work"), 2), QStringLiteral("unit2"));
    EXPECT_EQ(Wordlist::unitKeyFor(QStringLiteral("hello"), 1), QStringLiteral("hello1"));
    EXPECT_EQ(Wordlist::unitKeyFor(QStringLiteral("game"), 1), QString());
}

TEST_F(WordlistTest, ListsTheUnitsWordsInTheirOwnOrder)
{
    Wordlist *list = openPage(QStringLiteral("hello"), 1);
    ASSERT_TRUE(list->isBuilt());
    EXPECT_EQ(bar().naviBar_wordlist->state(), QStringLiteral("enabled"));
    // The first words of "hello1" by their numbers, not alphabetically.
    const QStringList listed = words(*list);
    // Stops the test if there are fewer than three rows, because at(2) below needs the third one
    // to exist.
    ASSERT_GE(listed.size(), 3);
    EXPECT_EQ(listed.mid(0, 3), (QStringList{QStringLiteral("Hello!"), QStringLiteral("Goodbye!"), QStringLiteral("Hi!")}));
    // Visibility is asked relative to the row, because the list itself has not been opened here
    // and its hidden state would otherwise decide the answer.
    EXPECT_FALSE(list->rows().at(2)->cmdImage()->isVisibleTo(list->rows().at(2))) << "\"Hi!\" has no picture";
    EXPECT_TRUE(list->rows().at(0)->cmdImage()->isVisibleTo(list->rows().at(0)));
    EXPECT_TRUE(list->rows().at(0)->englishShown());
    EXPECT_FALSE(list->rows().at(0)->greekShown());
}

TEST_F(WordlistTest, AUnitTypeWithoutWordsDisablesTheButtonAndBuildsNothing)
{
    // The button is enabled beforehand, so the disabled state at the end can only come from
    // opening the page.
    bar().naviBar_wordlist->setState(QStringLiteral("enabled"));
    Wordlist *list = openPage(QStringLiteral("game"), 1);
    pumpEvents();
    EXPECT_FALSE(list->isBuilt());
    EXPECT_TRUE(list->rows().isEmpty());
    EXPECT_EQ(bar().naviBar_wordlist->state(), QStringLiteral("disabled"));
}

TEST_F(WordlistTest, TheBarOpensItAndItsCloseReturnsToThePage)
{
    Wordlist *list = openPage(QStringLiteral("work"), 2);
    ASSERT_TRUE(list->isBuilt());
    EXPECT_EQ(list->rows().size(), 12) << "the words of unit2";
    // The bar button goes from enabled to pressed while the list is open and back to enabled when
    // it closes, and the home state moves with it from WordList to Page.
    tapButton(bar().naviBar_wordlist);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(home().state, screens::ScreenState::WordList);
    EXPECT_EQ(bar().naviBar_wordlist->state(), QStringLiteral("pressed"));

    tapOn(list->closeButton());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(home().state, screens::ScreenState::Page);
    EXPECT_EQ(bar().naviBar_wordlist->state(), QStringLiteral("enabled"));
}

TEST_F(WordlistTest, AColumnHidesAtOnceAndOneRowCanBeUncovered)
{
    Wordlist *list = openPage(QStringLiteral("unit"), 1);
    ASSERT_TRUE(list->isBuilt());
    list->setVisible(true);
    tapOn(list->columnButton(Wordlist::HideEnglish));
    for (const auto &row : list->rows())
        EXPECT_FALSE(row->englishShown());
    // After a whole column is hidden, currentItem holds the number of the last row.
    EXPECT_EQ(list->currentItem, static_cast<int>(list->rows().last()->number()));

    WordlistItem *first = list->rows().first();
    // The number button uncovers only its own row: the first word shows again while the second
    // stays hidden.
    tapOn(first->englishNumberButton());
    EXPECT_TRUE(first->englishShown());
    EXPECT_EQ(first->englishNumberButton()->fontColor(), WordlistItem::ShownCaptionColor);
    EXPECT_FALSE(list->rows().at(1)->englishShown());

    // The Greek column starts hidden, as the order test shows for its first row, so this tap has
    // to uncover it in each row.
    tapOn(list->columnButton(Wordlist::ShowGreek));
    for (const auto &row : list->rows())
        EXPECT_TRUE(row->greekShown());
}

TEST_F(WordlistTest, APictureAndItsGlowBelongToOneRow)
{
    Wordlist *list = openPage(QStringLiteral("hello"), 1);
    ASSERT_TRUE(list->isBuilt());
    list->setVisible(true);
    WordlistItem *hello = list->rows().at(0);
    WordlistItem *goodbye = list->rows().at(1);
    tapOn(hello->cmdImage());
    EXPECT_TRUE(glows(hello->cmdImage()));
    tapOn(goodbye->greekNumberButton());
    EXPECT_FALSE(glows(hello->cmdImage())) << "another row's button takes the picture away";
    // The example picture is one static object shared by the rows. It counts as cleared when its
    // texture comes from the list's transparent one.
    EXPECT_TRUE(Wordlist::imgExample->texture().sharesRootWith(list->transparent()));

    tapOn(goodbye->cmdImage());
    EXPECT_TRUE(glows(goodbye->cmdImage()));
    tapOn(goodbye->cmdImage());
    EXPECT_FALSE(glows(goodbye->cmdImage())) << "a second tap takes it away";
}

TEST_F(WordlistTest, SoundsPlayTogetherAndAllStopWithThePage)
{
    // Both sounds last a minute, so the first is still playing when the second starts, and neither
    // can end by itself before the page is unloaded.
    audio().setLengthMs(QStringLiteral("word1"), 60000);
    audio().setLengthMs(QStringLiteral("translation1"), 60000);
    Wordlist *list = openPage(QStringLiteral("hello"), 1);
    ASSERT_TRUE(list->isBuilt());
    list->setVisible(true);
    WordlistItem *hello = list->rows().at(0);
    tapOn(hello->wordSoundButton());
    tapOn(hello->translationSoundButton());
    EXPECT_EQ(hello->playingCount(), 2);
    EXPECT_TRUE(glows(hello->wordSoundButton()));
    ASSERT_FALSE(audio().plays().empty());
    EXPECT_TRUE(audio().plays().front().filePath.endsWith(QStringLiteral("assets/wordlist/audio/hello/1/word1.mp3")));

    // The channels are children of the audio backend and may be destroyed when they stop. Guarded
    // pointers taken before the unload make the check afterwards possible, with null counting as
    // stopped.
    QList<QPointer<platform::audio::SoundChannel>> playing;
    for (platform::audio::SoundChannel *channel : platform::audio::Audio::backend().findChildren<platform::audio::SoundChannel *>())
        playing.append(channel);
    _page->unload();
    pumpEvents();
    for (const auto &channel : playing)
        EXPECT_FALSE(channel && channel->isPlaying());
}

} // namespace
