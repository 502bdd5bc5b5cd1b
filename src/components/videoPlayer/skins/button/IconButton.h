#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>
#include <QSizeF>

#include <functional>

namespace platform::display {
class Image;
class Quad;
}

namespace components::videoPlayer::skins::button {

// A button of the texture player's bar: a face of the theme's look with an icon from the bar's
// atlas in its middle. An icon of name N shows "N-normal" while the button is enabled (in every
// look: normal, pressed, hover) and "N-disabled" while it is not, resized to the icon size.
// A touch that ends over it triggers it.
class IconButton : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Trigger = std::function<void()>;

    IconButton(const platform::display::TextureAtlas &atlas, double width, double height, Trigger trigger);

    void setIcon(const QString &name, const QSizeF &size);
    const QString &iconName() const { return _iconName; }
    QSizeF iconSize() const { return _iconSize; }
    // The texture the icon shows now, by name.
    QString iconTexture() const;

    bool enabled() const { return _enabled; }
    void setEnabled(bool value);

    double buttonWidth() const { return _width; }
    double buttonHeight() const { return _height; }
    QRectF localBounds() const override;

private:
    void showIcon();
    void onTouch(platform::display::Event &event);

    platform::display::TextureAtlas _atlas;
    double _width;
    double _height;
    Trigger _trigger;
    QPointer<platform::display::Quad> _face;
    QPointer<platform::display::Image> _icon;
    QString _iconName;
    QSizeF _iconSize;
    bool _enabled = true;
};

} // namespace components::videoPlayer::skins::button
