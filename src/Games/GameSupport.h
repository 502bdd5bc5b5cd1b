#pragma once

#include "platform/audio/Sound.h"
#include "platform/display/TouchEvent.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class DisplayObject;
}

namespace Games {

// What the four classroom games share: reading a tap, marking with a glow, playing a sound that
// moves the game on when it ends, and reaching the navigation bar.
class GameSupport
{
public:
    GameSupport() = delete;

    struct Tap
    {
        platform::display::Touch touch;
        bool repeated = false;  // a tap count other than 1
    };
    // The touch on `sender` when it has ended, and whether it was a repeated tap; otherwise none.
    static std::optional<Tap> processTouch(const platform::display::TouchEvent &event,
                                           const platform::display::DisplayObject *sender);

    // An outer glow of one colour, or none.
    static void glow(platform::display::DisplayObject *object, quint32 color, double blur, double strength = 1);
    static void removeGlow(platform::display::DisplayObject *object);

    // Plays the sound and calls `onEnd` when it has played to its end. A sound that cannot be
    // played ends on the next frame, so a game never waits for ever on a missing file. Nothing is
    // called once `owner` is gone or after `alive` turns false.
    static platform::audio::SoundChannel *playThen(const platform::audio::Sound &sound, QObject *owner,
                                                   std::function<bool()> alive, std::function<void()> onEnd,
                                                   double volume = 1);
    static void stop(platform::audio::SoundChannel *channel);

    // Sets the navigation bar's word-list button to "disabled", which no game uses.
    static void disableWordlistButton();
    // Stops the page's own sound in the navigation bar before a game speaks.
    static void stopBarAudio();
};

} // namespace Games
