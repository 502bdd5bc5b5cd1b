#pragma once

#include "components/videoPlayer/VideoPlayer.h"
#include "iwb/media/videoPlayer/chapters/ChapterPlayback.h"

#include "components/videoPlayer/skins/SkinBase.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"
#include "iwb/media/videoPlayer/chapters/ChapterPictureButton.h"

#include "platform/display/Texture.h"

#include <QPointer>

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/video/VideoBackend.h"
#include "platform/video/VideoImage.h"

namespace iwb::media::videoPlayer::chapters {
class ChapterManager;
}

namespace components::videoPlayer {


// Plays a video in a layer on top of the stage, over everything else: a background, the video
// with the controls of the skin's companion movie, captions from the timed-text file beside the
// video (made from the SRT file when missing), an exit picture and two chapter buttons.
class ProgressiveVideoPlayer : public VideoPlayer, private iwb::media::videoPlayer::chapters::ChapterPlayback
{
    Q_OBJECT
public:
    // Where the pictures of the exit and chapter buttons lie, "exit.png", "PrevButton0001.png" …
    static inline const QString PICTURE_FOLDER = QStringLiteral("assets/videoPlayer/pictures/");
    // Background of the video area, whatever the video's size.
    static constexpr double BACKGROUND_WIDTH = 1024;
    static constexpr double BACKGROUND_HEIGHT = 582;

    ProgressiveVideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                           std::unique_ptr<platform::video::VideoBackend> backend, Callback onExitButton = {},
                           Callback onVideoComplete = {}, Callback onVideoClick = {}, bool unloadVideoExercise = true,
                           QObject *parent = nullptr);
    ~ProgressiveVideoPlayer() override;

    // Builds the layer and starts loading the video; false when there is no stage to show it on.
    bool start();

    // Hides and frees everything, gives an ordinary video's navigation bar back, clears
    // `videoPlayer` of `Application` and ends with the base steps. Later calls do nothing.
    void unload() override;

    // The companion movie of a skin movie: "a/Skin.xml" has "a/Skin_FLV.xml".
    static QString companionSkinPath(const QString &skinURL);

    platform::video::VideoBackend *backend() const { return _backend.get(); }
    platform::display::Sprite *layer() const { return _layer.data(); }
    platform::video::VideoImage *videoDisplay() const { return _display.data(); }
    skins::SkinBase *skin() const { return _skin.data(); }
    subtitles::SubtitleTextField *captions() const { return _captions.data(); }
    platform::display::Sprite *exitPicture() const { return _exit.data(); }
    iwb::media::videoPlayer::chapters::ChapterPictureButton *previousButton() const { return _previous.data(); }
    iwb::media::videoPlayer::chapters::ChapterPictureButton *nextButton() const { return _next.data(); }

private:
    // ChapterPlayback
    double playheadTime() const override;
    void seekSeconds(double seconds) override;

    void joinDisplay();
    void addSkin(platform::display::Sprite &component);
    void addCaptions();
    void addExitPicture();
    void addChapterButtons();
    void onReady();
    void onStateChanged();
    void onEnded();
    platform::display::Texture picture(const QString &name) const;

    std::unique_ptr<platform::video::VideoBackend> _backend;
    QPointer<platform::display::Sprite> _layer;
    QPointer<platform::display::Quad> _background;
    QPointer<platform::display::Sprite> _component;
    QPointer<platform::video::VideoImage> _display;
    QPointer<skins::SkinBase> _skin;
    QPointer<skins::SkinClip> _skinMovie;
    QPointer<subtitles::SubtitleTextField> _captions;
    QPointer<platform::display::Sprite> _exit;
    QPointer<iwb::media::videoPlayer::chapters::ChapterPictureButton> _previous;
    QPointer<iwb::media::videoPlayer::chapters::ChapterPictureButton> _next;
    std::unique_ptr<iwb::media::videoPlayer::chapters::ChapterManager> _chapters;
    int _clipWidth = 0;
    bool _completed = false;
    bool _unloaded = false;
};

} // namespace components::videoPlayer
