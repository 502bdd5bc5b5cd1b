#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace platform::display {
class Quad;
}
namespace screens {
class HomeContainer;
}
namespace controls {
class TopBar;
class OnTopSprite;
} // namespace controls

// The root of the display list. Its statics are how every screen reaches the display layers and
// the navigation chain; they are guarded pointers, so a layer that is gone reads as none.
class Main : public platform::display::Sprite
{
    Q_OBJECT
public:
    Main();
    ~Main() override;

    static inline QPointer<platform::display::Sprite> mainContainer;
    static inline QPointer<screens::HomeContainer> homeContainer;
    static inline QPointer<controls::TopBar> topBar;
    static inline QPointer<platform::display::Sprite> naviBarSprite;
    static inline QPointer<controls::OnTopSprite> onTopSprite;
    static inline QPointer<platform::display::Sprite> videoSprite;
    static inline QPointer<platform::display::Quad> touchBlocker;
    static constexpr int TopBarHeight = 70;
    static inline QString ToolbarFont = QStringLiteral("ToolbarFont");
    static inline QString ToolbarFontBold = QStringLiteral("ToolbarFontBold");

    // Moves and sizes the touch blocker.
    static void touchBlockerRectangle(const QRectF &rectangle);

    // Test-only: forgets every layer.
    static void resetStatics();
};
