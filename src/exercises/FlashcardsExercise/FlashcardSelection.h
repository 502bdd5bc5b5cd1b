#pragma once

#include "platform/display/Button.h"
#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include "exercises/FlashcardsExercise/Flashcard.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>


namespace exercises::FlashcardsExercise {

class AudioTagButton;

// The layer over the page while one card is open: a white veil, the card, a back button and one
// sound button per sound of the card. Sound buttons are made when first needed and reused.
class FlashcardSelection : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Handler = std::function<void(platform::display::Event &)>;

    static constexpr int MaxSounds = 6;
    static constexpr double VeilAlpha = 0.8;
    static constexpr double BackX = 880;
    static constexpr double BackY = 6;
    static constexpr double SoundButtonX = 45;

    FlashcardSelection(const platform::display::Texture &audioButton, const platform::display::Texture &backButton,
                       Handler onSound, Handler onBack);

    // The heights of the sound buttons, top to bottom, for a card with `count` sounds.
    static QList<double> soundButtonYs(int count);

    platform::display::Quad *veil() const { return _veil.data(); }
    platform::display::Button *backButton() const { return _backButton.data(); }
    // The sound buttons shown now, in order.
    QList<AudioTagButton *> shownSoundButtons() const;
    QList<AudioTagButton *> allSoundButtons() const;
    Flashcard *card() const { return _card.data(); }

    // Veil clear, no back or sound buttons.
    void reset();
    // Takes the card in, above the veil.
    void holdCard(Flashcard *card);
    // Leaves the card with its caller.
    void releaseCard() { _card = nullptr; }
    void showButtons(const QStringList &sounds);
    void removeGlows();
    // Frees the veil, the card it shows, the back button and every sound button, shown or not.
    void unload();

private:
    QPointer<platform::display::Quad> _veil;
    QPointer<platform::display::Button> _backButton;
    QList<QPointer<AudioTagButton>> _soundButtons;
    QPointer<Flashcard> _card;
    platform::display::Texture _audioButton;
    Handler _onSound;
};

} // namespace exercises::FlashcardsExercise
