/*
 * Builds the layer shown over the page while one card is open, and keeps its parts for the next
 * card. The veil goes in first and stays, while the back and sound buttons join the display list
 * only in showButtons and leave it in reset. Sound buttons taken off stay in _soundButtons, so a
 * later card reuses them with new text and positions. A card passes through holdCard, then
 * showButtons, then reset and releaseCard.
 */
#include "exercises/FlashcardsExercise/FlashcardSelection.h"

#include "exercises/FlashcardsExercise/AudioTagButton.h"
#include "exercises/FlashcardsExercise/Flashcard.h"
#include "screens/Screen.h"

#include "Utilities/Dispose.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"

namespace exercises::FlashcardsExercise {

namespace EventType = platform::display::EventType;

// onBack is moved because a single button takes it, while onSound is kept as a member, since
// showButtons makes sound buttons later and each needs it. With a null back texture no back button
// exists, so later uses check the pointer.
FlashcardSelection::FlashcardSelection(const platform::display::Texture &audioButton,
                                       const platform::display::Texture &backButton, Handler onSound, Handler onBack)
    : _audioButton(audioButton), _onSound(std::move(onSound))
{
    setName(QStringLiteral("flashcardSelection"));
    _veil = new platform::display::Quad(screens::Screen::PageWidth, screens::Screen::PageHeight, Qt::white);
    _veil->setAlpha(0);
    addChild(_veil);
    if (!backButton.isNull()) {
        _backButton = new platform::display::Button(backButton);
        _backButton->setName(QStringLiteral("back_button"));
        _backButton->setXY(BackX, BackY);
        _backButton->addEventListener(EventType::Triggered, this, std::move(onBack), this);
    }
}

QList<double> FlashcardSelection::soundButtonYs(int count)
{
    // From one to three buttons the column grows downwards from 300; beyond, upwards, and the
    // sixth goes below with a shorter step.
    static const QList<QList<double>> rows{
        {300},
        {300, 370},
        {300, 370, 440},
        {230, 300, 370, 440},
        {160, 230, 300, 370, 440},
        {160, 230, 300, 370, 440, 490},
    };
    // No sounds gives an empty column, and counts above MaxSounds use the last row: 2 picks index
    // 1, {300, 370}, while 8 is cut to 6 and picks index 5.
    if (count < 1)
        return {};
    return rows.at(std::min(count, MaxSounds) - 1);
}

QList<AudioTagButton *> FlashcardSelection::allSoundButtons() const
{
    QList<AudioTagButton *> result;
    // Slots whose button has been destroyed are skipped, so a position in the result can differ
    // from the slot number.
    for (const QPointer<AudioTagButton> &button : _soundButtons)
        if (button)
            result.append(button.data());
    return result;
}

QList<AudioTagButton *> FlashcardSelection::shownSoundButtons() const
{
    QList<AudioTagButton *> result;
    for (AudioTagButton *button : allSoundButtons())
        if (button->parentSprite() == this)
            result.append(button);
    return result;
}

void FlashcardSelection::reset()
{
    if (_veil)
        _veil->setAlpha(0);
    if (_backButton && _backButton->parentSprite() == this)
        removeChild(_backButton);
    // Buttons are only detached here, not freed, and lose their glow so that it does not reappear
    // with the next card.
    for (AudioTagButton *button : allSoundButtons()) {
        button->disposeButtonFilter();
        if (button->parentSprite() == this)
            removeChild(button);
    }
}

void FlashcardSelection::holdCard(Flashcard *card)
{
    _card = card;
    // With the veil at index 0 the card goes to 1, above the veil and below the buttons that
    // showButtons adds afterwards.
    addChildAt(card, _veil ? childIndex(_veil) + 1 : numChildren());
}

void FlashcardSelection::showButtons(const QStringList &sounds)
{
    if (_backButton)
        addChild(_backButton);
    const QList<double> ys = soundButtonYs(static_cast<int>(sounds.size()));
    // The loop runs over the heights, not the sounds, so sounds beyond the sixth get no button.
    for (qsizetype i = 0; i < ys.size(); ++i) {
        if (i >= _soundButtons.size() || !_soundButtons.at(i)) {
            auto *button = new AudioTagButton(_audioButton);
            if (button->button())
                button->button()->addEventListener(EventType::Triggered, this, _onSound, this);
            if (i >= _soundButtons.size())
                _soundButtons.append(button);
            else
                _soundButtons[i] = button;
        }
        AudioTagButton *button = _soundButtons.at(i);
        button->setText(sounds.at(i));
        button->setXY(SoundButtonX, ys.at(i));
        addChild(button);
    }
}

void FlashcardSelection::removeGlows()
{
    for (AudioTagButton *button : allSoundButtons())
        button->disposeButtonFilter();
}

void FlashcardSelection::unload()
{
    // reset detaches the buttons, so disposing of this sprite no longer reaches them as children;
    // each one is therefore released by itself before the sprite goes.
    reset();
    for (AudioTagButton *button : allSoundButtons())
        button->unload();
    _soundButtons.clear();
    Utilities::Dispose::button(_backButton);
    Utilities::Dispose::sprite(this);
}

} // namespace exercises::FlashcardsExercise
