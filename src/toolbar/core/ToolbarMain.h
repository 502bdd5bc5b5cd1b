#pragma once

#include "toolbar/params/ToolbarParams.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

namespace platform::display {
class Sprite;
}

namespace toolbar::core {

// The single entry point of the annotation toolbar: `init` lays its layers into the host once,
// the page layer (the drawings of the screen shown) at the given index and the blocking layer,
// tool bar, windows, restore button and gadgets on top; `show` brings the tool bar up.
// Interim: the layers are empty sprites named after what they will hold, and the save system is
// started.
class ToolbarMain
{
public:
    static ToolbarMain &instance();

    // Called once; a second call changes nothing.
    void init(const params::ToolbarParams &params);
    // Makes the tool bar visible; nothing before `init`.
    void show();

    bool isBuilt() const { return static_cast<bool>(_toolbar); }
    platform::display::Sprite *main() const { return _main.data(); }
    // The layer that holds the toolbar page of the screen shown.
    platform::display::Sprite *pageContainer() const { return _pageContainer.data(); }
    platform::display::Sprite *blockingLayer() const { return _blockingLayer.data(); }
    platform::display::Sprite *toolbar() const { return _toolbar.data(); }
    // Every layer added on top of the host, bottom to top, the blocking layer first.
    QList<platform::display::Sprite *> upperLayers() const;

    static const params::ToolbarParams *toolbarParams();
    static QString fontName();
    static void setFontName(const QString &name);

    // Test-only: a fresh facade on the next `instance`.
    static void resetInstance();

private:
    ToolbarMain() = default;
    platform::display::Sprite *addLayer(const QString &name, bool visible);
    void checkFonts(const QStringList &fonts) const;

    std::optional<params::ToolbarParams> _params;
    QString _fontName = QStringLiteral("ToolbarFont");
    QPointer<platform::display::Sprite> _main;
    QPointer<platform::display::Sprite> _pageContainer;
    QPointer<platform::display::Sprite> _blockingLayer;
    QPointer<platform::display::Sprite> _toolbar;
    QList<QPointer<platform::display::Sprite>> _upperLayers;
};

} // namespace toolbar::core
