#include "toolbar/core/ToolbarMain.h"

#include "toolbar/savesystem/core/SaveSystem.h"

#include "platform/console/Console.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/StaticResets.h"

#include <memory>

namespace toolbar::core {

namespace {

using platform::console::Console;
using platform::display::Sprite;

const QString kName = QStringLiteral("ToolbarMain");

std::unique_ptr<ToolbarMain> &singleton()
{
    static std::unique_ptr<ToolbarMain> instance;
    return instance;
}

// The layers above the blocking layer, bottom to top.
struct Layer
{
    QString name;
    bool isToolbar;
};
const QList<Layer> &windowLayers()
{
    static const QList<Layer> layers{
        {QStringLiteral("Toolbar"), true},
        {QStringLiteral("ToolbarAnnotation"), false},
        {QStringLiteral("ToolbarSaveLoad"), false},
        {QStringLiteral("ToolbarRestore"), false},
        {QStringLiteral("TimerGadget"), false},
        {QStringLiteral("ScoreBoardGadget"), false},
        {QStringLiteral("VirtualKeyboardGadget"), false},
    };
    return layers;
}

} // namespace

ToolbarMain &ToolbarMain::instance()
{
    std::unique_ptr<ToolbarMain> &instance = singleton();
    if (!instance)
        instance.reset(new ToolbarMain());
    return *instance;
}

void ToolbarMain::init(const params::ToolbarParams &params)
{
    if (_params) {
        Console::line(kName + QStringLiteral(", already started."));
        return;
    }
    _params = params;
    Sprite *host = params.main();
    if (!host) {
        Console::line(kName + QStringLiteral(", no host: the toolbar is not built."));
        return;
    }
    const bool builtIn = std::holds_alternative<std::shared_ptr<ToolbarAssets>>(params.assets());
    Console::line(kName + (builtIn ? QStringLiteral(", assets from the built-in set.")
                                   : QStringLiteral(", assets from an asset folder.")));
    _main = host;
    checkFonts(params.fonts());
    if (!params.fontName().isEmpty())
        _fontName = params.fontName();

    auto *pageContainer = new Sprite();
    pageContainer->setName(QStringLiteral("ToolBar Page"));
    if (params.pageAboveChildIndex() < 0)
        host->addChild(pageContainer);
    else
        host->addChildAt(pageContainer, params.pageAboveChildIndex());
    _pageContainer = pageContainer;

    Sprite *blocking = addLayer(QStringLiteral("ToolBar Blocking Layer"), false);
    blocking->addChild(new platform::display::Quad(params.appWidth(), params.appHeight(), QColor(0xFFFFFF)));
    blocking->childAt(0)->setAlpha(0.6);
    _blockingLayer = blocking;

    for (const Layer &layer : windowLayers()) {
        Sprite *added = addLayer(layer.name, layer.isToolbar && params.visible());
        if (layer.isToolbar)
            _toolbar = added;
    }

    savesystem::core::SaveSystem::instance().init(params.bookTitle(), params.companyTitle(), host);
}

Sprite *ToolbarMain::addLayer(const QString &name, bool visible)
{
    auto *layer = new Sprite();
    layer->setName(name);
    layer->setVisible(visible);
    _main->addChild(layer);
    _upperLayers.append(layer);
    return layer;
}

void ToolbarMain::checkFonts(const QStringList &fonts) const
{
    for (const QString &font : fonts)
        if (!platform::display::FontRegistry::hasAlias(font))
            Console::line(kName + QStringLiteral(", font not embedded: ") + font);
}

void ToolbarMain::show()
{
    if (_toolbar)
        _toolbar->setVisible(true);
}

QList<Sprite *> ToolbarMain::upperLayers() const
{
    QList<Sprite *> layers;
    for (const QPointer<Sprite> &layer : _upperLayers)
        if (layer)
            layers.append(layer.data());
    return layers;
}

const params::ToolbarParams *ToolbarMain::toolbarParams()
{
    const std::unique_ptr<ToolbarMain> &instance = singleton();
    return instance && instance->_params ? &*instance->_params : nullptr;
}

QString ToolbarMain::fontName()
{
    return instance()._fontName;
}

void ToolbarMain::setFontName(const QString &name)
{
    instance()._fontName = name;
}

void ToolbarMain::resetInstance()
{
    singleton().reset();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("ToolbarMain"), &ToolbarMain::resetInstance);

} // namespace toolbar::core
