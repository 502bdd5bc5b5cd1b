#pragma once

#include "Utilities/TapGuard.h"
#include "Utilities/UnloadStep.h"
#include "Utilities/Unloadable.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <QList>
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
class Loader;
}

namespace screens {

// The one lifecycle of every screen of the tree, and of the pages and exercises that open inside
// them: a screen loads its asset folder through its own queue behind a progress loader, builds
// itself once when the folder has loaded (never after an unload), fades its buttons in one per
// step, takes taps through one double-tap guard, and unloads once, step by step - the screen
// it holds first, then what it made, then its queue, loader and cover - ending, whatever a step
// did, with its removal and deferred deletion. Each screen says only what is its own.
class Screen : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    // The page area below the top bar, which every screen covers.
    static constexpr double PageWidth = 1024;
    static constexpr double PageHeight = 582;
    // Buttons come in one per step, each fading in over the fade time.
    static constexpr double FadeStepMs = 150;
    static constexpr double FadeMs = 300;
    static constexpr double HoverScale = 1.05;
    static constexpr quint32 InactiveTint = 0x666666;
    static constexpr quint32 CoverColor = 0xFFFFFF;

    ~Screen() override;

    // Idempotent, and safe after a step failed: see the class comment.
    void unload() final;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    // The white cover over the screen's own pictures, while what lies above it is replaced.
    // None on screens that have no cover.
    QPointer<platform::display::Quad> bgShape;

    // True once the folder has loaded and the build step has run.
    bool isBuilt() const { return _built; }
    bool isUnloaded() const { return _unloaded; }

protected:
    // `displayName` names the screen in its console lines, the failed unload's among them.
    explicit Screen(const QString &displayName);

    // The build step: runs once, when the folder has loaded, unless the screen was unloaded. A
    // screen that loads no folder builds in its constructor and needs none.
    virtual void addToStage() {}
    // Runs once the build step has returned, unless the screen was unloaded in it.
    virtual void buildStepReturned() {}
    // Frees the screen this one holds, its child in the tree. Its failure is its own: it writes
    // its own line, and this screen's unload goes on without one.
    virtual void unloadChild() {}
    // Frees what the screen made itself (pictures, buttons, windows), as guarded steps. The queue,
    // the loader, the cover and the screen itself are the base's to free, after these.
    virtual void unloadOwnParts(Utilities::UnloadSteps &steps) { Q_UNUSED(steps); }

    // Loading. The loader is added on top; the cover beneath it, both before the folder loads.
    void addLoader(bool visible);
    void addCover(bool visible);
    // Queues `folder` (relative to the program folder) and starts loading; the progress goes to
    // the loader, whose completion runs the build step.
    void loadFolder(const QString &folder);
    platform::assets::AssetQueue &assets() const { return *_assets; }
    controls::Loader *loader() const;
    // The loader, once the build has taken what it needs; a repeat of its own release is harmless.
    void unloadLoader();
    // Adds `child` beneath the cover, or beneath the loader when there is no cover, above the
    // screen's other children.
    void addBeneathCover(platform::display::DisplayObject *child);

    // Buttons. Fades `objects` in, one every step from the first step on, each from where its
    // alpha stands to 1 over the fade time; the places (from 1) in `tinted` take the inactive tint
    // as their fade starts, and `onStart` hears of each one then. `onDone` runs after the last
    // step, or at once when there is nothing to fade. The work belongs to the screen.
    using FadeStart = std::function<void(platform::display::DisplayObject &)>;
    void fadeIn(const QList<QPointer<platform::display::DisplayObject>> &objects, const QList<int> &tinted,
                std::function<void()> onDone, FadeStart onStart = {});
    // Enlarges `button` to HoverScale times `restScale` while a touch or the pointer is over it,
    // a touch that has just ended over it included, and puts it back when none is.
    // Lets the navigation bar's buttons listen again, or stops them while the screen builds.
    static void switchNaviBarListeners(bool active);
    static void followPointer(const platform::display::TouchEvent &event, platform::display::DisplayObject &button,
                              double restScale = 1);
    // True for a touch that ended on `button` and that the double-tap guard lets through.
    bool acceptsTap(const platform::display::TouchEvent &event, const platform::display::DisplayObject &button);

private:
    void build();

    std::unique_ptr<platform::assets::AssetQueue> _assets;
    QPointer<controls::Loader> _loader;
    Utilities::TapGuard _tapGuard;
    bool _built = false;
    bool _unloaded = false;
};

} // namespace screens
