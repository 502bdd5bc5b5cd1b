#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QColor>
#include <QPointer>
#include <QVariantMap>

namespace platform::display {
class TextField;
class TouchEvent;
} // namespace platform::display
namespace Utilities {
class Scale9Image;
}

namespace iwb::updater::gui {

// A push button of the update dialog: a stretched background, a second one while disabled, and a
// label. It shrinks a little while pressed and sends "triggered" when released over itself, but
// only while enabled. Its pivot is its centre, which stands at the given point.
class UpdaterGuiButton : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double ScaleWhenDown = 0.96;
    static constexpr QRgb DisabledLabelColor = 0x888888;
    static constexpr QRgb EnabledLabelColor = 0xFFFFFF;

    UpdaterGuiButton(const QString &label, double x, double y, double width = 400, double height = 50,
                     const platform::display::Texture &enabledTexture = {},
                     const platform::display::Texture &disabledTexture = {}, bool active = false,
                     const QString &fontName = QStringLiteral("Verdana"), double size = 20,
                     QRgb color = EnabledLabelColor, bool bold = false, const QString &align = QStringLiteral("center"));

    // Enabled with a hand cursor, or neither; the label takes the dialog's button font at 20
    // points, white when enabled and grey when not.
    void enable(bool value);
    bool isEnabled() const { return _enabled; }
    QString label() const;
    platform::display::TextField *labelField() const { return _label; }

    // From the fields label, x, y, width, height, bgSkinTexture, bgSkinTextureDisabled, active,
    // fontName, fontSize, fontColor and fontAlign; never bold.
    static UpdaterGuiButton *fromObject(const QVariantMap &object);

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent &event);
    void showState();
    bool isOver(const QPointF &globalPosition) const;

    double _width;
    double _height;
    bool _enabled = false;
    bool _pressed = false;
    QColor _color;
    Utilities::Scale9Image *_background = nullptr;          // a child, or none
    Utilities::Scale9Image *_disabledBackground = nullptr;  // a child, or none
    platform::display::TextField *_label = nullptr;          // a child
};

} // namespace iwb::updater::gui
