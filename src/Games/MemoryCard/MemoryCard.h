#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>
#include <QString>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Image;
}

namespace Games::MemoryCard {

// One card of the memory game: a back and a face from the game's atlas, the word it belongs to
// (`kind`) and the word's sound. It is face up while its face lies above its back.
class MemoryCard : public platform::display::Sprite
{
    Q_OBJECT
public:
    MemoryCard(const platform::display::Texture &back, const platform::display::Texture &face,
               const QString &faceName, const platform::audio::Sound &sound);

    // The face's texture name without its last "_" part: "goodMorning_picture" is "goodMorning".
    static QString kindOf(const QString &faceName);

    const QString &kind() const { return _kind; }
    const platform::audio::Sound &sound() const { return _sound; }
    bool isFaceUp() const;
    void showFace();
    void showBack();
    platform::display::Image *imgBack() const { return _imgBack.data(); }
    platform::display::Image *imgFace() const { return _imgFace.data(); }

    // Whether the card still takes taps (a matched card never does again).
    bool isOpen() const { return _open; }
    void close();

    QPointer<platform::audio::SoundChannel> soundChannel;
    QPointer<platform::audio::SoundChannel> flipChannel;
    platform::anim::WorkId blinkTimer = 0;

    // Stops its timer, its tweens and its sounds and frees both images.
    void unload();

private:
    QPointer<platform::display::Image> _imgBack;
    QPointer<platform::display::Image> _imgFace;
    QString _kind;
    platform::audio::Sound _sound;
    bool _open = true;
    bool _unloaded = false;
};

} // namespace Games::MemoryCard
