#pragma once

#include "exercises/ExerciseBase.h"
#include "exercises/FlashcardsExercise/FlashcardParams.h"

#include <QList>
#include <QPointer>

namespace exercises::FlashcardsExercise {

class AudioTagButton;
class Flashcard;
class FlashcardSelection;

// A page of picture cards: a tap spins one card into the middle of the page over a white veil,
// with a button for each of its sounds and a back button that spins it home again. It loads its
// folders, the card pictures among them, only once it is on the stage. Nothing is scored.
class FlashcardsExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("flashcards_");
    static inline const QString SharedFolder = QStringLiteral("Flashcards");
    static inline const QString AudioButtonTexture = QStringLiteral("audio_button");
    static inline const QString BackButtonTexture = QStringLiteral("back_button");
    static constexpr double CentreX = 512;
    static constexpr double CentreY = 291;
    static constexpr double TurnMs = 1000;
    static constexpr double VeilMs = 500;

    explicit FlashcardsExercise(const OptionalNotificationList &list = std::nullopt, const QString &text = {});
    ~FlashcardsExercise() override;

    // Called before the exercise is put on the stage.
    void addFlashcard(const FlashcardParams &card);

    // It offers none of the bar's answer operations.
    bool offers(Operation operation) const override;

    QList<Flashcard *> cards() const;
    FlashcardSelection *selection() const;
    platform::display::Sprite *cardsSprite() const { return _cardsSprite.data(); }

    void presentExercise() override;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void onAddedToStage(platform::display::Event &event);
    void listenToCards(bool listening);
    void cardClicked(platform::display::Event &event);
    void cardOpened(Flashcard *card);
    void veilShown(Flashcard *card);
    void soundClicked(platform::display::Event &event);
    void backClicked(platform::display::Event &event);
    void stopSound();

    QList<FlashcardParams> _params;
    QList<QPointer<Flashcard>> _cards;
    QPointer<platform::display::Sprite> _cardsSprite;
    QPointer<FlashcardSelection> _selection;
    bool _loadStarted = false;
};

} // namespace exercises::FlashcardsExercise
