#pragma once

#include "exercises/AudioButton/ExerciseSound.h"
#include "exercises/ExerciseBase.h"
#include "exercises/components/AudioButtons.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>

namespace platform::display {
class Event;
class FrameClip;
}

namespace exercises::AudioButton {

// Buttons that each play their own sound, showing their second face while it plays. One of the
// exercise's sounds plays at a time, and a tap silences the page's main audio. It lies alone on a
// page with a picture of its own, or over another exercise's picture without any.
class AudioButtonExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("ab_");
    static inline const QString SharedFolder = QStringLiteral("AudioButtons");
    static inline const QString AtlasName = QStringLiteral("AudioButtons");
    static inline const QString ButtonPrefix = QStringLiteral("ab_button_");
    static inline const QString SoundPrefix = QStringLiteral("ab_sound_");

    explicit AudioButtonExercise(const OptionalNotificationList &list = std::nullopt,
                                 const QString &text = QStringLiteral("Notification"));

    // One button per point, in index order; the factors follow in the same order.
    void setAudioButtonsXY(const QList<QPointF> &points);
    void setAudioButtonsPercent(const QList<double> &factors);

    // Nothing to solve: the exercise takes no part in checking.
    bool isSolved() const { return true; }

    bool offers(Operation operation) const override;
    void presentExercise() override;
    void resetAudioButtons() override;

    // The button clips in index order, once presented.
    QList<platform::display::FrameClip *> buttons() const;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void buttonTouched(platform::display::FrameClip *button, platform::display::Event &event);

    components::AudioButtons _buttons;
    platform::display::TextureAtlas _atlas;
    ExerciseSound _sound;
};

} // namespace exercises::AudioButton
