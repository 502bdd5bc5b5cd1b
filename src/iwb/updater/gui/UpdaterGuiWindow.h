#pragma once

#include "iwb/updater/gui/UpdaterGuiButton.h"
#include "iwb/updater/gui/UpdaterGuiScrollText.h"
#include "iwb/updater/gui/UpdaterGuiText.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <functional>

namespace platform::display {
class Button;
}

namespace iwb::updater::gui {

// A panel of the updater: a header with the title (and a close button when there is a close
// action), a stretched background and a content area below the header, where the pieces that
// windows add are placed. Scrolling is off both ways.
class UpdaterGuiWindow : public platform::display::Sprite
{
    Q_OBJECT
public:
    using CloseAction = std::function<void()>;
    static constexpr double HeaderHeight = 50;

    UpdaterGuiWindow(const QString &title = {}, double width = 768, double height = 576, CloseAction close = {},
                     const platform::display::Texture &headerTexture = {},
                     const platform::display::Texture &windowTexture = {},
                     const platform::display::Texture &closeTexture = {});

    const QString &title() const { return _title; }
    double windowWidth() const { return _width; }
    double windowHeight() const { return _height; }
    platform::display::Sprite *content() const { return _content; }
    platform::display::Button *closeButton() const { return _closeButton; }

    // Fades in over a second.
    void show();
    // Centres the window on the dialog's viewport.
    void guiCenter();
    void center(const QRectF &rectangle);

    // Frees the close button and the window; never raises.
    virtual void unload();

protected:
    UpdaterGuiText *createText(const QString &text, double x, double y, double width = 400, double height = 40,
                               const QString &fontName = QStringLiteral("Verdana"), double size = 22,
                               QRgb color = 0xA6012B, bool bold = false, const QString &align = QStringLiteral("left"));
    UpdaterGuiScrollText *createScrollText(const QString &text, double x, double y, double width = 400,
                                           double height = 40, const QString &fontName = QStringLiteral("Verdana"),
                                           double size = 22, QRgb color = 0xA6012B, bool bold = false,
                                           const QString &align = QStringLiteral("left"));
    UpdaterGuiButton *createButton(const QString &label, double x, double y, double width = 400, double height = 50,
                                   const platform::display::Texture &enabledTexture = {},
                                   const platform::display::Texture &disabledTexture = {}, bool active = false,
                                   const QString &fontName = QStringLiteral("Verdana"), double size = 20,
                                   QRgb color = UpdaterGuiButton::EnabledLabelColor, bool bold = false,
                                   const QString &align = QStringLiteral("center"));

private:
    template <typename Piece>
    Piece *place(Piece *piece)
    {
        _content->addChild(piece);
        return piece;
    }

    QString _title;
    double _width;
    double _height;
    CloseAction _close;
    platform::display::Button *_closeButton = nullptr;  // a child of the header, or none
    platform::display::Sprite *_content;                // a child
};

} // namespace iwb::updater::gui
