/*
 * Plays the choosing quiz through simulated taps and stepped time, and checks turns, scores,
 * glows, sounds and the final message. quizFile builds the parameter JSON, writeFolder puts it
 * beside a matching atlas and sounds, start puts the game on a page and waits until it is built,
 * and answer and tapOn then drive it. The folder must be written before start, since the game
 * loads from it. The sound lengths set in writeFolder decide when a turn passes. Refused parameter
 * files run through the same helpers with other content.
 */
#include "system/games/GameFixture.h"

#include "Games/ChoosingGame/ChoosingGame.h"
#include "UnitTypes/UnitTypeBase.h"
#include "screens/PageReveal.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using Games::ChoosingGame::ChoosingGame;
using Games::ChoosingGame::Team;

namespace {

// The same four words serve as answers, as button_ regions in the atlas and as sound names, so a
// word asked through quizFile must come from this list or no button can match it.
const QStringList Words{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("fish"), QStringLiteral("bird")};

QJsonObject placement(double x, double y) { return {{"x", x}, {"y", y}, {"scale", 1}}; }

QJsonObject text(double x, double y)
{
    return {{"text", 0},        {"width", 64},         {"height", 44},         {"fontName", "Myriad"},
            {"fontSize", 29},   {"fontColor", 0},      {"fontBold", true},     {"fontHAlign", "right"},
            {"fontVAlign", "center"}, {"x", x},        {"y", y}};
}

// Two teams, four answers, one question per correct word given.
QByteArray quizFile(const QStringList &asked)
{
    // Ids start at 1, so asking cat and dog gives questions 1 and 2. The four answers are the same
    // for each question; correct holds the plain word, while text wraps it in bold tags.
    QJsonArray questions;
    for (int index = 0; index < asked.size(); ++index)
        questions.append(QJsonObject{{"id", index + 1},
                                     {"text", "<b>" + asked.at(index) + "</b>"},
                                     {"correct", asked.at(index)},
                                     {"answers", QJsonArray::fromStringList(Words)}});
    QJsonArray answers;
    for (double x : {20, 270, 515, 765})
        answers.append(placement(x, 260));
    const QJsonObject root{
        {"background", placement(0, 0)},
        {"rubrik", QJsonObject{{"x", 0}, {"y", 0}, {"scale", 0}}},
        {"teams", QJsonObject{{"array", QJsonArray{QJsonObject{{"id", 1}, {"name", "Team A"}, {"logo", placement(235, 30)},
                                                               {"counter", text(268, 98)}},
                                                   QJsonObject{{"id", 2}, {"name", "Team B"}, {"logo", placement(620, 30)},
                                                               {"counter", text(655, 98)}}}}}},
        {"questionTextField", text(210, 451)},
        {"answers", QJsonObject{{"array", answers}}},
        {"questions", QJsonObject{{"array", questions}}},
    };
    return QJsonDocument(root).toJson();
}

class ChoosingGameTest : public GameFixture
{
protected:
    void writeFolder(const QByteArray &params)
    {
        writeFile(folder() + QStringLiteral("cg_params.json"), params);
        QList<demobook::AtlasRegion> regions{{QStringLiteral("background"), QSize(1024, 582)},
                                             {QStringLiteral("team_1"), QSize(160, 60)},
                                             {QStringLiteral("team_2"), QSize(160, 60)},
                                             {QStringLiteral("button_clr"), QSize(200, 150)},
                                             {QStringLiteral("ab_button"), QSize(56, 56)}};
        // A button's name is the word without this prefix, which is what button and answer compare
        // against; button_clr above is likewise expected as clr once the game has ended.
        for (const QString &word : Words)
            regions.append({QStringLiteral("button_") + word, QSize(220, 160)});
        writeAtlas(QStringLiteral("cg_atlas"), regions);
        writeSounds(QStringList{QStringLiteral("correct"), QStringLiteral("wrong"), QStringLiteral("bravo")} + Words);
        // Feedback of 300 ms is what the advance(350) calls in the tests step over; a longer
        // length here would leave the turn unpassed at their checks.
        soundLasts(QStringLiteral("correct"), 300);
        soundLasts(QStringLiteral("wrong"), 300);
        for (const QString &word : Words)
            soundLasts(word, 500);
    }

    ChoosingGame *start()
    {
        auto *game = new ChoosingGame();
        pageWith({game});
        // EXPECT is used because gtest's ASSERT macros need a void function. Building must finish
        // for a refused file too, as the bad-file test also comes through here.
        EXPECT_TRUE(waitUntil([game] { return game->isBuilt(); }));
        return game;
    }

    platform::display::Image *button(ChoosingGame *game, const QString &key)
    {
        for (platform::display::Image *each : game->buttons()) {
            if (each->name() == key)
                return each;
        }
        return nullptr;
    }

    // Answers the current question, right or wrong, and waits for its feedback to end.
    void answer(ChoosingGame *game, bool right)
    {
        const QString correct = game->currentQuestion()->correctAnswer();
        platform::display::Image *chosen = nullptr;
        for (platform::display::Image *each : game->buttons()) {
            // With right true, the button named after the correct word passes; with right false,
            // the others do, and the last of them stays chosen. If cat is correct and the buttons
            // stand in the order cat, dog, fish, bird, a wrong answer taps bird.
            if ((each->name() == correct) == right)
                chosen = each;
        }
        ASSERT_NE(chosen, nullptr);
        tapOn(chosen);
    }

    // std::get_if gives null when the filter holds another type, which becomes NoGlow. The mask
    // drops alpha, so a real colour is at most 0xFFFFFF and can't collide with 0xFFFFFFFF; opaque
    // blue 0xFF0000FF comes out as 0x0000FF.
    static quint32 glowOf(const platform::display::DisplayObject *object)
    {
        const auto *glow = std::get_if<platform::display::GlowFilter>(&object->filter());
        return glow ? glow->color.rgb() & 0xFFFFFF : 0xFFFFFFFF;
    }
    static constexpr quint32 NoGlow = 0xFFFFFFFF;
};

// Three questions give Team A two turns and Team B one. A answers both of its own right and B
// answers wrong, so the score ends 2 to 0.
TEST_F(ChoosingGameTest, TeamsTakeTurnsEachQuestionComesOnceAndTheHigherScoreWins)
{
    writeFolder(quizFile({QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("fish")}));
    ChoosingGame *game = start();
    ASSERT_EQ(game->teams().size(), 2);
    Team *teamA = game->teams().at(0);
    Team *teamB = game->teams().at(1);
    ASSERT_EQ(game->buttons().size(), 4);
    EXPECT_EQ(game->song().button(), nullptr) << "a folder without a song has no song button";
    // Collects the words without relying on their order. Three inserts that give a set of three
    // prove that no question came twice.
    QSet<QString> asked;

    // Team A, right; a second tap on another answer counts for nothing.
    EXPECT_EQ(game->currentTeam(), teamA);
    EXPECT_EQ(glowOf(teamA->logo()), 0x0000FFu);
    EXPECT_EQ(glowOf(teamB->logo()), NoGlow);
    asked.insert(game->currentQuestion()->correctAnswer());
    EXPECT_EQ(playCount(game->currentQuestion()->correctAnswer()), 1) << "the word is said";
    EXPECT_DOUBLE_EQ(game->replayButton()->scale(), 0.8);
    answer(game, true);
    platform::display::Image *right = button(game, game->currentQuestion()->correctAnswer());
    EXPECT_EQ(glowOf(right), 0x00FF00u);
    // Sent before any time has passed, inside the feedback of the first tap; the score of 1 and
    // the silent wrong sound show that it was dropped.
    answer(game, false);
    EXPECT_EQ(teamA->points(), 1);
    EXPECT_EQ(teamA->counter()->text(), QStringLiteral("1"));
    EXPECT_EQ(playCount(QStringLiteral("wrong")), 0);

    // The replay button works during the feedback: big while the word plays again.
    const QString word = game->currentQuestion()->correctAnswer();
    tapOn(game->replayButton());
    EXPECT_DOUBLE_EQ(game->replayButton()->scale(), 1);
    EXPECT_DOUBLE_EQ(game->replayButton()->x(), 482);
    EXPECT_EQ(playCount(word), 2);
    advance(350);  // the feedback ends: the turn passes and the next word starts

    // Team B, wrong: red, no point, the turn still passes.
    EXPECT_EQ(game->currentTeam(), teamB);
    EXPECT_EQ(glowOf(teamA->logo()), NoGlow);
    asked.insert(game->currentQuestion()->correctAnswer());
    answer(game, false);
    advance(350);
    EXPECT_EQ(teamB->points(), 0);
    EXPECT_EQ(playCount(QStringLiteral("wrong")), 1);

    // Team A again.
    EXPECT_EQ(game->currentTeam(), teamA);
    asked.insert(game->currentQuestion()->correctAnswer());
    for (platform::display::Image *each : game->buttons())
        EXPECT_EQ(glowOf(each), NoGlow) << "a new question clears the glows";
    answer(game, true);
    advance(350);

    EXPECT_EQ(asked, (QSet<QString>{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("fish")}));
    ASSERT_TRUE(game->hasEnded());
    EXPECT_TRUE(game->questionTextField()->isVisible());
    EXPECT_EQ(game->questionTextField()->text(), QStringLiteral("Winner: Team A has won."));
    EXPECT_EQ(glowOf(teamA->logo()), 0x00FF00u);
    EXPECT_EQ(glowOf(teamB->logo()), NoGlow);
    EXPECT_EQ(playCount(QStringLiteral("bravo")), 1);
    EXPECT_EQ(bravoRequests, 0) << "the quiz praises with its own sound";
}

// Two questions give each team one turn, and both answer right, so the score is 1 to 1 and both
// logos glow as winners.
TEST_F(ChoosingGameTest, EqualScoresTieAndTheEndedGameIgnoresTaps)
{
    writeFolder(quizFile({QStringLiteral("bird"), QStringLiteral("cat")}));
    ChoosingGame *game = start();
    answer(game, true);
    advance(350);
    answer(game, true);
    advance(350);

    ASSERT_TRUE(game->hasEnded());
    EXPECT_EQ(game->questionTextField()->text(), QStringLiteral("Tie: Team A, Team B."));
    EXPECT_EQ(glowOf(game->teams().at(0)->logo()), 0x00FF00u);
    EXPECT_EQ(glowOf(game->teams().at(1)->logo()), 0x00FF00u);
    // Totals taken before the taps, since the round itself played these sounds; the later checks
    // compare against them instead of against zero.
    const int feedback = playCount(QStringLiteral("correct")) + playCount(QStringLiteral("wrong"));
    const int words = playCount(QStringLiteral("cat")) + playCount(QStringLiteral("bird"));
    for (platform::display::Image *each : game->buttons()) {
        EXPECT_EQ(each->name(), QStringLiteral("clr"));
        tapOn(each);
    }
    tapOn(game->replayButton());
    advance(400);
    EXPECT_EQ(playCount(QStringLiteral("correct")) + playCount(QStringLiteral("wrong")), feedback);
    EXPECT_EQ(playCount(QStringLiteral("cat")) + playCount(QStringLiteral("bird")), words);
}

TEST_F(ChoosingGameTest, ItsPageShowsOnceTheGameIsBuiltNotAfterTheRevealBound)
{
    writeFolder(quizFile({QStringLiteral("cat")}));
    auto *game = new ChoosingGame();
    UnitTypes::UnitTypeBase *page = pageWith({game});
    // Hiding must come while the game is still loading, so no wait for the build may be put
    // between pageWith and this call.
    screens::PageReveal::hideUntilReady(page);
    ASSERT_FALSE(page->isVisible()) << "the folder is still loading";
    ASSERT_TRUE(waitUntil([game] { return game->isBuilt(); }));
    // No frame-clock time passes here: the page shows because the quiz said it was built.
    EXPECT_TRUE(page->isVisible());
}

struct BadFileCase
{
    const char *name;
    QByteArray content;
};

class ChoosingGameBadFileTest : public ChoosingGameTest, public ::testing::WithParamInterface<BadFileCase>
{
};

TEST_P(ChoosingGameBadFileTest, ARefusedFileWritesALineAndLeavesAPageThatCanBeLeft)
{
    writeFolder(GetParam().content);
    clearConsole();
    ChoosingGame *game = start();
    EXPECT_TRUE(game->buttons().isEmpty());
    EXPECT_TRUE(game->isPresented()) << "its page must not stay hidden waiting for it";
    EXPECT_TRUE(consoleContains(QStringLiteral("cg_params")));
    game->pageObject()->unload();
    // Events are pumped after unload so that deferred work, such as a deleteLater, runs before the
    // console is searched for errors.
    pumpEvents();
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

INSTANTIATE_TEST_SUITE_P(Files, ChoosingGameBadFileTest,
                         ::testing::Values(BadFileCase{"malformed", "{\"background\": {\"x\": 0,, }"},
                                           BadFileCase{"truncated", quizFile({QStringLiteral("cat")}).left(200)},
                                           BadFileCase{"missingQuestions", [] {
                                                           // Valid JSON with one key removed, unlike the two
                                                           // cases before it, so the refusal can't come from
                                                           // the JSON parser and must come from a check of the
                                                           // content. The lambda is run at once because remove
                                                           // needs an object it can change.
                                                           QJsonObject root = QJsonDocument::fromJson(
                                                                                  quizFile({QStringLiteral("cat")}))
                                                                                  .object();
                                                           root.remove("questions");
                                                           return QJsonDocument(root).toJson();
                                                       }()}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
