/*
 * Puts one growing text field into a scroll container and dresses the scroll bar with two plain
 * rectangles. The text is fixed in width and free in height, which is what gives the container
 * something to scroll.
 */
#include "iwb/updater/gui/UpdaterGuiScrollText.h"

#include "iwb/updater/utils/Dispose.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace iwb::updater::gui {

namespace {
constexpr double kBarWidth = 10;
constexpr double kThumbLength = 50;
constexpr double kTrackAlpha = 0.2;
} // namespace

// Unlike the updater's buttons and plain texts, this piece keeps its pivot where it is, so x and y
// are not set up as its centre.
UpdaterGuiScrollText::UpdaterGuiScrollText(const QString &text, double x, double y, double width, double height,
                                           const QString &fontName, double size, QRgb color, bool bold,
                                           const QString &align, QRgb thumbColor, QRgb trackColor)
    : ScrollContainer(width, height)
{
    setXY(x, y);
    setScrollBarPolicy(ScrollBarPolicy::Always);
    auto *track = new platform::display::Quad(kBarWidth, kBarWidth, QColor(trackColor));
    track->setAlpha(kTrackAlpha);
    auto *thumb = new platform::display::Quad(kBarWidth, kThumbLength, QColor(thumbColor));
    setScrollBarSkins(track, thumb);
    // Narrower by the bar's width so that the text does not run under it: a box of 480 leaves 470
    // for the text.
    _textField = new platform::display::TextField(
        width - kBarWidth, height, text,
        platform::display::TextFormat{fontName, size, QColor(color), bold, false, false,
                                      platform::display::horizontalAlignFromName(align),
                                      platform::display::VerticalAlign::Top});
    // The height passed above is only a starting value; the field then takes the height its text
    // needs.
    _textField->setAutoSize(platform::display::AutoSize::Vertical);
    addItem(_textField);
}

// When the children are to survive, they must leave the container before it is disposed of.
void UpdaterGuiScrollText::unload(bool disposeChildren)
{
    // The bar, its thumb and its track are the container's own parts and go with it.
    if (!disposeChildren)
        removeAllItems(false);
    utils::Dispose::scroll(this, disposeChildren);
}

} // namespace iwb::updater::gui
