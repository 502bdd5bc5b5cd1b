#pragma once

#include "exercises/ExerciseBase.h"
#include "exercises/Karaoke/KaraokeText.h"
#include "exercises/Karaoke/MainAudio.h"

namespace platform::display {
class TouchEvent;
}

namespace exercises::Karaoke {

// The lines of a song, chant or dialogue over a page picture, tied to the page's main audio:
// while that audio is in use each line takes the highlight colour during its windows; while it is
// stopped a tap on a line plays the line's own sound with the line lit. Nothing to answer or check.
class KaraokeExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("karaoke_");
    static inline const QString ConsoleName = QStringLiteral("Karaoke Exercise");

    // The font name changes nothing; pages pass it all the same.
    explicit KaraokeExercise(const QString &fontName = {}, const OptionalNotificationList &list = std::nullopt,
                             const QString &text = QStringLiteral("Notification"));
    ~KaraokeExercise() override;

    void setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                         const QString &fontName = QStringLiteral("Arial"), double fontSize = 14, quint32 color = 0,
                         bool bold = false, const QString &hAlign = QStringLiteral("center"),
                         const QString &vAlign = QStringLiteral("center"));
    void setAfterFormat(const QString &fontName, double size, quint32 color = KaraokeAfterFormat::DefaultColor,
                        bool bold = true, bool italic = false, const QString &hAlign = QStringLiteral("left"),
                        const QString &vAlign = QStringLiteral("center"));
    void setKaraokeTimes(const KaraokeTimes &times);

    const KaraokeAfterFormat &afterFormat() const { return _afterFormat; }
    const KaraokeTimes &karaokeTimes() const { return _times; }

    void presentExercise() override;
    // The per-frame check: lights by the main audio while it is in use, makes the texts tappable
    // on the first idle frame.
    void highlightTxt();
    void resetAudioButtons() override;
    bool offers(Operation operation) const override;

    // One record per `setKaraokeTexts` call, in call order; the index is the text's number.
    KaraokeTexts txtKaraokeArray;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void textTouched(platform::display::TouchEvent &event);
    bool textsListen() const;
    void setTextsListening(bool listening);

    KaraokeAfterFormat _afterFormat;
    KaraokeTimes _times;
    MainAudio _mainAudio;
};

} // namespace exercises::Karaoke
