#pragma once

#include "exercises/AudioButton/ExerciseSound.h"
#include "exercises/ExerciseBase.h"
#include "exercises/Karaoke/KaraokeText.h"
#include "exercises/Karaoke/MainAudio.h"
#include "exercises/Karaoke/TimeDuration.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

namespace platform::display {
class Event;
class Image;
}

namespace exercises::AudioText {

// A listening picture: texts printed over it and click areas over parts of it. While the page's
// main audio is stopped, a tap on an area plays its sound and colours the texts linked to it;
// while the main audio plays or is paused the texts light by their time windows as karaoke
// texts do, and the areas take no taps.
class AudioTextExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("at_");
    static inline const QString SharedFolder = QStringLiteral("AudioTexts");
    static inline const QString AtlasName = QStringLiteral("AudioTexts");
    static inline const QString ClickTexture = QStringLiteral("at_click_0");
    static inline const QString ClickPrefix = QStringLiteral("at_click_");
    static inline const QString SoundPrefix = QStringLiteral("at_sound_");

    explicit AudioTextExercise(const OptionalNotificationList &list = std::nullopt,
                               const QString &text = QStringLiteral("Notification"));
    ~AudioTextExercise() override;

    void setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                         const QString &font = QStringLiteral("Arial"), double fontSize = 14, quint32 color = 0x000000,
                         bool bold = false, const QString &hAlign = QStringLiteral("center"),
                         const QString &vAlign = QStringLiteral("center"));
    void setAfterFormat(const QString &font, double size, quint32 color = Karaoke::KaraokeAfterFormat::DefaultColor,
                        bool bold = true, bool italic = false, const QString &hAlign = QStringLiteral("left"),
                        const QString &vAlign = QStringLiteral("center"));
    // A window that can never hold a position is reported and kept.
    void setKaraokeTimes(const Karaoke::KaraokeTimes &times);
    // One click area per point, then their sizes and their linked texts (numbered from 1), in order.
    void setClickAreasXY(const QList<QPointF> &points);
    void setClickAreasDimensions(const QList<QSizeF> &sizes);
    void connectClickAreasWithTexts(const QList<QList<int>> &texts);

    // Draws the click areas opaque; otherwise they are invisible and still take taps.
    bool helpOn = false;

    bool isSolved() const { return true; }

    bool offers(Operation operation) const override;
    void presentExercise() override;
    void resetAudioButtons() override;
    // The per-frame check: lights the texts by the main audio while it is in use, and lets the
    // click areas take taps only while it is stopped.
    void highlightTxt();

    const Karaoke::KaraokeTexts &texts() const { return _texts; }
    quint32 highlightColor() const { return _afterFormat.color; }
    QList<platform::display::Image *> clickAreas() const;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    struct ClickArea
    {
        QPointer<platform::display::Image> image;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        QList<int> texts;
    };

    void areaTouched(platform::display::Image *area, platform::display::Event &event);
    void setAreasAnswering(bool answering);
    void colorTexts(const QList<int> &numbers, bool highlighted);

    Karaoke::KaraokeTexts _texts;
    Karaoke::KaraokeAfterFormat _afterFormat;
    Karaoke::KaraokeTimes _karaokeTimes;
    QList<ClickArea> _clickAreas;
    platform::display::TextureAtlas _atlas;
    Karaoke::MainAudio _player;
    AudioButton::ExerciseSound _sound;
    // Whether the areas take taps; it changes on the first frame after the main audio changes.
    bool _areasAnswer = true;
};

} // namespace exercises::AudioText
