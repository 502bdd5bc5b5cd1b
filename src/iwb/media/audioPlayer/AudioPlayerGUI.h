#pragma once

#include "iwb/media/audioPlayer/IAudioPlayerGUI.h"

#include "platform/display/Sprite.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Quad;
class TouchEvent;
} // namespace platform::display

namespace iwb::media::audioPlayer {

// The bar of the audio player: seek bar and handle, the play, pause, stop and tapescript
// buttons, a minimise button and a move handle. Minimised, it gives way to a restore button at
// the edge of its container. It shows the looks the player gives it and reports seek touches;
// it never decides playback itself. Its controls exist once its asset folder has loaded; what
// reaches it before is kept and applied then.
class AudioPlayerGUI : public platform::display::Sprite, public IAudioPlayerGUI
{
    Q_OBJECT
public:
    using ButtonHandler = std::function<void(AudioPlayerButton &button)>;

    static inline const QString AssetFolder = QStringLiteral("assets/audioPlayer");
    // The stage area above the navigation bar; a move handle dropped outside it minimises the bar.
    static constexpr QRectF MoveRectangle{0, 0, 1024, 652};
    static constexpr double MinimizeMs = 600;
    static constexpr double RestoreMs = 1000;
    static constexpr double RestoreButtonSlideMs = 500;

    // Starts loading the bar's folder; `onMediaButton` hears the triggers of the media buttons.
    AudioPlayerGUI(platform::display::Sprite *container, double restoreX, double restoreY,
                   ButtonHandler onMediaButton);
    ~AudioPlayerGUI() override;

    bool isBuilt() const { return _built; }
    // "normal" in place, "minimized" from the start of a minimise to the start of a restore.
    const QString &displayState() const { return _displayState; }

    // IAudioPlayerGUI
    bool visible() const override { return isVisible(); }
    void setVisible(bool visible) override { DisplayObject::setVisible(visible); }
    double seekBarTouchXPercent() const override { return _seekBarTouchXPercent; }
    void setXY(double x, double y) override;
    void initTapescriptXY(double x, double y) override;
    QString state() const override { return _state; }
    void setState(const QString &state) override;
    void disableButtons() override;
    void enableButtons() override;
    bool deactivatedBtns() const override { return _deactivatedBtns; }
    void setAudioPosition(double positionMs, double lengthMs) override;
    platform::display::Button *restore() const override;
    platform::display::Image *tapeScript() const override;
    void handleTapescript() override;
    AudioPlayerButton *tapescriptBtn() const override;
    void loadScriptTexture(const platform::display::Texture &texture) override;
    void reset() override;
    platform::display::DisplayObject &eventSource() override { return *this; }

    AudioPlayerButton *play() const;
    AudioPlayerButton *pause() const;
    AudioPlayerButton *stop() const;
    platform::display::Image *seekBar() const;
    platform::display::Image *seekHandle() const;
    platform::display::Button *minimizeButton() const;
    platform::display::Button *moveButton() const;

    void minimize();
    void restoreBar();

private:
    // One media button's look as `disableButtons` found it.
    struct SavedLook
    {
        bool enabled = false;
        QString upWord;
        QString disabledWord;
    };

    void onAssetsProgress(double ratio);
    void build();
    AudioPlayerButton *makeMediaButton(const QString &name, double x);
    void applyPendingCalls();
    void minimizeTo(const QPointF &returnPosition);
    void onSeekBarTouch(platform::display::TouchEvent &event);
    void onMoveTouch(platform::display::TouchEvent &event);
    void onRestoreTouch(platform::display::TouchEvent &event);
    void slideRestoreButton(double toX, std::function<void()> onComplete);
    void showPanelIfPressed(bool shown);
    std::array<AudioPlayerButton *, 4> mediaButtons() const;

    QPointer<platform::display::Sprite> _container;
    QPointF _restoreSpot;
    ButtonHandler _onMediaButton;
    std::unique_ptr<platform::assets::AssetQueue> _assets;
    bool _built = false;

    QPointer<platform::display::Image> _background;
    QPointer<platform::display::Image> _seekBar;
    QPointer<platform::display::Image> _seekHandle;
    QPointer<AudioPlayerButton> _play;
    QPointer<AudioPlayerButton> _pause;
    QPointer<AudioPlayerButton> _stop;
    QPointer<AudioPlayerButton> _tapescriptBtn;
    QPointer<platform::display::Button> _minimize;
    QPointer<platform::display::Button> _move;
    QPointer<platform::display::Button> _restore;
    QPointer<platform::display::Quad> _moveReference;
    QPointer<platform::display::Image> _tapeScript;

    std::optional<QPointF> _initialPosition;
    std::optional<QPointF> _initialTapescriptAnchor;
    bool _panelShownWhenMinimized = false;
    QPointF _returnPosition;
    QPointF _dragAnchor;
    QString _displayState;

    QString _state;
    bool _stateGiven = false;  // the player has given a look (applied once built)
    double _seekBarTouchXPercent = 0;
    bool _deactivatedBtns = false;
    bool _looksSaved = false;
    std::array<SavedLook, 4> _savedLooks;
    platform::display::Texture _pendingScript;  // a tapescript given before the bar was built
};

} // namespace iwb::media::audioPlayer
