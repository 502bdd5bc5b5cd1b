#pragma once

#include "exercises/AudioButton/ExerciseSound.h"
#include "exercises/ExerciseBase.h"
#include "exercises/components/AudioButtons.h"

#include "platform/display/TextRenderer.h"
#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

namespace platform::display {
class Event;
class FrameClip;
class Image;
class TextField;
} // namespace platform::display

namespace exercises::AudioTextBalloon {

// Texts revealed one by one as their sounds play, beside balloon pictures: a tap on a button
// moves the button's balloon into place (unless the balloons are fixed), then plays the button's
// sequence of text sounds, each text appearing as its sound starts. Texts stay until the next tap.
class AudioTextBalloonExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("atb_");
    static inline const QString AtlasName = QStringLiteral("atb_atlas");
    static inline const QString ButtonPrefix = QStringLiteral("atb_button_");
    static inline const QString BalloonPrefix = QStringLiteral("atb_balloon_");
    static inline const QString SoundPrefix = QStringLiteral("atb_sound_");
    static constexpr double BalloonMoveMs = 1000;

    // Which balloon (numbered from 1) moves for a button, and to where.
    struct BalloonMove
    {
        int balloon = 0;
        QPointF target;
    };
    // Texts (numbered from 1) put back on top of the others at presentation, when `on`.
    struct Help
    {
        bool on = false;
        QList<int> texts;
    };

    // The font name has no effect: the texts take the font of setTextsFormat.
    explicit AudioTextBalloonExercise(const QString &font = QStringLiteral("Arial"),
                                      const OptionalNotificationList &list = std::nullopt,
                                      const QString &text = QStringLiteral("Notification"));

    void setTextsFormat(const QString &font, double size, quint32 color = 0x0000FF, bool bold = false,
                        const QString &horizontalAlign = QStringLiteral("center"));
    void setTexts(const QStringList &texts);
    void setTextsXY(const QList<QPointF> &points);
    void setTextsDimensions(const QList<QSizeF> &sizes);
    void setAudioButtonsXY(const QList<QPointF> &points);
    void setAudioButtonsPercent(const QList<double> &factors);
    void setBalloonsXY(const QList<QPointF> &points);
    void setBalloonsPercent(const QList<double> &factors);
    void setBalloonsMovement(const QList<BalloonMove> &moves);
    // Per button, the text numbers (from 1) whose sounds it plays, in playing order.
    void setTextsTurn(const QList<QList<int>> &turns);

    bool uniqueBalloon = false;
    Help helpOn;

    bool isSolved() const { return true; }

    bool offers(Operation operation) const override;
    void presentExercise() override;
    void initTexts();
    void resetAudioButtons() override;

    QList<platform::display::FrameClip *> buttons() const;
    QList<platform::display::Image *> balloons() const;
    QList<platform::display::TextField *> texts() const;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    struct TextRecord
    {
        QPointer<platform::display::TextField> field;
        QString text;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    void buttonTouched(platform::display::FrameClip *button, platform::display::Event &event);
    // Runs step `step` of button `button`'s sequence, unless a later tap has started another.
    void playStep(int button, qsizetype step, quint64 tap);
    void startSequence(int button, quint64 tap);

    platform::display::TextFormat _format;
    QList<TextRecord> _texts;
    components::AudioButtons _buttons;
    QList<components::PlacedItem<platform::display::Image>> _balloons;
    QList<BalloonMove> _moves;
    QList<QList<int>> _turns;
    platform::display::TextureAtlas _atlas;
    AudioButton::ExerciseSound _sound;
    // Counts taps, so that a balloon move or a sound of an earlier tap starts nothing.
    quint64 _tapNumber = 0;
};

} // namespace exercises::AudioTextBalloon
