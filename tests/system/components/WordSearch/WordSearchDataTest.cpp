#include "components/WordSearch/WordSearchData.h"

#include "harness/AppTest.h"

#include "platform/display/TextField.h"

namespace {

using components::WordSearch::WordSearchData;

class WordSearchDataTest : public harness::AppTest
{
};

TEST_F(WordSearchDataTest, LoadsTheBuiltInListOnceSortedByDefinition)
{
    WordSearchData::initData();

    const int count = WordSearchData::arrayLength();
    ASSERT_GT(count, 0);
    EXPECT_TRUE(consoleContains(QStringLiteral("WordSearchData, %1 words loaded.").arg(count)));
    const auto &items = WordSearchData::array();
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_LE(items.at(i - 1).definition().compare(items.at(i).definition(), Qt::CaseInsensitive), 0)
            << items.at(i - 1).definition().toStdString() << " before " << items.at(i).definition().toStdString();

    ASSERT_EQ(WordSearchData::buttonsArrayLength(), count);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const platform::display::TextField *row = WordSearchData::buttonsArray().at(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(), items.at(i).word()) << "a row shows the word, never its definition";
        EXPECT_EQ(row->boxWidth(), 270);
        EXPECT_EQ(row->boxHeight(), 40);
    }

    WordSearchData::initData();
    EXPECT_EQ(WordSearchData::arrayLength(), count);
    EXPECT_EQ(consoleLines().filter(QStringLiteral("words loaded.")).size(), 1);
    EXPECT_EQ(WordSearchData::buttonsArrayLength(), 2 * count) << "every call makes a row per word";
}

TEST_F(WordSearchDataTest, ARecordWithoutOptionalFieldsLeavesThemEmpty)
{
    WordSearchData::initData();
    const auto &items = WordSearchData::array();
    const auto listen = std::find_if(items.cbegin(), items.cend(), [](const auto &item) {
        return item.definition() == QStringLiteral("Listen and read.");
    });
    ASSERT_NE(listen, items.cend());
    EXPECT_EQ(listen->word(), QStringLiteral("Listen \u03B1nd re\u03B1d."));
    EXPECT_TRUE(listen->image().isNull());
    EXPECT_TRUE(listen->pos().isNull());
    EXPECT_EQ(listen->part(), 0);
}

} // namespace
