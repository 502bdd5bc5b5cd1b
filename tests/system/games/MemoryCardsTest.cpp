/*
 * Drives the memory card game by taps and stepped time, checking the grid, matching, sounds, glows
 * and the reward requests. writeFolder prepares pictures and sounds for a word list, start lays
 * the game out, card finds a card by its name, and flipTime steps past one whole flip. The two
 * open cards, the pair counter and the tap lock are static members of MemoryCards, so they outlive
 * a game object and a new game has to reset them. The sound lengths set in writeFolder time the
 * turn back and the second reward request.
 */
#include "system/games/GameFixture.h"

#include "Games/MemoryCard/MemoryCards.h"

#include "platform/display/Image.h"

using Games::MemoryCard::MemoryCard;
using Games::MemoryCard::MemoryCards;

namespace {

const QSize CardSize(144, 160);

class MemoryCardsTest : public GameFixture
{
protected:
    // A folder for these words; `withoutPictures` are left out of the atlas.
    void writeFolder(const QStringList &words, const QStringList &withoutPictures = {})
    {
        QList<demobook::AtlasRegion> regions{{QStringLiteral("card_back"), CardSize}};
        for (const QString &word : words) {
            // Leaves out the pictures alone; the word's sound is still written below, so it is the
            // missing regions that make the game drop the word.
            if (withoutPictures.contains(word))
                continue;
            regions.append({word + QStringLiteral("_picture"), CardSize});
            regions.append({word + QStringLiteral("_word"), CardSize});
        }
        writeAtlas(QStringLiteral("memory_cards"), regions);
        writePicture(folder() + QStringLiteral("background.png"), QSize(1000, 560));
        writePicture(folder() + QStringLiteral("audio_on.png"));
        writePicture(folder() + QStringLiteral("audio_off.png"));
        writeSounds(QStringList{QStringLiteral("wrong"), QStringLiteral("card_flip"), QStringLiteral("song")} + words);
        // Lengths the tests count on: wrong must outlast the 400 ms step in the mismatch test, and
        // a word must end within the 2000 ms that the pairs test steps.
        soundLasts(QStringLiteral("card_flip"), 100);
        soundLasts(QStringLiteral("wrong"), 800);
        for (const QString &word : words)
            soundLasts(word, 1500);
    }

    MemoryCards *start(const QStringList &words)
    {
        auto *game = new MemoryCards(words);
        pageWith({game});
        EXPECT_TRUE(presented(game));
        return game;
    }

    MemoryCard *card(MemoryCards *game, const QString &face)
    {
        for (MemoryCard *each : game->cards()) {
            if (each->name() == face)
                return each;
        }
        ADD_FAILURE() << "no card " << face.toStdString();
        return nullptr;
    }

    // A whole flip: narrowing and widening, 0.3 s each.
    void flipTime() { advance(2 * MemoryCards::FlipHalfMs + 20); }

    // mr_brown has an underscore of its own: mr_brown_picture has to give the kind mr_brown, so
    // its name can't be cut at the first underscore.
    const QStringList words{QStringLiteral("dad"), QStringLiteral("mr_brown"), QStringLiteral("mum"),
                            QStringLiteral("hello"), QStringLiteral("jack"), QStringLiteral("lily")};
};

TEST_F(MemoryCardsTest, SixWordsLayThreeRowsOfFourCardsFromTheGridOrigin)
{
    writeFolder(words);
    MemoryCards *game = start(words);

    ASSERT_EQ(game->cards().size(), 12);
    EXPECT_EQ(game->rows(), 3);
    EXPECT_EQ(game->columns(), 4);
    QMultiHash<QString, QString> kinds;
    for (int index = 0; index < 12; ++index) {
        const MemoryCard *each = game->cards().at(index);
        // Cards are 144 by 160 with gaps of 60 and 10. Index 5 is column 1, row 1, so it lies at x
        // 454 and y 200.
        EXPECT_DOUBLE_EQ(each->x(), 250 + (144 + 60) * (index % 4)) << index;
        EXPECT_DOUBLE_EQ(each->y(), 30 + (160 + 10) * (index / 4)) << index;
        EXPECT_DOUBLE_EQ(each->pivotX(), 72);
        EXPECT_FALSE(each->isFaceUp());
        kinds.insert(each->kind(), each->name());
    }
    for (const QString &word : words)
        EXPECT_EQ(kinds.count(word), 2) << "a key's underscores stay in its kind: " << word.toStdString();
    EXPECT_EQ(MemoryCards::numCards, 12);
    ASSERT_NE(game->song().button(), nullptr);
    EXPECT_EQ(QPointF(game->song().button()->x(), game->song().button()->y()), QPointF(60, 70));
    ASSERT_TRUE(game->song().song()->isPlaying());
    EXPECT_DOUBLE_EQ(game->song().song()->currentPlay()->volume(), 0.15);
}

TEST_F(MemoryCardsTest, AMismatchTurnsBackOnlyOnceWrongHasEndedAndTapsWaitMeanwhile)
{
    writeFolder(words);
    MemoryCards *game = start(words);
    MemoryCard *dad = card(game, QStringLiteral("dad_picture"));
    MemoryCard *mum = card(game, QStringLiteral("mum_word"));
    MemoryCard *other = card(game, QStringLiteral("hello_word"));

    tapOn(dad);
    EXPECT_EQ(playCount(QStringLiteral("card_flip")), 1);
    advance(100);
    // Comes 100 ms into the flip of dad, before its first half of 300 ms has ended.
    tapOn(other);  // during the flip
    flipTime();
    EXPECT_TRUE(dad->isFaceUp());
    EXPECT_FALSE(other->isFaceUp()) << "a tap during a flip is ignored";

    tapOn(dad);  // the first card again
    flipTime();
    EXPECT_TRUE(dad->isFaceUp());
    EXPECT_EQ(MemoryCards::second_card, nullptr);
    EXPECT_EQ(playCount(QStringLiteral("card_flip")), 1);

    tapOn(mum);
    flipTime();
    EXPECT_TRUE(mum->isFaceUp());
    EXPECT_EQ(playCount(QStringLiteral("wrong")), 1);
    tapOn(other);  // while "wrong" plays
    // wrong lasts 800 ms. After 400 the cards must still be up; after 900 in total its end has
    // passed and they must be down.
    advance(400);
    EXPECT_TRUE(dad->isFaceUp()) << "backs only after the wrong sound";
    advance(500);
    EXPECT_FALSE(dad->isFaceUp());
    EXPECT_FALSE(mum->isFaceUp());
    EXPECT_FALSE(other->isFaceUp());
    EXPECT_EQ(playCount(QStringLiteral("card_flip")), 2) << "no flip sound for the turn back";

    tapOn(other);
    flipTime();
    EXPECT_TRUE(other->isFaceUp()) << "cards take taps again";
}

TEST_F(MemoryCardsTest, PairsGlowInTableOrderBlinkWithoutTapsAndTheLastAsksForTheRewardTwice)
{
    writeFolder(words);
    MemoryCards *game = start(words);
    const QList<quint32> order = MemoryCards::glows;

    for (int pair = 0; pair < words.size(); ++pair) {
        MemoryCard *picture = card(game, words.at(pair) + QStringLiteral("_picture"));
        MemoryCard *text = card(game, words.at(pair) + QStringLiteral("_word"));
        tapOn(picture);
        flipTime();
        tapOn(text);
        flipTime();
        ASSERT_TRUE(picture->isFaceUp() && text->isFaceUp());
        EXPECT_EQ(MemoryCards::counter, pair + 1);
        const auto *glow = std::get_if<platform::display::GlowFilter>(&picture->filter());
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->color.rgb() & 0xFFFFFF, order.at(pair)) << pair;
        EXPECT_DOUBLE_EQ(glow->blur, 16);
        EXPECT_EQ(playCount(words.at(pair)), 1) << "the word is heard";
        if (pair + 1 < words.size()) {
            // During the blink (three ticks 250 ms apart, each a fade out and in) no card turns.
            MemoryCard *next = card(game, words.at(pair + 1) + QStringLiteral("_picture"));
            // The first tick at 250 ms has passed, so at 300 the picture is partly faded and the
            // tap on next falls inside the blink.
            advance(300);
            tapOn(next);
            EXPECT_LT(picture->alpha(), 1);
            advance(700);
            EXPECT_FALSE(next->isFaceUp());
            advance(1000);  // the word's sound ends too
            EXPECT_DOUBLE_EQ(picture->alpha(), 1);
            tapOn(picture);  // a matched card stays up and ignores taps
            flipTime();
            // A tap that was accepted would have made the picture the first card of a new try.
            EXPECT_EQ(MemoryCards::first_card, nullptr);
            EXPECT_EQ(bravoRequests, 0);
        }
    }
    EXPECT_EQ(bravoRequests, 1) << "at once on the sixth pair";
    // Longer than the 1500 ms of the last word, whose end brings the second request.
    advance(2000);
    EXPECT_EQ(bravoRequests, 2) << "and again when its word has been heard";
    EXPECT_NE(std::get_if<platform::display::GlowFilter>(&card(game, QStringLiteral("dad_word"))->filter()), nullptr);
}

TEST_F(MemoryCardsTest, AWordWithoutPicturesIsLeftOutAndAnUnloadDuringAFlipIsCleanAndIdempotent)
{
    writeFolder(words, {QStringLiteral("jack")});
    MemoryCards *game = start(words);
    EXPECT_TRUE(consoleContains(QStringLiteral("word without its pictures : jack")));
    EXPECT_EQ(game->cards().size(), 10);

    tapOn(game->cards().first());
    advance(100);
    // The guarded pointer turns null if the channel is deleted during unload, so the later check
    // holds for a deleted channel and for a stopped one.
    const QPointer<platform::audio::SoundChannel> song = game->song().song()->currentPlay();
    UnitTypes::UnitTypeBase *page = game->pageObject();
    page->unload();
    page->unload();
    // Lets anything left over from the half-done flip come due after the unload, so an error from
    // it would reach the console check.
    advance(2000);
    pumpEvents();
    EXPECT_EQ(MemoryCards::first_card, nullptr);
    EXPECT_TRUE(!song || !song->isPlaying()) << "no song after the page has gone";
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

// Leaves the first game with one pair found, because counter is static and would still be 1 if the
// second start didn't reset it.
TEST_F(MemoryCardsTest, ANewGameStartsWithNoPairFound)
{
    writeFolder(words);
    MemoryCards *first = start(words);
    tapOn(card(first, QStringLiteral("dad_picture")));
    flipTime();
    tapOn(card(first, QStringLiteral("dad_word")));
    flipTime();
    EXPECT_EQ(MemoryCards::counter, 1);
    first->pageObject()->unload();
    pumpEvents();

    start(words);
    EXPECT_EQ(MemoryCards::counter, 0);
    EXPECT_TRUE(MemoryCards::acceptClick);
    EXPECT_EQ(MemoryCards::first_card, nullptr);
}

} // namespace

namespace {

TEST_F(MemoryCardsTest, WithoutAWrongSoundAMismatchStillTurnsBack)
{
    writeFolder(words);
    // Removed after writeFolder, which writes it, and before start, so the game loads without it.
    QFile::remove(programPath(folder() + QStringLiteral("wrong.wav")));
    MemoryCards *game = start(words);
    MemoryCard *dad = card(game, QStringLiteral("dad_picture"));
    MemoryCard *mum = card(game, QStringLiteral("mum_word"));
    tapOn(dad);
    flipTime();
    tapOn(mum);
    flipTime();
    // Far below the 800 ms set for wrong, so the turn back can't be waiting for that length; it
    // has to start straight after the flip.
    advance(50);
    EXPECT_FALSE(dad->isFaceUp());
    EXPECT_FALSE(mum->isFaceUp());
    EXPECT_TRUE(MemoryCards::acceptClick) << "the game never waits on a sound it cannot play";
}

} // namespace
