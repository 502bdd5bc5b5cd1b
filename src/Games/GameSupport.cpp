/*
 * Gives the games stateless helpers for taps, glows, sounds and the navigation bar. The one with a
 * flow of its own is playThen, where a single guarded callback serves both the played sound and
 * the one that could not start.
 */
#include "Games/GameSupport.h"

#include "exercises/PageNavigation.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/DisplayObject.h"

#include <QColor>
#include <QPointer>

namespace Games {

using platform::display::TouchPhase;

std::optional<GameSupport::Tap> GameSupport::processTouch(const platform::display::TouchEvent &event,
                                                          const platform::display::DisplayObject *sender)
{
    const platform::display::Touch *touch = event.touch(sender, TouchPhase::Ended);
    if (!touch)
        return std::nullopt;
    // A double tap arrives with tapCount 2 and is passed on as repeated, leaving the caller to
    // decide whether it counts.
    return Tap{*touch, touch->tapCount != 1};
}

void GameSupport::glow(platform::display::DisplayObject *object, quint32 color, double blur, double strength)
{
    if (!object)
        return;
    platform::display::GlowFilter filter;
    // The mask keeps the low 24 bits, so 0xFF00FF00 glows as 0x00FF00.
    filter.color = QColor::fromRgb(color & 0xFFFFFF);
    filter.blur = blur;
    filter.strength = strength;
    object->setFilter(filter);
}

void GameSupport::removeGlow(platform::display::DisplayObject *object)
{
    if (object)
        object->setFilter(std::monostate{});
}

platform::audio::SoundChannel *GameSupport::playThen(const platform::audio::Sound &sound, QObject *owner,
                                                     std::function<bool()> alive, std::function<void()> onEnd,
                                                     double volume)
{
    // The guarded owner pointer and alive are tested when the sound ends, not when it starts, as
    // the game may have closed meanwhile. An empty alive counts as true.
    auto finish = [owner = QPointer<QObject>(owner), alive, onEnd] {
        if (owner && (!alive || alive()) && onEnd)
            onEnd();
    };
    platform::audio::SoundChannel *channel =
        sound.isValid() ? platform::audio::Audio::play(sound, 0, 0, volume) : nullptr;
    if (!channel) {
        // The callback goes through the clock instead of being called here, so callers get their
        // return value before onEnd runs. They must expect nullptr even though onEnd is still to
        // come.
        platform::anim::FrameClock::instance().delayedCall(owner, 0, finish);
        return nullptr;
    }
    QObject::connect(channel, &platform::audio::SoundChannel::completed, owner, finish);
    return channel;
}

void GameSupport::stop(platform::audio::SoundChannel *channel)
{
    if (channel)
        channel->stop();
}

void GameSupport::disableWordlistButton()
{
    exercises::PageNavigation::current().setToolState(exercises::BarTool::Wordlist, exercises::PageNavigation::Disabled);
}

void GameSupport::stopBarAudio()
{
    if (auto *audio = exercises::PageNavigation::current().audioBar())
        audio->stopAudio();
}

} // namespace Games
