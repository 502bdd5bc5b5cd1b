#pragma once

#include "platform/display/Image.h"
#include "Games/GameSong.h"
#include "Games/GameSupport.h"
#include "Games/MemoryCard/MemoryCard.h"
#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace Games::MemoryCard {

// The memory game: a grid of face-down cards, a picture card and a word card for each word key.
// Two turned cards of one word stay up, glow, blink and say the word; two others turn back after
// the "wrong" sound. Finding every pair asks for the page's reward. Its object folder holds the
// atlas "memory_cards" (the back "card_back", key + "_picture", key + "_word"), the picture
// "background", and the sounds "wrong", "card_flip" and one named as each key.
class MemoryCards : public exercises::ExerciseBase
{
    Q_OBJECT
public:
    static constexpr double FlipHalfMs = 300;
    static constexpr double BlinkPeriodMs = 250;
    static constexpr int BlinkTicks = 3;
    static constexpr double BlinkFadeMs = 200;
    static constexpr double GlowBlur = 16;
    static inline const QList<quint32> GlowColours{0xFF0000, 0x000000, 0x0000FF, 0xF841D3, 0xC569FA, 0xFFA507};

    explicit MemoryCards(const QStringList &words, double horizontalPadding = 60, double verticalPadding = 10,
                         double cardsLeft = 250, double cardsTop = 30);

    // The game offers none of the navigation bar's answer operations.
    bool offers(Operation operation) const override;

    double horizontalPadding() const { return _horizontalPadding; }
    void setHorizontalPadding(double value) { _horizontalPadding = value; }
    double verticalPadding() const { return _verticalPadding; }
    void setVerticalPadding(double value) { _verticalPadding = value; }
    double cardsLeft() const { return _cardsLeft; }
    void setCardsLeft(double value) { _cardsLeft = value; }
    double cardsTop() const { return _cardsTop; }
    void setCardsTop(double value) { _cardsTop = value; }

    int rows() const { return _rows; }
    int columns() const { return _columns; }
    double cardWidth() const { return _cardWidth; }
    double cardHeight() const { return _cardHeight; }
    const QList<QPointer<MemoryCard>> &cards() const { return _cards; }
    const GameSong &song() const { return _song; }

    // True when the two held cards are of one word and are two cards; both then stop taking taps.
    static bool checkForParity();

    // Shared by the game and its cards: one memory game exists at a time.
    static platform::display::TextureAtlas atlas;
    static platform::audio::Sound wrongSound;
    static platform::audio::Sound cardFlipSound;
    static int numCards;
    static int counter;
    static QList<quint32> glows;
    static QPointer<MemoryCard> first_card;
    static QPointer<MemoryCard> second_card;
    static bool acceptClick;
    static void resetStatics();

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void layoutCards();
    void onCardTouch(platform::display::TouchEvent &event);
    void turn(MemoryCard *card);
    void flip(MemoryCard *card, std::function<void()> onDone);
    void onSecondCardUp();
    void blink(MemoryCard *first, MemoryCard *second);
    void fade(MemoryCard *card, double alpha, std::function<void()> onDone = {});
    void releasePair();
    void testForEnd();

    QStringList _words;
    double _horizontalPadding;
    double _verticalPadding;
    double _cardsLeft;
    double _cardsTop;
    int _rows = 0;
    int _columns = 0;
    double _cardWidth = 0;
    double _cardHeight = 0;
    QList<QPointer<MemoryCard>> _cards;
    QPointer<platform::display::Image> _background;
    // Measures the cards; never shown.
    std::unique_ptr<platform::display::Image> _back;
    GameSong _song;
};

} // namespace Games::MemoryCard
