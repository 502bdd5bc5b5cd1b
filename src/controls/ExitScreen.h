#pragma once

#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TouchEvent;
}

namespace controls {

// The question whether to quit, over the whole stage. Opening it silences the program; "yes"
// ends the program, "no" frees the screen and leaves everything else as it is.
class ExitScreen : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("controls.ExitScreen");
    static inline const QPointF YesCentre{280, 420};
    static inline const QPointF NoCentre{740, 420};

    // Stops the navigation bar's audio bar the way its stop button does, so it does not go on
    // showing a sound that no longer plays. Set by the navigation bar while it lives.
    static inline std::function<void()> stopAudioBar;
    static void resetStatics();

    explicit ExitScreen(platform::display::DisplayObject *parent = nullptr);
    ~ExitScreen() override;

    // Frees the backdrop, the buttons, the screen itself (deleted later) and the atlas. Safe to
    // call twice.
    void unload();

    bool isBuilt() const { return _built; }
    platform::display::Image *background() const { return _background; }
    platform::display::FrameClip *yes() const { return _yes; }
    platform::display::FrameClip *no() const { return _no; }
    const platform::display::TextureAtlas &atlas() const { return _atlas; }

private:
    void onAssetsProgress(double ratio);
    void build();
    platform::display::FrameClip *makeButton(const QString &framePrefix, const QPointF &centre);
    void showHoverLook(platform::display::FrameClip *button, platform::display::TouchEvent &event);
    void onYesTouch(platform::display::TouchEvent &event);
    void onNoTouch(platform::display::TouchEvent &event);

    std::unique_ptr<platform::assets::AssetQueue> _assets;
    platform::display::TextureAtlas _atlas;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::FrameClip> _yes;
    QPointer<platform::display::FrameClip> _no;
    bool _built = false;
    bool _unloaded = false;
};

} // namespace controls
