/*
 * Checks the word search screen from its four tabs to its word details, sounds, picture and exit,
 * and then two static helpers that need no window. SetUp() fills the shared word store, open()
 * shows a window and waits until it is built, and the tests then compare the listed rows with what
 * a rule picks straight from the store. The rows belong to the store and outlive the window, so
 * several checks ask whether their state is reset when a list is rebuilt or the screen is left.
 */
#include "components/WordSearch/WordSearchWindow.h"

#include "WordToolsFixture.h"
#include "components/WordSearch/WordSearchAssets.h"
#include "components/WordSearch/WordSearchData.h"

#include <QPointer>
#include <QTemporaryDir>

namespace {

using components::WordSearch::LessonSelector;
using components::WordSearch::WordSearchAssets;
using components::WordSearch::WordSearchData;
using components::WordSearch::WordSearchScrollButton;
using components::WordSearch::WordSearchWindow;

constexpr quint32 kBlue = 0x018CC5;

class WordSearchWindowTest : public wordtools::testing::WordToolsFixture
{
protected:
    // The base class goes first because it sets the program folder; the store is then initialised
    // anew, so a test does not depend on what an earlier one left in it.
    void SetUp() override
    {
        WordToolsFixture::SetUp();
        WordSearchData::initData();
    }

    // The window builds itself over time, so its tabs and rows can be used only after isBuilt().
    // The wait is checked with EXPECT, as the ASSERT macros return without a value and cannot
    // stand in a function that returns a pointer.
    WordSearchWindow *open()
    {
        auto *window = new WordSearchWindow();
        stage().addChild(window);
        _window = window;
        EXPECT_TRUE(waitUntil([window] { return window->isBuilt(); }));
        return window;
    }

    // Reads the definitions in the order of the rows, so comparing the result with
    // storeDefinitions() checks the order and any duplicates as well as the choice of words.
    static QStringList definitions(const QList<WordSearchScrollButton *> &rows)
    {
        QStringList result;
        for (const WordSearchScrollButton *row : rows)
            result.append(row->item().definition());
        return result;
    }

    // The store's rows that a rule picks, in store order.
    static QStringList storeDefinitions(const std::function<bool(const QString &definition, const QString &unit)> &rule)
    {
        QStringList result;
        for (const auto &item : WordSearchData::array())
            if (rule(item.definition(), item.unit()))
                result.append(item.definition());
        return result;
    }

    // Replaces the whole text of the input, so each call starts a new search and does not extend
    // the last one.
    void type(const QString &text)
    {
        _window->searchInput()->setText(text);
    }

    // Finds the first row with this word among the rows listed now, and scrolls to it so that a
    // tap on its centre lands on it. A word that the current tab does not list gives null, which
    // tapOn() reports as a failure.
    WordSearchScrollButton *listedRow(const QString &word)
    {
        for (WordSearchScrollButton *row : _window->listedRows())
            if (row->item().word() == word) {
                _window->container()->scrollTo(row->y());
                return row;
            }
        return nullptr;
    }

    QPointer<WordSearchWindow> _window;
};

TEST_F(WordSearchWindowTest, OpensOnAllWordsWithEmptyDetails)
{
    WordSearchWindow *window = open();
    EXPECT_TRUE(consoleContains(QStringLiteral("wordsearch screen entered.")));
    EXPECT_EQ(window->activeTab(), QStringLiteral("all"));
    EXPECT_TRUE(window->tab(QStringLiteral("all"))->pressed());
    for (const char *other : {"lesson", "letter", "search"}) {
        EXPECT_FALSE(window->tab(QLatin1String(other))->pressed()) << other;
        EXPECT_FALSE(window->panel(QLatin1String(other))->isVisible()) << other;
    }
    // The rule accepts every item, so the list must equal the whole store, in the same order.
    EXPECT_EQ(definitions(window->listedRows()), storeDefinitions([](const QString &, const QString &) { return true; }));
    EXPECT_EQ(window->listedRows().size(), 283);
    EXPECT_TRUE(window->wordText()->text().isEmpty());
    EXPECT_FALSE(window->wordSoundButton()->isVisible());
    EXPECT_FALSE(window->translationSoundButton()->isVisible());
    EXPECT_FALSE(window->sprLessonClickable()->isVisible());
}

TEST_F(WordSearchWindowTest, TheLetterTabListsTheWordsOfTheLetterTapped)
{
    WordSearchWindow *window = open();
    tapOn(window->tab(QStringLiteral("letter")));
    EXPECT_TRUE(window->listedRows().isEmpty()) << "empty until a letter is tapped";
    EXPECT_EQ(window->letterButton(u'x'), nullptr) << "the strip has no x";
    for (const QChar letter : {u'a', u'h', u'z'}) {
        tapOn(window->letterButton(letter));
        // The expected words are worked out from the store by the first character in lower case,
        // so "Hello!" counts under h. This reads front(), which needs a definition that is not
        // empty.
        const QStringList expected =
            storeDefinitions([letter](const QString &definition, const QString &) { return definition.front().toLower() == letter; });
        // Without this check a letter that matches nothing would pass, because two empty lists are
        // equal.
        EXPECT_FALSE(expected.isEmpty()) << QString(letter).toStdString();
        EXPECT_EQ(definitions(window->listedRows()), expected) << QString(letter).toStdString();
    }
}

TEST_F(WordSearchWindowTest, TypedSearchIsAPrefixMatchOnTheLatinFormWithoutCase)
{
    WordSearchWindow *window = open();
    tapOn(window->tab(QStringLiteral("search")));
    EXPECT_EQ(window->listedRows().size(), 283);
    type(QStringLiteral("LISTEN"));
    // The result for capitals is kept as the yardstick: the small letters must give the same list,
    // and its content is checked only once.
    const QStringList upper = definitions(window->listedRows());
    type(QStringLiteral("listen"));
    EXPECT_EQ(definitions(window->listedRows()), upper);
    EXPECT_TRUE(upper.contains(QStringLiteral("Listen and read."))) << "written with alpha, found by its Latin form";
    type(QStringLiteral("listen \u03B1"));
    EXPECT_TRUE(window->listedRows().isEmpty()) << "a typed alpha finds none";
    // An empty text is a prefix of every word, so the full list returns.
    type({});
    EXPECT_EQ(window->listedRows().size(), 283);

    // One character more than the limit: of 51 typed, 50 stay.
    window->searchInput()->insertText(QString(51, u'a'));
    EXPECT_EQ(window->searchInput()->text().size(), 50);

    // Leaving the search tab clears the text and locks the input, so coming back starts from the
    // full list and not from the old search.
    tapOn(window->tab(QStringLiteral("all")));
    EXPECT_TRUE(window->searchInput()->text().isEmpty());
    EXPECT_FALSE(window->searchInput()->isEditable());
    tapOn(window->tab(QStringLiteral("search")));
    EXPECT_EQ(window->listedRows().size(), 283);
}

TEST_F(WordSearchWindowTest, TheLessonTabOpensGroupsAndListsALessonUnderItsText)
{
    WordSearchWindow *window = open();
    tapOn(window->tab(QStringLiteral("lesson")));
    EXPECT_TRUE(window->listedRows().isEmpty());
    auto *panel = window->lessonPanel();
    LessonSelector *selector = window->sprLessonClickable();

    // The first group is a lesson by itself: its button lists the words of "hello1" at once,
    // without opening the selector. The other groups tapped here open the selector and leave the
    // list empty until a lesson is chosen.
    tapOn(panel->groupButton(0));
    EXPECT_EQ(panel->lessonDetails(), QStringLiteral("Hello!"));
    EXPECT_FALSE(selector->isVisible());
    EXPECT_EQ(definitions(window->listedRows()),
              storeDefinitions([](const QString &, const QString &unit) { return unit == QLatin1String("hello1"); }));

    tapOn(panel->groupButton(1));
    EXPECT_TRUE(selector->isVisible());
    EXPECT_TRUE(window->listedRows().isEmpty());
    EXPECT_TRUE(panel->lessonDetails().isEmpty());
    EXPECT_TRUE(panel->groupButton(1)->pressed());
    // This group is tapped while the selector still shows the group before it, so the three areas
    // counted next must have replaced the old ones and not been added to them.
    tapOn(panel->groupButton(2));
    ASSERT_EQ(selector->hitAreaCount(), 3);
    EXPECT_EQ(selector->hitArea(0)->name(), QStringLiteral("unit4")) << "only the last group's lessons respond";

    // Areas count from 0. In this group area 0 is "unit4", and area 2 lists the words of "unit6"
    // under the text "Unit 2 - Lesson 3".
    tapOn(selector->hitArea(2));
    EXPECT_EQ(panel->lessonDetails(), QStringLiteral("Unit 2 - Lesson 3"));
    EXPECT_FALSE(selector->isVisible());
    EXPECT_FALSE(panel->groupButton(2)->pressed()) << "once a lesson is chosen no group is pressed";
    EXPECT_EQ(definitions(window->listedRows()),
              storeDefinitions([](const QString &, const QString &unit) { return unit == QLatin1String("unit6"); }));

    tapOn(panel->groupButton(1));
    // A point 5 inside the top left corner of the backdrop is used, because its centre could lie
    // on a lesson. A tap there closes the selector without choosing anything.
    const QPointF grey = selector->backdrop()->bounds(nullptr).topLeft() + QPointF(5, 5);
    tap(grey.x(), grey.y());
    EXPECT_FALSE(selector->isVisible());
    EXPECT_TRUE(window->listedRows().isEmpty());
    EXPECT_TRUE(consoleContains(QStringLiteral("Lesson Selector Clicked.")));

    // Another tab and back: the text and pressed button of the last choice are still there.
    tapOn(panel->groupButton(0));
    tapOn(window->tab(QStringLiteral("all")));
    tapOn(window->tab(QStringLiteral("lesson")));
    EXPECT_EQ(panel->lessonDetails(), QStringLiteral("Hello!"));
    EXPECT_TRUE(panel->groupButton(0)->pressed());
    // Only the text and the button survive the change of tab; the list is empty although "Hello!"
    // still stands as the lesson.
    EXPECT_TRUE(window->listedRows().isEmpty());
}

TEST_F(WordSearchWindowTest, ARowShowsItsWordWithBothSoundsAndItsPicture)
{
    WordSearchWindow *window = open();
    WordSearchScrollButton *hello = listedRow(QStringLiteral("Hello!"));
    ASSERT_NE(hello, nullptr);
    tapOn(hello);
    EXPECT_EQ(hello->format().color, QColor::fromRgb(kBlue));
    EXPECT_EQ(window->wordText()->text(), QStringLiteral("Hello!"));
    EXPECT_FALSE(window->translationText()->text().isEmpty());
    ASSERT_TRUE(window->wordSoundButton()->isVisible());
    ASSERT_TRUE(window->translationSoundButton()->isVisible());
    EXPECT_TRUE(audio().plays().empty() || playsOf(QStringLiteral("word1.mp3")) == 0) << "prepared, not played";

    tapOn(window->wordSoundButton());
    EXPECT_EQ(playsOf(QStringLiteral("assets/wordlist/audio/hello/1/word1.mp3")), 1);
    tapOn(window->translationSoundButton());
    EXPECT_EQ(playsOf(QStringLiteral("assets/wordlist/audio/hello/1/translation1.mp3")), 1);

    // The picture loads in the background, so the test waits until the assets hold one picture
    // before it looks at the texture.
    ASSERT_TRUE(waitUntil([] { return WordSearchAssets::heldCount() == 1; }));
    // An empty picture area shows a texture cut from the screen's own atlas. Sharing the atlas
    // root therefore means that no picture is shown, and not sharing it means that a loaded one
    // is.
    EXPECT_FALSE(window->picture()->texture().sharesRootWith(window->wordsearchAtlas().rootTexture()));
    EXPECT_EQ(window->picture()->width(), 257);
    EXPECT_EQ(window->picture()->height(), 465);

    // "Hi!" has no picture: the picture area stays empty, and only one row is blue.
    WordSearchScrollButton *hi = listedRow(QStringLiteral("Hi!"));
    ASSERT_NE(hi, nullptr);
    tapOn(hi);
    EXPECT_TRUE(window->picture()->texture().sharesRootWith(window->wordsearchAtlas().rootTexture()));
    EXPECT_EQ(hello->format().color, QColor(Qt::black));
    EXPECT_EQ(hi->format().color, QColor::fromRgb(kBlue));
    tapOn(window->tab(QStringLiteral("all")));
    // The row can still be read after the rebuild because the store keeps it; the rebuild only
    // puts its colour back.
    EXPECT_EQ(hi->format().color, QColor(Qt::black)) << "a rebuilt list has no blue row";
}

TEST_F(WordSearchWindowTest, TheExitLeavesTheStoreWholeAndAReopenedScreenActsOnce)
{
    WordSearchWindow *window = open();
    tapOn(listedRow(QStringLiteral("Hello!")));
    tapOn(window->exitButton());
    pumpEvents();
    EXPECT_FALSE(_window);
    EXPECT_TRUE(consoleContains(QStringLiteral("Exit Button Clicked")));
    EXPECT_EQ(WordSearchData::buttonsArrayLength(), 283);
    // The store's rows were children of the closed window. Each must still exist, have no parent
    // and be black again, or the next window would take over rows in a used state.
    for (const auto &row : WordSearchData::buttonsArray()) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->parentSprite(), nullptr);
        EXPECT_EQ(row->format().color, QColor(Qt::black));
    }
    EXPECT_EQ(WordSearchAssets::heldCount(), 0);

    open();
    // The first visit also tapped a row and the exit, so its sounds and console lines are dropped
    // before counting. A row that kept its old connections as well as the new ones would then show
    // up as two plays or two lines for one tap.
    audio().clearRecords();
    clearConsole();
    tapOn(listedRow(QStringLiteral("Goodbye!")));
    EXPECT_EQ(playsOf(QStringLiteral("button")), 1);
    EXPECT_EQ(consoleLines().filter(QStringLiteral("Word:Goodbye!")).size(), 1);
}

TEST_F(WordSearchWindowTest, WithoutTheMediaTheDetailsStillShowAndTheScreenCanBeLeft)
{
    QTemporaryDir empty;
    useProgramFolder(empty.path());
    WordSearchWindow *window = open();
    tapOn(listedRow(QStringLiteral("Hello!")));
    EXPECT_EQ(window->wordText()->text(), QStringLiteral("Hello!"));
    EXPECT_TRUE(window->wordSoundButton()->isVisible()) << "shown all the same";
    tapOn(window->wordSoundButton());
    // The wait is for loading to end and not for a held picture, since with an empty folder none
    // would ever arrive.
    ASSERT_TRUE(waitUntil([] { return !WordSearchAssets::isLoading(); }));
    pumpEvents();
    EXPECT_TRUE(window->picture()->texture().sharesRootWith(window->wordsearchAtlas().rootTexture()));
    // No tab has this name, so the call takes the default branch, which logs a line; the exit must
    // still work afterwards.
    window->activate(QStringLiteral("pictures"));
    EXPECT_TRUE(consoleContains(QStringLiteral("WordSearchWindow, activate default!")));
    tapOn(window->exitButton());
    pumpEvents();
    EXPECT_FALSE(_window);
}

// One row of the table below: a unit type and number, and the path expected for the picture
// "image7".
struct PictureCase
{
    const char *unitType;
    int number;
    const char *path;
};

// Runs its test once for each PictureCase, so a new unit type needs only another row in the table.
class WordSearchPicturePathTest : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(WordSearchPicturePathTest, FolderByUnitType)
{
    const PictureCase &c = GetParam();
    EXPECT_EQ(WordSearchAssets::picturePath(QStringLiteral("image7"), QLatin1String(c.unitType), c.number),
              QLatin1String(c.path));
}

// The workbook types share the folders of the course: "work" with 3 leads to unit/3 and
// "revisionWork" with 2 to revision/2, while "hello" and "unit" use their own names. The number 12
// shows that two digits stay together.
INSTANTIATE_TEST_SUITE_P(
    Types, WordSearchPicturePathTest,
    ::testing::Values(PictureCase{"work", 3, "assets/wordlist/images/unit/3/image7.jpg"},
                      PictureCase{"revisionWork", 2, "assets/wordlist/images/revision/2/image7.jpg"},
                      PictureCase{"hello", 1, "assets/wordlist/images/hello/1/image7.jpg"},
                      PictureCase{"unit", 12, "assets/wordlist/images/unit/12/image7.jpg"}));

TEST(WordSearchUnitKeyTest, SplitsLettersFromDigits)
{
    const auto parts = WordSearchWindow::getUnitAndNumber(QStringLiteral("unit12"));
    EXPECT_EQ(parts.unitType, QStringLiteral("unit"));
    EXPECT_EQ(parts.unitNumber, QStringLiteral("12"));
    // A key without digits gives an empty number. QString compares null and empty strings as
    // equal, so this line accepts either.
    EXPECT_EQ(WordSearchWindow::getUnitAndNumber(QStringLiteral("hello")).unitNumber, QString());
}

} // namespace
