/*
 * Checks how the quiz configuration is read in two steps: readFile turns bytes into a JSON
 * document within limits on size and depth, and fromJson turns the document into typed parameters
 * or refuses it. Most cases start from the valid kQuiz text and damage one spot. A refusal is
 * checked twice over, by the empty result and by the console line naming the quiz and the key. The
 * last tests cover a file on disk and the fuzz entry point.
 */
#include "Games/ChoosingGame/ChoosingGameParams.h"

#include "bodies/ChoosingGameParamsFuzzTargets.h"

#include "harness/AppTest.h"

#include "platform/runtime/Runtime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Games::ChoosingGame::ChoosingGameParams;
using Games::ChoosingGame::Placement;

class ChoosingGameParamsTest : public harness::AppTest
{
};

// The valid text that the other tests cut or change by searching for exact pieces of it, so its
// spacing and values matter to them. It also holds accepted variants: a counter text given once as
// a number and once as a text, a scale of 0, and answers with scale, scaleX, scaleY or a mix.
const QByteArray kQuiz = R"({
  "background": {"x": 0, "y": 0, "scale": 1, "exists": true, "name": "bg"},
  "rubrik": {"x": 10, "y": 5, "scale": 0},
  "teams": {"array": [
    {"id": 1, "name": "Team A", "logo": {"x": 235, "y": 30},
     "counter": {"text": 0, "width": 64, "height": 44, "fontName": "JuniorMyriad", "fontSize": 29, "fontColor": 0,
                 "fontBold": true, "fontHAlign": "right", "fontVAlign": "center", "x": 268, "y": 98}},
    {"id": 2, "name": "Team B", "logo": {"x": 620, "y": 30},
     "counter": {"text": "0", "width": 64, "height": 44, "fontName": "JuniorMyriad", "fontSize": 29, "fontColor": 0,
                 "fontBold": true, "fontHAlign": "right", "fontVAlign": "center", "x": 655, "y": 98}}
  ]},
  "questionTextField": {"text": "result", "width": 600, "height": 170, "fontName": "Myriad", "fontSize": 44,
                        "fontColor": 12198528, "fontBold": false, "fontHAlign": "center", "fontVAlign": "center",
                        "x": 210, "y": 451},
  "answers": {"array": [{"id": 1, "x": 20, "y": 260, "scale": 1}, {"x": 270, "y": 260, "scaleX": 0.5},
                        {"x": 515, "y": 260, "scaleY": 2}, {"x": 765, "y": 260, "scale": 2, "scaleX": 3}]},
  "questions": {"array": [
    {"id": 1, "text": "<b>Which one is the cat?</b>", "correct": "cat", "answers": ["dog", "cat", "fish", "bird"]},
    {"id": 2, "text": "<b>Which one is red?</b>", "correct": "red", "answers": ["red", "blue", "green", "pink"]}
  ]}
})";

TEST_F(ChoosingGameParamsTest, ReadsEveryBlockOfTheQuiz)
{
    const auto document = ChoosingGameParams::readFile(kQuiz, QStringLiteral("game/1/part1/obj1"));
    ASSERT_TRUE(document.has_value());
    const auto params = ChoosingGameParams::fromJson(*document, QStringLiteral("game/1/part1/obj1"));
    ASSERT_TRUE(params.has_value());

    EXPECT_EQ(params->background().x, 0);
    EXPECT_EQ(params->rubrik().x, 10);
    // A scale of 0 is a given value and must not be taken for a missing one, which would make the
    // factor 1.
    EXPECT_EQ(params->rubrik().widthFactor(), 0);
    ASSERT_EQ(params->teams().size(), 2);
    const auto &teamB = params->teams().at(1);
    EXPECT_EQ(teamB.id, 2);
    EXPECT_EQ(teamB.name, QStringLiteral("Team B"));
    EXPECT_EQ(teamB.logo.x, 620);
    EXPECT_EQ(teamB.logo.y, 30);
    EXPECT_EQ(teamB.counter.x, 655);
    EXPECT_EQ(teamB.counter.width, 64);
    EXPECT_EQ(teamB.counter.fontName, QStringLiteral("JuniorMyriad"));
    EXPECT_EQ(teamB.counter.fontHAlign, QStringLiteral("right"));
    EXPECT_TRUE(teamB.counter.fontBold);
    EXPECT_EQ(params->teams().at(0).counter.text, QStringLiteral("0")) << "a number as the first text";
    const auto &result = params->questionTextField();
    // The same number as 12198528 in the JSON, written as a hexadecimal colour.
    EXPECT_EQ(result.fontColor, 0xBA2280u);
    EXPECT_EQ(result.fontSize, 44);
    EXPECT_FALSE(result.fontBold);
    EXPECT_EQ(result.y, 451);

    ASSERT_EQ(params->answers().size(), 4);
    EXPECT_EQ(params->answers().at(3).x, 765);
    ASSERT_EQ(params->questions().size(), 2);
    const auto &cat = params->questions().at(0);
    EXPECT_EQ(cat.id(), 1);
    EXPECT_EQ(cat.question(), QStringLiteral("<b>Which one is the cat?</b>"));
    EXPECT_EQ(cat.correctAnswer(), QStringLiteral("cat"));
    EXPECT_EQ(cat.answers(), (QStringList{"dog", "cat", "fish", "bird"}));
}

TEST_F(ChoosingGameParamsTest, AScaleSizesBothSidesElseEachSideHasItsOwn)
{
    struct Case
    {
        Placement place;
        double width;
        double height;
    };
    // The values are x, y, scale, scaleX and scaleY, with {} for one not given. A given scale wins
    // over both sides, even when it is 0 or 1, so 2 with 3 and 4 yields 2 and 2. Without it, a
    // missing side counts as 1: scaleX 0.5 alone yields 0.5 and 1.
    const Case cases[] = {
        {{0, 0, 1, {}, {}}, 1, 1},
        {{0, 0, 0, {}, {}}, 0, 0},
        {{0, 0, {}, 0.5, {}}, 0.5, 1},
        {{0, 0, {}, {}, 2}, 1, 2},
        {{0, 0, 2, 3, 4}, 2, 2},
        {{0, 0, 1, 3, 4}, 1, 1},
        {{0, 0, {}, {}, {}}, 1, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.place.widthFactor(), c.width);
        EXPECT_EQ(c.place.heightFactor(), c.height);
    }
}

// Returns the quiz with one key taken out. A single name removes a top-level block, while
// "teams.fontBold" removes fontBold from the counter of the first team. Other dotted paths leave
// the quiz unchanged.
QByteArray without(const QString &path)
{
    QJsonObject root = QJsonDocument::fromJson(kQuiz).object();
    const QStringList keys = path.split(QLatin1Char('.'));
    if (keys.size() == 1) {
        root.remove(keys.at(0));
    } else if (keys.at(0) == QLatin1String("teams")) {
        QJsonObject teams = root["teams"].toObject();
        QJsonArray list = teams["array"].toArray();
        QJsonObject team = list.at(0).toObject();
        QJsonObject counter = team["counter"].toObject();
        counter.remove(keys.at(1));
        // Qt's JSON classes are values, so each step above worked on a copy. The changed counter
        // has to be put back level by level, from team to list to teams to root, or the removal
        // would be lost.
        team["counter"] = counter;
        list.replace(0, team);
        teams["array"] = list;
        root["teams"] = teams;
    }
    return QJsonDocument(root).toJson();
}

TEST_F(ChoosingGameParamsTest, AMissingOrIllFormedKeyRefusesTheFileWithAConsoleLine)
{
    struct Case
    {
        QByteArray json;
        const char *line;
    };
    QByteArray badColour = kQuiz;
    // The replacement works on the raw text and changes each match, so the searched piece must
    // occur only once in the quiz.
    badColour.replace("12198528", "\"pink\"");
    QByteArray badAnswer = kQuiz;
    badAnswer.replace("\"fish\"", "7");
    QByteArray notInteger = kQuiz;
    // The piece includes "text" because the second team also has the id 2; only the second
    // question matches the longer form.
    notInteger.replace("{\"id\": 2, \"text\"", "{\"id\": 2.5, \"text\"");
    // Indexes in the expected lines count from 0, so "fish", the third answer of the first
    // question, is answers[2]. The last row is valid JSON with an array at the top: readFile
    // accepts it and fromJson refuses it.
    const Case cases[] = {
        {without(QStringLiteral("questions")), "\"questions\" is missing"},
        {without(QStringLiteral("background")), "\"background\" is missing"},
        {without(QStringLiteral("teams.fontBold")), "\"teams.array[0].counter.fontBold\" is missing"},
        {badColour, "\"questionTextField.fontColor\" is not a number"},
        {badAnswer, "\"questions.array[0].answers[2]\" is not a text"},
        {notInteger, "\"questions.array[1].id\" is not a whole number"},
        {QByteArrayLiteral("[1, 2]"), "is not a JSON object"},
    };
    for (const Case &c : cases) {
        // Clearing for each row keeps a line from an earlier row from satisfying the check.
        clearConsole();
        const auto document = ChoosingGameParams::readFile(c.json, QStringLiteral("quiz"));
        ASSERT_TRUE(document.has_value()) << c.line;
        EXPECT_FALSE(ChoosingGameParams::fromJson(*document, QStringLiteral("quiz")).has_value()) << c.line;
        EXPECT_TRUE(consoleContains(QStringLiteral("ChoosingGameParams, quiz ") + QLatin1String(c.line)))
            << c.line << "\n" << consoleLines().join('\n').toStdString();
    }
}

TEST_F(ChoosingGameParamsTest, OfSeveralBadKeysOnlyTheFirstInReadingOrderIsNamed)
{
    // Two faults at once: the rubrik block is read before the questions, so reading stops there
    // and the bad answer is not mentioned.
    QByteArray twoFaults = without(QStringLiteral("rubrik"));
    twoFaults.replace("\"fish\"", "7");
    const auto document = ChoosingGameParams::readFile(twoFaults, QStringLiteral("quiz"));
    ASSERT_TRUE(document.has_value());
    clearConsole();
    EXPECT_FALSE(ChoosingGameParams::fromJson(*document, QStringLiteral("quiz")).has_value());
    // Comparing the whole list, not just searching it, proves that no second line was written.
    EXPECT_EQ(consoleLines(), QStringList{QStringLiteral("ChoosingGameParams, quiz \"rubrik\" is missing")});
}

TEST_F(ChoosingGameParamsTest, TruncatedDeepOrHugeTextIsNotRead)
{
    // In turn: a text cut in half, arrays nested deeper than Qt's JSON parser follows, a text one
    // byte above the limit, and no bytes at all. Each is refused by readFile, before fromJson is
    // involved.
    const QByteArray cases[] = {
        kQuiz.left(kQuiz.size() / 2),
        QByteArray(5000, '[') + QByteArray(5000, ']'),
        QByteArray(ChoosingGameParams::kMaxBytes + 1, ' '),
        QByteArray(),
    };
    for (const QByteArray &bytes : cases) {
        clearConsole();
        EXPECT_FALSE(ChoosingGameParams::readFile(bytes, QStringLiteral("quiz")).has_value());
        EXPECT_TRUE(consoleContains(QStringLiteral("ChoosingGameParams, quiz "))) << bytes.left(40).toStdString();
    }
}

// The file on disk: one past the bound is refused from its size with the console line, one at
// the bound is read, and a missing one gives nothing and leaves the line to the game.
TEST_F(ChoosingGameParamsTest, AFileOnDiskIsReadUpToItsBound)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("cg_params.json"));
    // Writes the quiz followed by spaces up to the given size and reads it back. JSON allows white
    // space after the object, so only the size differs between the calls, not the content.
    const auto readWithPadding = [&](qsizetype size) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kQuiz + QByteArray(size - kQuiz.size(), ' '));
        // Closing writes out buffered bytes, so the read by path below sees the full size.
        file.close();
        return ChoosingGameParams::readFile(
            platform::runtime::Runtime::instance().readFileWithin(path, ChoosingGameParams::kMaxBytes), QStringLiteral("quiz"));
    };
    // Written out instead of taken from kMaxBytes, which the read itself uses. A changed constant
    // therefore shows up here: 512 * 1024 = 524288, and one more is the 524289 in the expected
    // line.
    constexpr qsizetype bound = 512 * 1024;

    clearConsole();
    EXPECT_FALSE(readWithPadding(bound + 1).has_value());
    EXPECT_TRUE(consoleContains(QStringLiteral("ChoosingGameParams, quiz holds 524289 bytes, more than the 524288 read")))
        << consoleLines().join(u'\n').toStdString();

    const std::optional<QJsonDocument> atBound = readWithPadding(bound);
    ASSERT_TRUE(atBound.has_value());
    const auto params = ChoosingGameParams::fromJson(*atBound, QStringLiteral("quiz"));
    ASSERT_TRUE(params.has_value());
    // Parsing as far as the teams shows that the file at the bound arrived whole and not cut off.
    EXPECT_EQ(params->teams().size(), 2);

    clearConsole();
    QFile::remove(path);
    EXPECT_FALSE(ChoosingGameParams::readFile(
                     platform::runtime::Runtime::instance().readFileWithin(path, ChoosingGameParams::kMaxBytes),
                     QStringLiteral("quiz")).has_value());
    // A missing file differs from an empty text, which the test above expects to be refused with a
    // line.
    EXPECT_TRUE(consoleLines().isEmpty());
}

TEST_F(ChoosingGameParamsTest, TheFuzzEntryTakesAnyBytes)
{
    // The seeds run from the full quiz through a cut one and a team that is a number to an empty
    // object and no bytes. The entry must return 0 for each of them, whether or not the quiz can
    // be read.
    const QByteArray seeds[] = {kQuiz, kQuiz.left(200), QByteArrayLiteral("{\"teams\": {\"array\": [1]}}"),
                                QByteArrayLiteral("{}"), QByteArray()};
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(fuzzChoosingGameParams(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size())), 0);
}

} // namespace
