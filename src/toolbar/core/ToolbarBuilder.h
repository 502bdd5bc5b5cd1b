#pragma once

#include "platform/display/Texture.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform::display {
class Button;
class DisplayObject;
class FrameClip;
class Sprite;
} // namespace platform::display

namespace toolbar::core {

class ToolbarButtonLooks;

// What the builder made: the bars, in the toolbar, and every element by its id.
struct ToolbarBars
{
    platform::display::Sprite *mainBar = nullptr;
    platform::display::Sprite *drawBar = nullptr;
    platform::display::Sprite *fontBar = nullptr;
    platform::display::Sprite *weightGroup = nullptr;
    platform::display::Sprite *coloursGroup = nullptr;
    int barHeight = 0;
    double fontBarHeight = 0;
    QHash<QString, QPointer<platform::display::DisplayObject>> elements;
};

// Builds the draw bar, the font bar and the main bar in front of them from the rows, the
// textures and the button records; `listen` gives each button its listeners, told whether the
// button has an active texture.
class ToolbarBuilder
{
public:
    using Listen = std::function<void(platform::display::Button &button, bool hasActive)>;

    ToolbarBuilder(platform::display::Sprite &toolbar, ToolbarButtonLooks &looks, Listen listen);

    ToolbarBars build();

private:
    void createDrawBar();
    void createFontBar();
    void createMainBar();
    platform::display::Button *createToolbarButton(const platform::display::Texture &normal, double x,
                                                   platform::display::Sprite *parent, const QString &id,
                                                   double forcedHeight, const platform::display::Texture &active,
                                                   const QString &tooltip, const QString &align);
    platform::display::Sprite *createToolbarImage(const platform::display::Texture &texture, double x,
                                                  platform::display::Sprite *parent, const QString &name,
                                                  double forcedHeight);
    platform::display::FrameClip *createToolbarMultiStateImage(double forcedHeight);
    void attachTooltip(platform::display::DisplayObject *owner, const QString &id, double offset);
    platform::display::Texture texture(const QString &name) const;

    platform::display::Sprite &_toolbar;
    ToolbarButtonLooks &_looks;
    Listen _listen;
    ToolbarBars _bars;
};

} // namespace toolbar::core
