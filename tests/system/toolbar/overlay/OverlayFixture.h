#pragma once

#include "ToolbarAssets.h"
#include "harness/AppTest.h"
#include "platform/display/RenderLayer.h"
#include "platform/display/Sprite.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/overlay/Overlay.h"
#include "toolbar/overlay/OverlayCanvas.h"
#include "toolbar/overlay/OverlayGadgets.h"
#include "toolbar/params/ToolbarParams.h"

#include <QImage>

// The real toolbar over a host laid out as the root display class lays it (main container, video
// layer, navigation bar, top layer), so that the screen's overlay lies where it does in the program:
// its layers start 70 points below the top of the stage.
class OverlayFixture : public harness::AppTest
{
protected:
    static constexpr double kLayerTop = 70;

    void SetUp() override
    {
        AppTest::SetUp();
        _host = new platform::display::Sprite();
        stage().addChild(_host);
        for (const char *name : {"mainContainer", "videoSprite", "naviBarSprite", "OnTopSprite"}) {
            auto *layer = new platform::display::Sprite();
            layer->setName(QString::fromLatin1(name));
            _host->addChild(layer);
        }
        toolbar::core::ToolbarMain::instance().init(toolbar::params::ToolbarParams(
            QStringLiteral("Book"), QStringLiteral("Publisher"), _host, 1024, 768, 70, 582, 1,
            std::make_shared<ToolbarAssets>(), {QStringLiteral("ToolbarFont"), QStringLiteral("ToolbarFontBold")},
            QStringLiteral("ToolbarFont"), QStringLiteral("en"), false, true));
        ASSERT_NE(overlay(), nullptr);
    }

    static toolbar::overlay::Overlay *overlay()
    {
        toolbar::core::ToolbarPage *page = toolbar::core::ToolbarMain::instance().toolbarPage();
        return page ? page->activeOverlay() : nullptr;
    }
    static toolbar::overlay::OverlayGadgets *layer() { return overlay()->gadgets(); }
    static QString tool() { return toolbar::core::ToolbarMain::instance().toolbar()->selectedTool(); }
    // Selects a tool the way the tool bar does: the tool, then the touch routing of the overlay.
    static void selectTool(const QString &id)
    {
        toolbar::core::ToolbarMain::instance().toolbar()->selectTool(id, false);
        overlay()->activate();
    }

    // Touches in the gadget layer's (and the canvas's) coordinates.
    void dragOnLayer(QPointF from, QPointF to, int steps = 4)
    {
        touchBegin(from.x(), from.y() + kLayerTop);
        for (int step = 1; step <= steps; ++step) {
            const QPointF at = from + (to - from) * step / steps;
            touchMove(at.x(), at.y() + kLayerTop);
        }
        touchEnd(to.x(), to.y() + kLayerTop);
    }
    void tapOnLayer(QPointF at) { tap(at.x(), at.y() + kLayerTop); }

    // Whether the canvas shows ink at a point of its own.
    static bool inkAt(QPointF at)
    {
        const QImage picture = overlay()->canvas()->renderLayer()->composed();
        return qAlpha(picture.pixel(at.toPoint())) > 0;
    }

    platform::display::Sprite *_host = nullptr;
};
