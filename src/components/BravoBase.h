#pragma once

#include "components/BravoClip.h"
#include "components/BravoNavigation.h"
#include "components/BravoTimeline.h"
#include "Utilities/Unloadable.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

namespace platform::display {
class TouchEvent;
}

namespace components {

class BravoConverter;

// The reward a page shows when it is finished correctly: a white sheet over the page area with a
// one-shot animation and a spoken praise. Each page object makes one, hidden, and frees it with
// itself. Asked to show, it stops the audio bar, makes the navigation bar dead, waits, then
// shows; it ends at the praise's end or at a tap on the sheet, and the navigation bar comes alive
// again. One wait or show at a time: a request while one runs is ignored.
//
// The praise is picked at construction (the same one every time this page shows it). The
// animation is converted off the main thread; until it is ready, or when it cannot be, the
// reward shows the sheet alone and still plays the praise. A praise that cannot be played leaves
// the reward shown until a tap.
//
// The clip is built on placeholder frames: the rendered frames (about 60 MB) are rendered off the
// main thread when a show is asked for, well within the wait, and let go when the reward ends,
// so an open page holds none of them.
class BravoBase : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    enum class State { Idle, Waiting, Shown, Freed };

    static inline const QString DisplayName = QStringLiteral("components.Bravo.BravoBase");
    static inline const QString BuiltInAnimation = QStringLiteral(":/components/bravo/bravo.json.gz");
    static inline const QString SoundFolder = QStringLiteral("assets/bravo/sounds/");
    static constexpr double PageWidth = 1024;
    static constexpr double PageHeight = 582;
    static constexpr int DefaultDelayMs = 2000;

    // Plays the built-in animation.
    explicit BravoBase(BravoNavigation navigation = {}, platform::display::DisplayObject *parent = nullptr);
    // Plays `zippedAnimation` (a gzip-compressed animation document) instead.
    BravoBase(BravoNavigation navigation, const QByteArray &zippedAnimation,
              platform::display::DisplayObject *parent = nullptr);
    ~BravoBase() override;

    void setNavigation(BravoNavigation navigation) { _navigation = std::move(navigation); }

    // Stops a playing audio bar, makes the navigation bar dead and shows the reward after
    // `delayMs`. Ignored unless the reward is idle.
    void showBravo(int delayMs = DefaultDelayMs);
    // Starts the praise from its start and puts the animation on its first frame.
    void initBravo();
    // Ends a wait or a show: hides the reward, silences the praise, makes the navigation live.
    void hideBravo();
    // Cancels a wait, silences the praise, frees the sheet, the clip and the frames, and takes the
    // reward off its page. The navigation bar is left as it is. Safe to call twice.
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }
    void dispose() override;

    State state() const { return _state; }
    // The animation clip, once converted.
    BravoClip *clip() const { return _bravoAnim; }
    bool isConverting() const;
    // True while the clip shows the rendered frames, not their placeholders.
    bool holdsRenderedFrames() const { return !_renderedFrames.isEmpty(); }
    const platform::audio::Sound &sound() const { return _sound; }
    platform::audio::SoundChannel *soundChannel() const { return _soundChannel; }

protected:
    // The praise names; the random pick at construction empties the list.
    QStringList soundFilenames{QStringLiteral("bravo1"), QStringLiteral("bravo2"), QStringLiteral("bravo3"),
                               QStringLiteral("bravo4"), QStringLiteral("bravo5"), QStringLiteral("bravo6")};

private:
    void pickSound();
    void onConverted(const BravoTimeline &timeline);
    void onFramesRendered(const BravoTimeline &timeline);
    void letFramesGo();
    void onError(const QString &message);
    void playAll();
    void bravoTouched(platform::display::TouchEvent &event);
    void stopPraise();
    void setNavigationActive(bool active) const;
    void releaseResources();

    BravoNavigation _navigation;
    State _state = State::Idle;
    QPointer<platform::display::Quad> _bg;
    platform::audio::Sound _sound;
    QPointer<platform::audio::SoundChannel> _soundChannel;
    QMetaObject::Connection _praiseCompletion;
    platform::anim::WorkId _timer = 0;
    QByteArray _zippedAnimation;
    BravoConverter *_converter = nullptr;       // a child of ours
    BravoConverter *_frameRenderer = nullptr;   // a child of ours
    bool _conversionFailed = false;
    BravoTimeline _timeline;                    // the placeholders
    BravoTimeline _renderedFrames;
    QPointer<BravoClip> _bravoAnim;
};

} // namespace components
