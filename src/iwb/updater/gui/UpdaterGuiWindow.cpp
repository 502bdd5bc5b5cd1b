/*
 * Assembles a window from a background, an optional header and a content sprite, then offers
 * subclasses factories that fill the content. The layout is computed once, in the constructor,
 * from the given width and height. Positioning and fading are separate calls, and `unload` ends
 * the window's life. Coordinates passed to the factories are relative to the content area, which
 * starts below the header when there is one.
 */
#include "iwb/updater/gui/UpdaterGuiWindow.h"

#include "Utilities/Scale9Image.h"
#include "iwb/updater/gui/UpdaterGUI.h"
#include "iwb/updater/utils/Dispose.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace iwb::updater::gui {

namespace {
using platform::display::Texture;

// Where the header's and the window's pictures stretch.
const QRectF kHeaderCentre(7, 6, 498, 38);
// The 8 units left of and above this area form the border, which keeps its size when the window is
// larger than the picture.
const QRectF kWindowCentre(8, 8, 496, 368);
// Between the header's edges and what it holds.
constexpr double kHeaderPadding = 5;
constexpr double kTitleSize = 24;
constexpr double kFadeInMs = 1000;

// An empty texture adds nothing, so the window works without pictures. The image ignores touches
// to stay out of the way of the controls.
void addStretched(const Texture &texture, const QRectF &centre, double width, double height,
                  platform::display::Sprite *parent)
{
    if (!texture)
        return;
    auto *image = new Utilities::Scale9Image(texture, centre);
    image->setWidth(width);
    image->setHeight(height);
    image->setTouchable(false);
    parent->addChild(image);
}
} // namespace

// The background goes in first so that the header and the content lie above it.
UpdaterGuiWindow::UpdaterGuiWindow(const QString &title, double width, double height, CloseAction close,
                                   const Texture &headerTexture, const Texture &windowTexture,
                                   const Texture &closeTexture)
    : _title(title), _width(width), _height(height), _close(std::move(close))
{
    addStretched(windowTexture, kWindowCentre, width, height, this);
    double contentTop = 0;
    // The header exists only for a window with a title. Without one the content starts at the top,
    // and no close button is made even when a close action is given.
    if (!title.isEmpty()) {
        auto *header = new platform::display::Sprite(this);
        addStretched(headerTexture, kHeaderCentre, width, HeaderHeight, header);
        // Right limit of the title. At a width of 512 it is 507; a close button 40 wide stands at
        // 467 and pulls the limit back to 462.
        double titleRight = width - kHeaderPadding;
        if (_close) {
            _closeButton = new platform::display::Button(closeTexture, {}, {}, header);
            _closeButton->setXY(width - kHeaderPadding - _closeButton->width(),
                                (HeaderHeight - _closeButton->height()) / 2);
            _closeButton->addEventListener(platform::display::EventType::Triggered, this,
                                           [this](platform::display::Event &) {
                                               if (_close)
                                                   _close();
                                           });
            titleRight = _closeButton->x() - kHeaderPadding;
        }
        // The title starts one padding in from the left, so its width is the right limit minus 5:
        // 502 at a window width of 512 without a close button. Its height is 50 - 10 = 40, and a
        // longer title is scaled down.
        auto *titleField = new platform::display::TextField(
            titleRight - kHeaderPadding, HeaderHeight - 2 * kHeaderPadding, title,
            platform::display::TextFormat{UpdaterGUI::fontName(), kTitleSize, Qt::white, false, false, false,
                                          platform::display::HorizontalAlign::Left,
                                          platform::display::VerticalAlign::Center},
            header);
        titleField->setAutoScale(true);
        titleField->setTouchable(false);
        titleField->setXY(kHeaderPadding, kHeaderPadding);
        contentTop = HeaderHeight;
    }
    _content = new platform::display::Sprite(this);
    _content->setY(contentTop);
}

// The tween starts from the alpha the window has at this moment, so a window already at 1 shows no
// fade. Adding the window to a parent is left to the caller.
void UpdaterGuiWindow::show()
{
    platform::anim::FrameClock::instance().tween(this, kFadeInMs, {{"alpha", 1.0}});
}

// Uses the viewport as it is now; a later change of the viewport needs another call.
void UpdaterGuiWindow::guiCenter()
{
    center(UpdaterGUI::viewPort());
}

// The pivot moves to the window's middle, and that point goes to the middle of the rectangle. A
// 768 by 576 window in a 1024 by 768 area is set at (512, 384), so its top left corner lies at
// (128, 96).
void UpdaterGuiWindow::center(const QRectF &rectangle)
{
    setPivotX(_width / 2);
    setPivotY(_height / 2);
    setXY(rectangle.x() + rectangle.width() / 2, rectangle.y() + rectangle.height() / 2);
}

// Here x and y give the centre of the text's box within the content area.
UpdaterGuiText *UpdaterGuiWindow::createText(const QString &text, double x, double y, double width, double height,
                                             const QString &fontName, double size, QRgb color, bool bold,
                                             const QString &align)
{
    return place(new UpdaterGuiText(text, x, y, width, height, fontName, size, color, bold, align));
}

// In contrast to the texts and buttons, x and y are not turned into a centre here: a box 480 wide
// placed at 10 ends at 490.
UpdaterGuiScrollText *UpdaterGuiWindow::createScrollText(const QString &text, double x, double y, double width,
                                                         double height, const QString &fontName, double size,
                                                         QRgb color, bool bold, const QString &align)
{
    return place(new UpdaterGuiScrollText(text, x, y, width, height, fontName, size, color, bold, align));
}

// Here x and y are the button's centre. Left at its default, `active` yields a disabled button
// that needs `enable(true)` before it answers touches.
UpdaterGuiButton *UpdaterGuiWindow::createButton(const QString &label, double x, double y, double width,
                                                 double height, const Texture &enabledTexture,
                                                 const Texture &disabledTexture, bool active, const QString &fontName,
                                                 double size, QRgb color, bool bold, const QString &align)
{
    return place(new UpdaterGuiButton(label, x, y, width, height, enabledTexture, disabledTexture, active, fontName,
                                      size, color, bold, align));
}

// Hands the window itself to disposal, so an override must free its own pieces first and call this
// last. The close button goes before the header that holds it.
void UpdaterGuiWindow::unload()
{
    utils::Dispose::button(_closeButton);
    _closeButton = nullptr;
    utils::Dispose::sprite(this);
}

} // namespace iwb::updater::gui
