#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>

#include <functional>

namespace controls {

// The modal progress indicator of every screen level: a progress picture over a half-transparent
// white page, its frame chosen by the level's loaded fraction. When loading is complete it runs
// the level's completion and frees itself, whether it is shown or hidden.
class Loader : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("controls.Loader");
    static inline const QString FramePrefix = QStringLiteral("progress_");
    static constexpr int FrameCount = 11;
    static constexpr double PageWidth = 1024;
    static constexpr double PageHeight = 582;
    // The frame shown for a fraction; -1 when loading is complete.
    static int frameFor(double ratio);
    // Frames "progress_00" to "progress_10", drawn in code; each loader builds its own copy.
    static platform::display::TextureAtlas buildAtlas();

    explicit Loader(std::function<void()> onComplete, platform::display::DisplayObject *parent = nullptr);
    ~Loader() override;

    // `ratio` is the loaded fraction from 0 to 1; at 1 or more the completion runs once, then the
    // loader unloads.
    void setPercent(double ratio);
    // Forgets the completion and frees the picture, the atlas, the page and the loader; safe to
    // call twice.
    void unload() override;

    platform::display::FrameClip *loader() const { return _loader; }
    platform::display::Quad *bg() const { return _bg; }
    const platform::display::TextureAtlas &atlas() const { return _atlas; }

private:
    platform::display::TextureAtlas _atlas;
    QPointer<platform::display::FrameClip> _loader;
    QPointer<platform::display::Quad> _bg;
    std::function<void()> _onComplete;
    bool _unloaded = false;
};

} // namespace controls
