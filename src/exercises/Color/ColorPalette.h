#pragma once

#include "exercises/Color/ColorParams.h"

#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace exercises::Color {

class ColorPaletteItem;

// The panel of colour swatches: a white rounded panel with a black outline and one swatch per
// colour of the list, numbered from 1 in list order, each listening for taps.
class ColorPalette : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double CornerRadius = 15;
    static constexpr double OutlineWidth = 2;

    using Listener = std::function<void(platform::display::Event &)>;

    ColorPalette(const ColorPanelParams &panel, const platform::display::Texture &fill,
                 const platform::display::Texture &border, Listener listener, const QString &eventType,
                 const QList<ColorSwatchParams> &colors);

    QList<ColorPaletteItem *> colors() const;
    // The swatch of a palette number (from 1), or none.
    ColorPaletteItem *color(int number) const;
    ColorPaletteItem *currColor() const { return _currColor.data(); }
    void setCurrColor(ColorPaletteItem *item) { _currColor = item; }
    void removeFilters();

private:
    QList<QPointer<ColorPaletteItem>> _items;
    QPointer<ColorPaletteItem> _currColor;
};

} // namespace exercises::Color
