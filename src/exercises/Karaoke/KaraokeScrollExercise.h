#pragma once

#include "exercises/ExerciseBase.h"
#include "exercises/Karaoke/KaraokeText.h"
#include "exercises/Karaoke/MainAudio.h"

#include <QPointer>

namespace components {
class MyScrollPane;
}
namespace platform::display {
class TouchEvent;
}

namespace exercises::Karaoke {

// The karaoke of lines for content taller than the page: everything it shows sits in a scroll
// pane, and while the main audio is in use the pane scrolls by itself to the position of each
// scroll group during that group's windows. Lines light and play as in the plain karaoke.
class KaraokeScrollExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("karaoke_");
    static inline const QString ConsoleName = QStringLiteral("Karaoke Scroll Exercise");
    static constexpr double ScrollMs = 1000;

    // The page made the pane, placed it and put it on the page; the exercise owns it from now on
    // and never adds it anywhere itself. The font name changes nothing.
    KaraokeScrollExercise(const QString &fontName, ::components::MyScrollPane *scrollPane,
                          const OptionalNotificationList &list = std::nullopt,
                          const QString &text = QStringLiteral("Notification"));
    ~KaraokeScrollExercise() override;

    // Content goes into the pane, never onto the exercise itself.
    platform::display::DisplayObject *addChild(platform::display::DisplayObject *child);
    platform::display::DisplayObject *addChildAt(platform::display::DisplayObject *child, int index);

    // The text may carry the text field's HTML markup.
    void setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                         const QString &fontName = QStringLiteral("Arial"), double fontSize = 14, quint32 color = 0,
                         bool bold = false, const QString &hAlign = QStringLiteral("center"),
                         const QString &vAlign = QStringLiteral("center"));
    void setAfterFormat(const QString &fontName, double size, quint32 color = KaraokeAfterFormat::DefaultColor,
                        bool bold = true, bool italic = false, const QString &hAlign = QStringLiteral("left"),
                        const QString &vAlign = QStringLiteral("center"));
    void setKaraokeTimes(const KaraokeTimes &times);
    // Per scroll group, its windows; matched by index with the positions.
    void setScrollTimes(const KaraokeTimes &times);
    // Per scroll group, the pane's vertical scroll position to show; group 0's is the resting one.
    void setScrollYs(const QList<double> &positions);

    void presentExercise() override;
    void highlightTxt();
    // Stops the tapped sound and gives every line its own colour; taps stay as they are.
    void resetAudioButtons() override;
    bool offers(Operation operation) const override;

    KaraokeTexts txtKaraokeArray;
    QPointer<::components::MyScrollPane> _scrollPane;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void textTouched(platform::display::TouchEvent &event);
    void setTextsListening(bool listening);
    void scrollTo(double y);
    void scrollToRest();

    KaraokeAfterFormat _afterFormat;
    KaraokeTimes _times;
    KaraokeTimes _scrollTimes;
    QList<double> _scrollYs;
    MainAudio _mainAudio;
    bool _idlePrepared = false;
    bool _scrollLock = false;
    double _lastWindowTarget = Unset;
};

} // namespace exercises::Karaoke
