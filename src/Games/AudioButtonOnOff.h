#pragma once

#include "components/WordSearch/MyButton.h"

#include <memory>

namespace Games {

class BackgroundSong;

// The toggle beside a background song: "audio_on" while the song is heard, "audio_off" while it
// is silenced. Switching on starts the song again from its beginning. The button and its owner
// share the song's current play, so the button always stops the play that is heard.
class AudioButtonOnOff : public components::WordSearch::MyButton
{
    Q_OBJECT
public:
    // `audioOff` is the look while held and while the song is off; `audioOn` the look while it is on.
    AudioButtonOnOff(std::shared_ptr<BackgroundSong> song, Texture audioOff, const QString &text, Texture audioOn,
                     bool isAudioPlaying = true);
    ~AudioButtonOnOff() override;

    bool isAudioPlaying() const { return _isAudioPlaying; }
    // Stops the song and frees the button with both its textures. Safe to call twice.
    void unload();

private:
    void onTouch(platform::display::TouchEvent &event);

    std::shared_ptr<BackgroundSong> _song;
    bool _isAudioPlaying;
    bool _unloaded = false;
};

} // namespace Games
