/*
 * Runs a pair-matching card game whose turns hang on the static acceptClick, first_card and
 * second_card. addToStage fetches the atlas and sounds, layoutCards deals the shuffled grid, and a
 * tap then goes from onCardTouch through turn and flip, reaching onSecondCardUp once two cards are
 * up. acceptClick is false while a turn is moving and opens again after the first card's flip,
 * after the wrong sound, or at the last blink of a found pair. Much of the work runs in tween,
 * timer and sound callbacks, so cards are held there by QPointer, since one may be gone by then.
 */
#include "Games/MemoryCard/MemoryCards.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/StaticResets.h"

#include <cmath>

namespace Games::MemoryCard {

using platform::anim::FrameClock;
using platform::console::Console;
using platform::display::Image;

platform::display::TextureAtlas MemoryCards::atlas;
platform::audio::Sound MemoryCards::wrongSound;
platform::audio::Sound MemoryCards::cardFlipSound;
int MemoryCards::numCards = 0;
int MemoryCards::counter = 0;
QList<quint32> MemoryCards::glows = MemoryCards::GlowColours;
QPointer<MemoryCard> MemoryCards::first_card;
QPointer<MemoryCard> MemoryCards::second_card;
bool MemoryCards::acceptClick = false;

namespace {
const QString AtlasName = QStringLiteral("memory_cards");
const QString BackName = QStringLiteral("card_back");
const platform::runtime::StaticReset registeredReset(QStringLiteral("MemoryCards"), &MemoryCards::resetStatics);
} // namespace

// Puts the class-wide state back to its starting values, with the colours in their unshuffled
// order. A static added to the class needs a line here too, or it would keep its value through a
// reset.
void MemoryCards::resetStatics()
{
    atlas = {};
    wrongSound = {};
    cardFlipSound = {};
    numCards = 0;
    counter = 0;
    glows = GlowColours;
    first_card = nullptr;
    second_card = nullptr;
    acceptClick = false;
}

MemoryCards::MemoryCards(const QStringList &words, double horizontalPadding, double verticalPadding,
                         double cardsLeft, double cardsTop)
    : ExerciseBase(staticMetaObject),
      _words(words),
      _horizontalPadding(horizontalPadding),
      _verticalPadding(verticalPadding),
      _cardsLeft(cardsLeft),
      _cardsTop(cardsTop)
{
    // glows is static and shuffled in place, so a new game reorders what the last one left, not
    // GlowColours itself.
    Utilities::Tools::shuffleArray(glows, 100);
    loadAssets();
}

bool MemoryCards::offers(Operation) const
{
    return false;
}

void MemoryCards::addToStage()
{
    GameSupport::disableWordlistButton();
    // Must be set before layoutCards, which takes the card back and both faces of each pair from
    // it.
    atlas = assets().atlas(AtlasName);
    if (atlas.isNull())
        Console::line(name() + QStringLiteral(", atlas not found : ") + AtlasName);
    if (!_song.start(assets()))
        Console::line(name() + QStringLiteral(", sound not found : song"));
    wrongSound = assets().sound(QStringLiteral("wrong"));
    cardFlipSound = assets().sound(QStringLiteral("card_flip"));
    if (assets().hasTexture(QStringLiteral("background"))) {
        auto *background = new Image(assets().texture(QStringLiteral("background")));
        background->setXY((PageWidth - background->width()) / 2, (PageHeight - background->height()) / 2);
        addChild(background);
        _background = background;
    }
    // The counter outlives a single game; left alone, it would add the pairs of an earlier game to
    // this one and upset testForEnd.
    counter = 0;
    layoutCards();
    _song.addButton(assets(), this, 60, 70, name());
    presentExercise();
}

void MemoryCards::layoutCards()
{
    first_card = nullptr;
    second_card = nullptr;
    const platform::display::Texture back = atlas.texture(BackName);
    if (back.isNull())
        Console::line(name() + QStringLiteral(", texture not found : ") + BackName);
    _back = std::make_unique<Image>(back);
    _cardWidth = back.width();
    _cardHeight = back.height();

    QList<MemoryCard *> made;
    for (const QString &word : std::as_const(_words)) {
        const QString picture = word + QStringLiteral("_picture");
        const QString text = word + QStringLiteral("_word");
        // A word without both faces leaves its pair out: half a pair could never be matched.
        if (!atlas.contains(picture) || !atlas.contains(text)) {
            Console::line(name() + QStringLiteral(", word without its pictures : ") + word);
            continue;
        }
        if (!assets().hasSound(word))
            Console::line(name() + QStringLiteral(", sound not found : ") + word);
        const platform::audio::Sound sound = assets().sound(word);
        // Both cards of a pair carry the same sound, so it does not matter which of them is turned
        // first. A word listed twice deals four cards.
        made.append(new MemoryCard(back, atlas.texture(picture), picture, sound));
        made.append(new MemoryCard(back, atlas.texture(text), text, sound));
    }
    // Counts the cards really made, not the words: six words of which one lacks a face give 10
    // cards, and testForEnd then expects 5 pairs.
    numCards = static_cast<int>(made.size());
    Utilities::Tools::shuffleArray(made, 100);

    // Picks a grid close to square. 16 cards have a whole root and give 4 by 4; 10 cards have root
    // 3.16, so 3 rows and (10 + 2) / 3 = 4 columns, the last row holding two cards. Zero cards are
    // taken out first, because _rows would be 0 and the division below would fail.
    const double root = std::sqrt(static_cast<double>(numCards));
    if (numCards == 0) {
        _rows = _columns = 0;
    } else if (root == std::floor(root)) {
        _rows = _columns = static_cast<int>(root);
    } else {
        _rows = static_cast<int>(std::floor(root));
        // Rounded up so that a count the rows do not divide still lays every card.
        _columns = (numCards + _rows - 1) / _rows;
    }
    for (int index = 0; index < made.size(); ++index) {
        MemoryCard *card = made.at(index);
        // Fills row by row: with 4 columns, index 9 lands in row 2, column 1, both counted from 0.
        const int row = index / _columns;
        const int column = index % _columns;
        card->setXY(_cardsLeft + (_cardWidth + _horizontalPadding) * column,
                    _cardsTop + (_cardHeight + _verticalPadding) * row);
        // The flip narrows the card onto the line 72 points from its left edge.
        card->setPivotX(72);
        card->addEventListener(platform::display::EventType::Touch, this, &MemoryCards::onCardTouch);
        addChild(card);
        _cards.append(card);
    }
    // Opened last, when every card is placed and the pair pointers are empty.
    acceptClick = true;
}

void MemoryCards::onCardTouch(platform::display::TouchEvent &event)
{
    for (const QPointer<MemoryCard> &card : std::as_const(_cards)) {
        if (card && GameSupport::processTouch(event, card)) {
            turn(card);
            return;
        }
    }
}

// Takes one tap on a card. It is ignored while a turn is moving, after unloading, and on a card of
// a found pair, which checkForParity has closed.
void MemoryCards::turn(MemoryCard *card)
{
    if (!acceptClick || !card->isOpen() || isUnloaded())
        return;
    acceptClick = false;
    bool isFirst = false;
    if (!first_card) {
        first_card = card;
        // Kept in a local and captured by value, so the callback knows which step it belongs to
        // whatever first_card holds by then.
        isFirst = true;
    } else if (first_card == card) {
        // A second tap on the card already up is no move: the card stays up and input, closed a
        // few lines above, has to be opened again by hand.
        acceptClick = true;
        return;
    } else {
        second_card = card;
    }
    card->flipChannel = platform::audio::Audio::play(cardFlipSound);
    flip(card, [this, isFirst] {
        if (isFirst)
            acceptClick = true;
        else
            onSecondCardUp();
    });
}

// Turns a card in two tweens of FlipHalfMs each, 600 ms in all: narrow to nothing, swap the
// picture, widen again. onDone runs after the second half, and not at all if the card has gone or
// the game is unloaded.
void MemoryCards::flip(MemoryCard *card, std::function<void()> onDone)
{
    // Read before the first tween starts; at its end the card's width is 0 and could no longer
    // tell how far to widen.
    const double width = card->width();
    const QPointer<MemoryCard> guarded(card);
    platform::anim::TweenOptions narrow;
    narrow.onComplete = [this, guarded, width, onDone] {
        if (!guarded)
            return;
        // The picture changes while the card has no width, so the swap itself is not seen.
        guarded->showFace();
        platform::anim::TweenOptions widen;
        widen.onComplete = [this, onDone] {
            if (!isUnloaded())
                onDone();
        };
        FrameClock::instance().tween(guarded, FlipHalfMs, {{"width", width}}, widen);
    };
    FrameClock::instance().tween(card, FlipHalfMs, {{"width", 0.0}}, narrow);
}

// Not a plain query: a match also closes both cards, and turn refuses a card that is not open.
bool MemoryCards::checkForParity()
{
    if (!first_card || !second_card || first_card == second_card)
        return false;
    if (first_card->kind() != second_card->kind())
        return false;
    first_card->close();
    second_card->close();
    return true;
}

void MemoryCards::onSecondCardUp()
{
    MemoryCard *first = first_card;
    MemoryCard *second = second_card;
    if (!first || !second)
        return;
    if (checkForParity()) {
        // Each found pair takes the next colour and the list wraps round: with six colours, the
        // pair found when counter is 7 gets index 1. The lower bound of 1 keeps the remainder from
        // dividing by zero on an empty list, where value() gives 0.
        const quint32 colour = glows.value(counter % std::max<qsizetype>(1, glows.size()));
        GameSupport::glow(first, colour, GlowBlur);
        GameSupport::glow(second, colour, GlowBlur);
        blink(first, second);
        first->soundChannel = GameSupport::playThen(first->sound(), this, [this] { return !isUnloaded(); },
                                                    [this] { testForEnd(); });
        ++counter;
        testForEnd();
        return;
    }
    // The cards may be destroyed while the sound plays, so the callback holds guarded pointers and
    // tests each one by itself.
    const QPointer<MemoryCard> one(first);
    const QPointer<MemoryCard> two(second);
    second->soundChannel = GameSupport::playThen(wrongSound, this, [this] { return !isUnloaded(); },
                                                 [one, two] {
                                                     if (one)
                                                         one->showBack();
                                                     if (two)
                                                         two->showBack();
                                                     // Input opens only after both pointers are empty;
                                                     // otherwise the next tap would be taken as another
                                                     // second card.
                                                     first_card = nullptr;
                                                     second_card = nullptr;
                                                     acceptClick = true;
                                                 });
}

// Blinks a found pair once per tick. A fade takes 200 ms and ticks come 250 ms apart, so the next
// tick falls about 50 ms into the fade back in and replaces it.
void MemoryCards::blink(MemoryCard *first, MemoryCard *second)
{
    const QPointer<MemoryCard> one(first);
    const QPointer<MemoryCard> two(second);
    first->blinkTimer = FrameClock::instance().repeat(first, BlinkPeriodMs, BlinkTicks, [this, one, two](int tick) {
        if (!one || !two)
            return;
        const bool last = tick == BlinkTicks;
        fade(two, 0);
        // Only this fade carries the follow-up, which brings both cards back; giving one to each
        // card would run it twice a tick.
        fade(one, 0, [this, one, two, last] {
            fade(one, 1);
            fade(two, 1);
            // Input opens when the last fade-out ends, while the pair is still fading in. That
            // does no harm to the turn, as both cards are closed to taps.
            if (last)
                releasePair();
        });
    });
}

void MemoryCards::fade(MemoryCard *card, double alpha, std::function<void()> onDone)
{
    if (!card)
        return;
    auto &clock = FrameClock::instance();
    // A new fade replaces one still running; the card's other work (its blink timer) goes on.
    clock.killTweensOf(card);
    platform::anim::TweenOptions options;
    options.onComplete = [this, onDone] {
        if (onDone && !isUnloaded())
            onDone();
    };
    clock.tween(card, BlinkFadeMs, {{"alpha", alpha}}, options);
}

void MemoryCards::releasePair()
{
    first_card = nullptr;
    second_card = nullptr;
    acceptClick = true;
}

// Two cards make a pair, so 10 cards end at a counter of 5. The test for numCards keeps an empty
// board, where 0 equals 0, from earning the reward.
void MemoryCards::testForEnd()
{
    if (numCards > 0 && counter == numCards / 2)
        Utilities::Tools::playBravo();
}

// Frees the game's own parts before the base class frees its share. The cards go before the atlas
// their faces were taken from, and the static pair is cleared so that the next game does not start
// with a card of this one.
void MemoryCards::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _song.unload(); });
    steps.run([this] { Utilities::Dispose::image(_background); });
    steps.run([this] { _back.reset(); });
    steps.run([this] {
        for (const QPointer<MemoryCard> &card : std::as_const(_cards)) {
            if (card)
                card->unload();
        }
        _cards.clear();
    });
    steps.run([] { atlas.release(); });
    steps.run([] {
        first_card = nullptr;
        second_card = nullptr;
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace Games::MemoryCard
