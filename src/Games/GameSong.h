#pragma once

#include "Games/AudioButtonOnOff.h"
#include "Games/BackgroundSong.h"

#include <QPointer>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Sprite;
}

namespace Games {

// The owner's side of a game's background song: the song "song" of the game's folder, started
// once the folder has loaded, and its on/off button made from "audio_off" and "audio_on".
class GameSong
{
public:
    // Starts the song when the queue holds it; true when it plays.
    bool start(const platform::assets::AssetQueue &assets);
    // The button at (x, y) on `owner`, for a song that plays; a folder without both looks
    // writes a console line and shows none, so the game still opens.
    void addButton(const platform::assets::AssetQueue &assets, platform::display::Sprite *owner, double x, double y,
                   const QString &ownerName);
    bool exists() const { return static_cast<bool>(_song); }
    BackgroundSong *song() const { return _song.get(); }
    AudioButtonOnOff *button() const { return _button.data(); }
    // Stops the song and frees the button; safe to call twice.
    void unload();

private:
    std::shared_ptr<BackgroundSong> _song;
    QPointer<AudioButtonOnOff> _button;
};

} // namespace Games
