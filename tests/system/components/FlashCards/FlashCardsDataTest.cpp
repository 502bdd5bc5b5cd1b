/*
 * Checks how the JSON text of flash cards becomes FlashCardsData and how its items read back. Text
 * wrapped by cards() goes through the constructor that takes bytes, and field values, order and
 * malformed input are looked at. The default constructor is covered through the built-in cards, by
 * fixed values for the seventh and by rules held over the whole list. The trace test reads the
 * captured console, so it depends on the exact form of the item's info text.
 */
#include "components/FlashCards/FlashCardsData.h"

#include "harness/AppTest.h"

namespace {

using components::FlashCards::FlashCardsData;
using components::FlashCards::FlashCardsItem;

class FlashCardsDataTest : public harness::AppTest
{
};

// The items go in as they are, as comma-separated JSON objects without the array brackets, so a
// caller can pass one card or several.
QByteArray cards(const QByteArray &items)
{
    return QByteArrayLiteral("{\"flashcards\": {\"xmlns:xsi\": \"http://www.w3.org/2001/XMLSchema-instance\", "
                             "\"item\": [")
           + items + QByteArrayLiteral("]}}");
}

TEST_F(FlashCardsDataTest, ReadsEachCardInFileOrder)
{
    // Ids run 3, 1, 2 and nums 12, 2, 3, so a reader that sorted by either would put another card
    // first.
    const FlashCardsData data(cards(
        R"({"id": 3, "num": 12, "text": "Good morning", "unit": "Unit 1", "audio": "Good morning", "image": 12},
           {"id": 1, "num": 2, "text": "Cat", "unit": "Unit 5", "audio": "", "image": 40, "video": ""},
           {"id": 2, "num": 3, "text": "Run", "unit": "Unit 8", "audio": "Run", "image": 7, "video": "run_clip"})"));

    ASSERT_EQ(data.data().size(), 3);
    const FlashCardsItem &first = data.data().at(0);
    EXPECT_EQ(first.text(), QStringLiteral("Good morning"));
    EXPECT_EQ(first.unit(), QStringLiteral("Unit 1"));
    EXPECT_EQ(first.num(), 12);
    EXPECT_EQ(first.id(), 3);
    EXPECT_EQ(first.sound(), QStringLiteral("Good morning"));
    EXPECT_EQ(first.image(), QStringLiteral("12")) << "a picture named by a number keeps its digits";
    EXPECT_TRUE(first.video().isEmpty()) << "no video key";
    EXPECT_TRUE(data.data().at(1).video().isEmpty()) << "an empty video";
    EXPECT_TRUE(data.data().at(1).sound().isEmpty());
    EXPECT_EQ(data.data().at(2).video(), QStringLiteral("run_clip"));
    EXPECT_EQ(first.info(), QStringLiteral("Text:Good morning, unit: Unit 1, num: 12, id: 3, sound: Good morning, "
                                           "image: 12, video: "));
}

TEST_F(FlashCardsDataTest, TextNotInTheCardsShapeGivesNoCards)
{
    const QByteArray whole = cards(R"({"id": 1, "num": 1, "text": "Cat", "unit": "Unit 5", "audio": "Cat", "image": 4})");
    // Cutting three bytes takes off the closing ]}}, which leaves a complete card inside an
    // unclosed document: that card must not come through. The second case is valid JSON but has an
    // object where the array belongs.
    const QByteArray cases[] = {
        whole.left(whole.size() - 3),
        QByteArrayLiteral("{\"flashcards\": {\"item\": {}}}"),
        QByteArrayLiteral("{\"cards\": []}"),
        QByteArrayLiteral("not json"),
    };
    for (const QByteArray &json : cases)
        EXPECT_TRUE(FlashCardsData(json).data().isEmpty()) << json.toStdString();
}

TEST_F(FlashCardsDataTest, TheBuiltInCardsStartWithTheCharactersThenHelloAsSeventh)
{
    const FlashCardsData data;
    ASSERT_GE(data.data().size(), 7);
    const FlashCardsItem &hello = data.data().at(6);
    EXPECT_EQ(hello.text(), QStringLiteral("Hello"));
    EXPECT_EQ(hello.unit(), QStringLiteral("Unit 1"));
    EXPECT_EQ(hello.id(), 7);
    EXPECT_EQ(hello.num(), 7);
    EXPECT_EQ(hello.sound(), QStringLiteral("Hello"));
    EXPECT_EQ(hello.image(), QStringLiteral("7"));
    // Ids are one above the index with no gaps, so index 6 holds id 7, as checked above.
    for (qsizetype i = 0; i < data.data().size(); ++i) {
        EXPECT_EQ(data.data().at(i).id(), i + 1);
        EXPECT_FALSE(data.data().at(i).image().isEmpty());
    }
}

TEST_F(FlashCardsDataTest, TwoInstancesShareNoCards)
{
    FlashCardsData first;
    const FlashCardsData second;
    // On a non-const object data() reaches the stored list itself, so the id set here is still
    // there when it is read again below.
    first.data()[0].setId(99);
    EXPECT_EQ(second.data().at(0).id(), 1);
    EXPECT_EQ(first.data().at(0).id(), 99);
}

TEST_F(FlashCardsDataTest, TracesEveryCard)
{
    const FlashCardsData data(cards(R"({"id": 1, "num": 1, "text": "Cat", "unit": "Unit 5", "audio": "Cat", "image": 4},
                                       {"id": 2, "num": 2, "text": "Dog", "unit": "Unit 5", "audio": "Dog", "image": 5})"));
    data.traceData();
    EXPECT_TRUE(consoleContains(QStringLiteral("Text:Cat, unit: Unit 5, num: 1, id: 1, sound: Cat, image: 4, video: ")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Text:Dog, unit: Unit 5, num: 2, id: 2, sound: Dog, image: 5, video: ")));
}

} // namespace
