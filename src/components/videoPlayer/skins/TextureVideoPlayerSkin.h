#pragma once

#include "platform/display/Image.h"
#include "Utilities/Scale9Image.h"
#include "components/videoPlayer/skins/button/IconButton.h"
#include "components/videoPlayer/skins/button/MediaSlider.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>

#include <functional>

namespace components::videoPlayer::texture {
class VideoControl;
}

namespace components::videoPlayer::skins {

// The texture player's control bar under its video: play-pause, stop, a seek and a volume
// slider, and, when given, the caption line with its toggle and an exit button. It drives the
// video control it is given and paints itself in the skin colour of the description.
class TextureVideoPlayerSkin : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    static inline const QSizeF FIRST_PLAY_ICON{18, 18};
    static inline const QSizeF FIRST_SMALL_ICON{16, 16};
    static inline const QSizeF ICON{20, 20};

    explicit TextureVideoPlayerSkin(texture::VideoControl *control, quint32 backgroundColor = 0xFFFFFF);
    ~TextureVideoPlayerSkin() override;

    // Takes the caption line and adds it, centred over the bar, with its toggle.
    void setSubtitlesTextField(subtitles::SubtitleTextField *field);
    void addExitButton(double x, double y, Action action);

    // The bar's width: its background's.
    double barWidth() const;

    void playAction();
    void stopAction();
    void captionAction();

    // Stops the video, frees every control, the atlas and the bar itself. Safe to call twice.
    void unload();

    quint32 backgroundColor() const { return _backgroundColor; }
    Utilities::Scale9Image *background() const { return _background.data(); }
    button::IconButton *playPauseButton() const { return _playPause.data(); }
    button::IconButton *stopButton() const { return _stop.data(); }
    button::IconButton *captionsToggle() const { return _captionsToggle.data(); }
    button::MediaSlider *seekSlider() const { return _seek.data(); }
    button::MediaSlider *volumeSlider() const { return _volume.data(); }
    platform::display::Button *exitButton() const { return _exit.data(); }
    subtitles::SubtitleTextField *captionField() const { return _captions.data(); }

private:
    QPointer<texture::VideoControl> _control;
    quint32 _backgroundColor;
    platform::display::TextureAtlas _atlas;
    QPointer<Utilities::Scale9Image> _background;
    QPointer<button::IconButton> _playPause;
    QPointer<button::IconButton> _stop;
    QPointer<button::MediaSlider> _seek;
    QPointer<button::MediaSlider> _volume;
    QPointer<button::IconButton> _captionsToggle;
    QPointer<subtitles::SubtitleTextField> _captions;
    QPointer<platform::display::Button> _exit;
    bool _unloaded = false;
};

} // namespace components::videoPlayer::skins
