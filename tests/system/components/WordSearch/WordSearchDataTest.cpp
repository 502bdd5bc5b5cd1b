/*
 * Checks how WordSearchData turns JSON text into sorted WordSearchItem values and keeps one
 * WordSearchScrollButton row for each of them. Parsing is tested on small lists built by
 * wordlist() and record(), loading on the built-in list, both directly and through BackgroundWork.
 * The loaded words and rows are static state shared by all callers, so a repeated load must add
 * nothing, and resetStatics() is needed before a second load in the same test. The last test works
 * on a single row without the list.
 */
#include "components/WordSearch/WordSearchData.h"

#include "harness/AppTest.h"

#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/work/BackgroundWork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

using components::WordSearch::WordSearchData;
using components::WordSearch::WordSearchItem;
using components::WordSearch::WordSearchScrollButton;

class WordSearchDataTest : public harness::AppTest
{
};

// Puts the records under "wordlist" and then "item", the nesting that itemsFromJSON() reads.
QByteArray wordlist(const QJsonArray &records)
{
    const QJsonObject list{{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}, {"item", records}};
    return QJsonDocument(QJsonObject{{"wordlist", list}}).toJson();
}

// Leaves out "image", "part" and "pos", so a test that needs them inserts them. Word and
// definition are separate arguments because the list sorts by one and shows the other.
QJsonObject record(const QString &word, const QString &definition)
{
    return QJsonObject{{"num", 1},      {"word", word},           {"translation", "t"},       {"unit", "unit1"},
                       {"definition", definition}, {"sound", "word1"}, {"example", "translation1"}};
}

QStringList definitions(const QList<WordSearchItem> &items)
{
    QStringList texts;
    for (const WordSearchItem &item : items)
        texts.append(item.definition());
    return texts;
}

// The order asserted here tells several sort rules apart. A case-sensitive sort would put "Bus"
// and "Zoo" before "apricot", and a sort by word would put the phrase spelt with a Greek alpha
// after "Listen to me.". The accented e comes after "Zoo", as its code is higher than that of z.
TEST_F(WordSearchDataTest, SortsByDefinitionIgnoringCaseSoAlphaWordsSortAsLatin)
{
    const QByteArray json = wordlist({
        record(QStringLiteral("Listen to me."), QStringLiteral("Listen to me.")),
        record(QStringLiteral("banana"), QStringLiteral("banana")),
        record(QStringLiteral("Listen \u03B1nd re\u03B1d."), QStringLiteral("Listen and read.")),
        record(QStringLiteral("Apple"), QStringLiteral("Apple")),
        record(QStringLiteral("Bus"), QStringLiteral("Bus")),
        record(QStringLiteral("Listen again."), QStringLiteral("Listen again.")),
        record(QStringLiteral("apricot"), QStringLiteral("apricot")),
        record(QStringLiteral("\u00E9clair"), QStringLiteral("\u00E9clair")),
        record(QStringLiteral("Zoo"), QStringLiteral("Zoo")),
    });

    const QList<WordSearchItem> items = WordSearchData::itemsFromJSON(json);

    EXPECT_EQ(definitions(items), (QStringList{"Apple", "apricot", "banana", "Bus", "Listen again.",
                                               "Listen and read.", "Listen to me.", "Zoo", "\u00E9clair"}));
    EXPECT_EQ(items.at(5).word(), QStringLiteral("Listen \u03B1nd re\u03B1d.")) << "the word keeps its alpha";
}

TEST_F(WordSearchDataTest, ARecordWithoutOptionalFieldsLeavesThemEmpty)
{
    // insert() replaces the value already stored under a key, so "num" changes from 1 to 7 while
    // the other three keys are new.
    QJsonObject full = record(QStringLiteral("dog"), QStringLiteral("dog"));
    full.insert("num", 7);
    full.insert("image", "image9");
    full.insert("part", 2);
    full.insert("pos", "noun");
    const QList<WordSearchItem> items =
        WordSearchData::itemsFromJSON(wordlist({full, record(QStringLiteral("Hi!"), QStringLiteral("Hi!"))}));

    ASSERT_EQ(items.size(), 2);
    // "dog" comes first because case is ignored; by character code the capital H of "Hi!" would
    // precede it.
    const WordSearchItem &dog = items.at(0);
    EXPECT_EQ(dog.num(), 7);
    EXPECT_EQ(dog.image(), QStringLiteral("image9"));
    EXPECT_EQ(dog.part(), 2);
    EXPECT_EQ(dog.pos(), QStringLiteral("noun"));
    EXPECT_EQ(dog.unit(), QStringLiteral("unit1"));
    EXPECT_EQ(dog.sound(), QStringLiteral("word1"));
    EXPECT_EQ(dog.example(), QStringLiteral("translation1"));
    const WordSearchItem &hi = items.at(1);
    // A missing text field reads as a null string, while a missing "part" reads as 0 and cannot be
    // told from a part given as 0.
    EXPECT_TRUE(hi.image().isNull());
    EXPECT_TRUE(hi.pos().isNull());
    EXPECT_EQ(hi.part(), 0);
    EXPECT_EQ(hi.data(), QStringLiteral("Word:Hi!, translation: t, unit: unit1, id: 1, part: 0, pos: , definition: Hi!, "
                                        "example: translation1, sound: word1, image: "));
}

TEST_F(WordSearchDataTest, TextNotInTheListsShapeGivesNoWords)
{
    const QByteArray whole = wordlist({record(QStringLiteral("dog"), QStringLiteral("dog"))});
    // In turn: text cut off in the middle, an "item" that is no array, an object without
    // "wordlist", an array at the top level, and no text at all. Each gives an empty list rather
    // than an error.
    const QByteArray cases[] = {
        whole.left(whole.size() / 2),
        QByteArrayLiteral("{\"wordlist\": {\"item\": 3}}"),
        QByteArrayLiteral("{\"words\": []}"),
        QByteArrayLiteral("[1, 2]"),
        QByteArray(),
    };
    for (const QByteArray &json : cases)
        EXPECT_TRUE(WordSearchData::itemsFromJSON(json).isEmpty()) << json.toStdString();
}

TEST_F(WordSearchDataTest, LoadsTheBuiltInListOnceWithOneBlackRowPerWord)
{
    WordSearchData::initData();

    const int count = WordSearchData::arrayLength();
    ASSERT_GT(count, 200) << "the course's vocabulary";
    EXPECT_TRUE(consoleContains(QStringLiteral("WordSearchData, %1 words loaded.").arg(count)));
    const auto &items = WordSearchData::array();
    // The list is sorted by definition, so the first record of the source is found by its sound
    // name and not by its index.
    const auto hello = std::find_if(items.cbegin(), items.cend(),
                                    [](const WordSearchItem &item) { return item.sound() == QStringLiteral("word1"); });
    ASSERT_NE(hello, items.cend());
    EXPECT_EQ(hello->word(), QStringLiteral("Hello!"));
    EXPECT_EQ(hello->unit(), QStringLiteral("hello1"));
    EXPECT_EQ(hello->num(), 1);
    EXPECT_EQ(hello->example(), QStringLiteral("translation1"));
    EXPECT_EQ(hello->image(), QStringLiteral("image1"));

    // Rows and items run in parallel: row i belongs to item i, so both must be built in the same
    // order.
    ASSERT_EQ(WordSearchData::buttonsArrayLength(), count);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const WordSearchScrollButton *row = WordSearchData::buttonsArray().at(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(), items.at(i).word()) << "a row shows the word, never its definition";
        EXPECT_EQ(row->item().definition(), items.at(i).definition());
        EXPECT_EQ(row->format().color, QColor::fromRgb(0x000000));
    }

    // A second call neither appends words nor loads again; the console line is still there only
    // once.
    WordSearchData::initData();
    EXPECT_EQ(WordSearchData::arrayLength(), count);
    EXPECT_EQ(consoleLines().filter(QStringLiteral("words loaded.")).size(), 1);
}

// Start-up reads the list on a background thread; a screen that opens before the read ends gets
// the words at once, and the late read adds nothing.
TEST_F(WordSearchDataTest, ABackgroundLoadEndsOnceWhicheverComesFirst)
{
    using platform::work::BackgroundWork;
    // In manual mode queued work waits for runNext(), so the test decides whether the read or the
    // screen comes first.
    BackgroundWork::instance().setMode(BackgroundWork::Mode::Manual);

    WordSearchData::initDataInBackground();
    EXPECT_EQ(WordSearchData::arrayLength(), 0) << "nothing is read on the calling turn";
    ASSERT_TRUE(BackgroundWork::instance().runNext());
    const int count = WordSearchData::arrayLength();
    ASSERT_GT(count, 200);
    EXPECT_EQ(WordSearchData::buttonsArrayLength(), count);
    // First order: the read has finished, so ensureLoaded() finds the words and adds no second set
    // of rows.
    WordSearchData::ensureLoaded();
    EXPECT_EQ(WordSearchData::buttonsArrayLength(), count);

    // Back to the unloaded state for the other order, where ensureLoaded() comes while the read is
    // still waiting.
    WordSearchData::resetStatics();
    WordSearchData::initDataInBackground();
    WordSearchData::ensureLoaded();
    EXPECT_EQ(WordSearchData::arrayLength(), count);
    EXPECT_EQ(WordSearchData::buttonsArrayLength(), count);
    // False means that no work was left to run, so the read that was waiting cannot add the words
    // again.
    EXPECT_FALSE(BackgroundWork::instance().runNext()) << "the read under way was called off";
    EXPECT_EQ(WordSearchData::buttonsArrayLength(), count);
    // One line for each of the two rounds; a late read that loaded again would make it three.
    EXPECT_EQ(consoleLines().filter(QStringLiteral("words loaded.")).size(), 2);
}

TEST_F(WordSearchDataTest, TheBuiltInListFollowsItsOwnRules)
{
    // Reads the raw JSON instead of the loaded items, because the numbering below follows the
    // order of the source, which sorting would lose.
    const QJsonArray records =
        QJsonDocument::fromJson(WordSearchData::embeddedJSON()).object()["wordlist"].toObject()["item"].toArray();
    ASSERT_FALSE(records.isEmpty());
    QSet<QChar> letters;
    for (qsizetype k = 0; k < records.size(); ++k) {
        const QJsonObject r = records.at(k).toObject();
        const QString word = r["word"].toString();
        // The definition must be the word with each Greek alpha turned into a Latin a, since
        // sorting and the letter filter depend on it.
        EXPECT_EQ(r["definition"].toString(), QString(word).replace(QChar(0x03B1), QLatin1Char('a')));
        EXPECT_EQ(r["sound"].toString(), QStringLiteral("word%1").arg(k + 1));
        EXPECT_EQ(r["example"].toString(), QStringLiteral("translation%1").arg(k + 1));
        // Not every word has a picture, but one that is there carries the record's own number: the
        // third record can only have "image3".
        if (r.contains("image")) {
            EXPECT_EQ(r["image"].toString(), QStringLiteral("image%1").arg(k + 1));
        }
        EXPECT_GE(r["num"].toInt(), 1);
        EXPECT_FALSE(r["translation"].toString().isEmpty()) << word.toStdString();
        const QString unit = r["unit"].toString();
        // Accepts "hello1" and unit1 to unit24; the anchors refuse "unit0", "unit25" and any text
        // around the name.
        EXPECT_TRUE(unit == QStringLiteral("hello1") || QRegularExpression(QStringLiteral("^unit([1-9]|1[0-9]|2[0-4])$")).match(unit).hasMatch())
            << unit.toStdString();
        letters.insert(r["definition"].toString().at(0).toLower());
    }
    // The letter filter offers every letter but "x".
    for (const QChar letter : QStringLiteral("abcdefghijklmnopqrstuvwyz"))
        EXPECT_TRUE(letters.contains(letter)) << "no word begins with " << QString(letter).toStdString();
}

TEST_F(WordSearchDataTest, ARowKeepsOneHandlerAndUnloadsOnce)
{
    platform::display::Sprite list;
    auto *row = new WordSearchScrollButton(270, 40, WordSearchItem(QStringLiteral("c\u03B1t"), QStringLiteral("γάτα"),
                                                                   QStringLiteral("unit13"), 1, 0, {},
                                                                   QStringLiteral("cat")));
    list.addChild(row);
    EXPECT_EQ(row->name(), QStringLiteral("WordSearchScrollButton"));
    EXPECT_TRUE(row->useHandCursor());
    EXPECT_TRUE(row->autoScale());
    EXPECT_TRUE(row->format().bold);
    EXPECT_EQ(row->format().size, 18);

    QStringList calls;
    row->setOnClickFunction([&calls](platform::display::TouchEvent &) { calls.append(QStringLiteral("first")); });
    row->setOnClickFunction([&calls](platform::display::TouchEvent &) { calls.append(QStringLiteral("second")); });
    // The event goes straight to the row, so the list needs no stage. Only "second" is recorded,
    // as a new click function replaces the one before.
    platform::display::TouchEvent tap(platform::display::Touch{});
    row->dispatchEvent(tap);
    EXPECT_EQ(calls, QStringList{QStringLiteral("second")});

    // A null function removes the handler, so the next event leaves the recorded calls as they
    // were.
    row->setOnClickFunction(nullptr);
    platform::display::TouchEvent again(platform::display::Touch{});
    row->dispatchEvent(again);
    EXPECT_EQ(calls, QStringList{QStringLiteral("second")});

    row->unload();
    EXPECT_EQ(list.numChildren(), 0);
    // Repeating unload() has to do nothing. The call uses the same pointer, so it relies on the
    // row still existing after it has left the list.
    row->unload();
}

} // namespace
