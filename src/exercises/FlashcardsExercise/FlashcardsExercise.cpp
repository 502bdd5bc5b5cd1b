/*
 * Runs a page of picture cards on which at most one card is open at a time. Reaching the stage
 * starts the loading, and presentExercise then builds the cards and, above them, the hidden
 * selection layer. A tap starts a chain of tween callbacks: cardClicked spins the card to the
 * centre, cardOpened hands it to the selection and fades the veil in, and veilShown brings the
 * buttons. backClicked undoes this and gives the card back to _cardsSprite. Card listeners are off
 * from the tap until the way back, which keeps a second card from opening.
 */
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/FlashcardsExercise/AudioTagButton.h"
#include "exercises/FlashcardsExercise/Flashcard.h"
#include "exercises/FlashcardsExercise/FlashcardSelection.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <cmath>
#include <numbers>

namespace exercises::FlashcardsExercise {

namespace {
using platform::anim::FrameClock;
using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// Rotation is in radians, so 4π is two full turns; being whole turns, they end at the angle the
// card started from.
constexpr double TwoTurns = 4 * std::numbers::pi;
} // namespace

FlashcardsExercise::FlashcardsExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    _filesPrefix = FilesPrefix;
    addEventListener(EventType::AddedToStage, this, &FlashcardsExercise::onAddedToStage);
}

FlashcardsExercise::~FlashcardsExercise() = default;

// The picture queue is filled once from _params, so a card that comes after loading began is
// logged and dropped.
void FlashcardsExercise::addFlashcard(const FlashcardParams &card)
{
    if (_loadStarted) {
        Console::line(name() + QStringLiteral(", card added after loading began : ") + QString::number(card.id));
        return;
    }
    _params.append(card);
}

bool FlashcardsExercise::offers(Operation) const
{
    return false;
}

FlashcardSelection *FlashcardsExercise::selection() const
{
    return _selection.data();
}

QList<Flashcard *> FlashcardsExercise::cards() const
{
    QList<Flashcard *> result;
    for (const QPointer<Flashcard> &card : _cards)
        if (card)
            result.append(card.data());
    return result;
}

void FlashcardsExercise::onAddedToStage(platform::display::Event &)
{
    // The listener removes itself and _loadStarted is set, so being put on the stage again does
    // not load a second time.
    removeEventListener(EventType::AddedToStage, this, &FlashcardsExercise::onAddedToStage);
    if (_loadStarted || isUnloaded())
        return;
    _loadStarted = true;
    // The pictures are queued before loadAssets is called. A card with id 12 queues 12.png in the
    // images folder, and presentExercise later looks for its texture under the name "12".
    for (const FlashcardParams &card : _params)
        assets().enqueueFile(Utilities::Tools::appFilePath(Flashcard::ImagesFolder + QLatin1Char('/') +
                                                           QString::number(card.id) + QStringLiteral(".png")));
    loadAssets(SharedFolder);
}

void FlashcardsExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    addBackground();
    for (platform::display::Image *picture : {rubrik(), backgroundImage()}) {
        if (!picture)
            continue;
        // Position and size lose their fractions, so x = 10.7 becomes 10; trunc cuts towards zero,
        // so -10.7 becomes -10.
        picture->setXY(std::trunc(picture->x()), std::trunc(picture->y()));
        picture->setWidth(std::trunc(picture->width()));
        picture->setHeight(std::trunc(picture->height()));
    }
    presentExercise();
}

void FlashcardsExercise::presentExercise()
{
    if (isUnloaded())
        return;
    // The cards get a sprite of their own, so cardClicked can reorder them without touching the
    // rubric, the background or the selection.
    _cardsSprite = new platform::display::Sprite();
    _cardsSprite->setName(QStringLiteral("flashcards"));
    addChild(_cardsSprite);
    // A missing button texture is only logged; the exercise is still built.
    for (const QString &texture : {AudioButtonTexture, BackButtonTexture})
        if (!assets().hasTexture(texture))
            Console::line(name() + QStringLiteral(", texture not found : ") + texture);
    _selection = new FlashcardSelection(
        assets().texture(AudioButtonTexture), assets().texture(BackButtonTexture),
        [this](platform::display::Event &event) { soundClicked(event); },
        [this](platform::display::Event &event) { backClicked(event); });
    for (const FlashcardParams &params : _params) {
        const QString textureName = QString::number(params.id);
        if (!assets().hasTexture(textureName)) {
            // A card without its picture could not be seen or tapped: it is left out.
            Console::line(name() + QStringLiteral(", card picture not found : ") + textureName);
            continue;
        }
        auto *card = new Flashcard(params);
        card->showPicture(assets().texture(textureName));
        _cardsSprite->addChild(card);
        // The display list holds the card, while _cards keeps a guarded pointer that turns null if
        // the card is destroyed; cards() skips such entries.
        _cards.append(card);
    }
    listenToCards(true);
    // Added after _cardsSprite, the selection lies above every card. It stays invisible until
    // cardOpened.
    addChild(_selection);
    _selection->reset();
    _selection->setVisible(false);
    ExerciseBase::presentExercise();
}

// Switches all cards together, including one that is still turning home. The hand cursor follows
// the listener, so it shows only while a tap can open a card.
void FlashcardsExercise::listenToCards(bool listening)
{
    for (Flashcard *card : cards()) {
        if (listening)
            card->addEventListener(EventType::Touch, this, &FlashcardsExercise::cardClicked);
        else
            card->removeEventListener(EventType::Touch, this, &FlashcardsExercise::cardClicked);
        card->setUseHandCursor(listening);
    }
}

void FlashcardsExercise::cardClicked(platform::display::Event &event)
{
    auto *card = qobject_cast<Flashcard *>(event.currentTarget());
    const auto *touch = dynamic_cast<TouchEvent *>(&event);
    // Only the end of a touch on this card counts; the other phases of the same touch also arrive
    // here and are ignored.
    if (!card || !touch || !touch->touch(card, TouchPhase::Ended) || isUnloaded() || !_cardsSprite)
        return;
    Console::line(name() + QStringLiteral(", Card Clicked : ") + card->image());
    // Listening stops before the turn begins and returns in backClicked.
    listenToCards(false);
    // The tapped card changes places with the topmost one, so it spins above the others.
    if (_cardsSprite->numChildren() > 0)
        _cardsSprite->swapChildren(card, _cardsSprite->childAt(_cardsSprite->numChildren() - 1));
    // A card still turning home is taken from where it stands.
    FrameClock::instance().killTweensOf(card);
    // Whole turns are dropped so the angle does not build up over repeated openings. fmod keeps
    // the sign: -4π leaves zero, and -3π leaves -π.
    card->setRotation(std::fmod(card->rotation(), 2 * std::numbers::pi));
    // The tween ends a second later, when the card may be gone; the guarded pointer lets the
    // callback notice that.
    const QPointer<Flashcard> opened = card;
    platform::anim::TweenOptions options;
    options.onComplete = [this, opened] {
        if (opened && !isUnloaded())
            cardOpened(opened);
    };
    FrameClock::instance().tween(card, TurnMs,
                                 {{"scale", 1.0}, {"x", CentreX}, {"y", CentreY},
                                  {"rotation", card->rotation() + TwoTurns}},
                                 options);
}

// Second stage, once the card has reached the centre. The rotation is set to exactly 0, from which
// backClicked later turns it back, and holdCard moves the card from _cardsSprite to the selection.
void FlashcardsExercise::cardOpened(Flashcard *card)
{
    if (!_selection)
        return;
    card->setRotation(0);
    _selection->setVisible(true);
    _selection->holdCard(card);
    const QPointer<Flashcard> opened = card;
    platform::anim::TweenOptions options;
    options.onComplete = [this, opened] {
        if (opened && !isUnloaded())
            veilShown(opened);
    };
    if (_selection->veil())
        FrameClock::instance().tween(_selection->veil(), VeilMs, {{"alpha", FlashcardSelection::VeilAlpha}},
                                     options);
    else
        veilShown(card);
}

// The buttons appear only if the selection still holds this card, since releaseCard may have
// cleared it while the veil was fading. The back button comes with them, so no back tap can arrive
// during the turn or the fade.
void FlashcardsExercise::veilShown(Flashcard *card)
{
    if (_selection && _selection->card() == card)
        _selection->showButtons(card->sounds());
}

// Clears the glows itself instead of waiting for the completed signal, so the buttons go dark even
// when the sound is cut short.
void FlashcardsExercise::stopSound()
{
    if (soundChannel)
        soundChannel->stop();
    soundChannel = nullptr;
    if (_selection)
        _selection->removeGlows();
}

void FlashcardsExercise::soundClicked(platform::display::Event &event)
{
    auto *button = qobject_cast<platform::display::Button *>(event.currentTarget());
    if (!button || isUnloaded())
        return;
    // The running sound stops before the new one is looked up, so a tap on a button whose sound is
    // missing still silences the previous one.
    stopSound();
    // The name of the inner button serves as the key of its sound in the assets.
    const QString soundName = button->name();
    if (!assets().hasSound(soundName))
        return;
    // The event carries the inner button, but the glow belongs to the AudioTagButton around it, so
    // the shown tags are searched for the one that contains it.
    AudioTagButton *tag = nullptr;
    for (AudioTagButton *candidate : _selection->shownSoundButtons())
        if (candidate->button() == button)
            tag = candidate;
    soundChannel = platform::audio::Audio::play(assets().sound(soundName));
    // Without a channel no completed signal would come to end the glow, so none is started.
    if (!soundChannel)
        return;
    if (tag)
        tag->glow();
    const QPointer<AudioTagButton> glowing = tag;
    connect(soundChannel, &platform::audio::SoundChannel::completed, this, [glowing] {
        if (glowing)
            glowing->disposeButtonFilter();
    });
}

void FlashcardsExercise::backClicked(platform::display::Event &)
{
    if (isUnloaded() || !_selection || !_cardsSprite)
        return;
    // The card is read before releaseCard clears the pointer. reset takes off only the buttons, so
    // the card is still in the selection until addChild below moves it.
    Flashcard *card = _selection->card();
    _selection->reset();
    _selection->setVisible(false);
    _selection->releaseCard();
    if (card) {
        _cardsSprite->addChild(card);
        platform::anim::TweenOptions options;
        // The spin runs the other way, from 0 to -4π, while the card returns to its initial place
        // and scale.
        FrameClock::instance().tween(card, TurnMs,
                                     {{"scale", card->initScale()}, {"x", card->initX()}, {"y", card->initY()},
                                      {"rotation", card->rotation() - TwoTurns}},
                                     options);
    }
    stopSound();
    // Cards listen again while this one is still on its way home; cardClicked therefore ends a
    // running tween before starting its own.
    listenToCards(true);
}

void FlashcardsExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] {
        // An open card is freed here too, since _cards still lists it while the selection holds
        // it. Its tween is ended first, so no frame moves a card that is being disposed of.
        for (Flashcard *card : cards()) {
            FrameClock::instance().killTweensOf(card);
            Utilities::Dispose::sprite(card);
        }
        _cards.clear();
    });
    steps.run([this] { Utilities::Dispose::sprite(_cardsSprite); });
    steps.run([this] {
        if (_selection) {
            // The veil's fade is ended before the veil is freed, for the same reason as the cards'
            // tweens.
            if (_selection->veil())
                FrameClock::instance().killTweensOf(_selection->veil());
            _selection->unload();
        }
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::FlashcardsExercise
