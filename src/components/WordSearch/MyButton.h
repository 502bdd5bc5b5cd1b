#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextRenderer.h"
#include "platform/display/Texture.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

namespace platform::display {
class Image;
class TextField;
class TouchEvent;
} // namespace platform::display

namespace components::WordSearch {

// A picture button that keeps a pressed look, for toggles and rows of tabs in the word tools.
// Unlike the display list's button, every tap - and every hold dragged more than MAX_DRAG_DIST
// points away - ends in the pressed look; its users then set `pressed` as their logic needs.
// It owns both its textures.
class MyButton : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Texture = platform::display::Texture;
    using Event = platform::display::Event;

    static constexpr double MAX_DRAG_DIST = 50;
    static inline const QString QualifiedName = QStringLiteral("components.WordSearch.MyButton");

    // Throws std::invalid_argument("Texture cannot be null") when `upState` is missing. Without a
    // down texture the up texture serves both looks and a held button shrinks to 0.9.
    explicit MyButton(Texture upState, const QString &text = {}, Texture downState = {});

    // Listeners as on any display object; attaching one also shows the hand cursor over the
    // picture, removing one hides it.
    template <typename R, typename E>
    void addEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        Sprite::addEventListener(type, receiver, method);
        setBackgroundHandCursor(true);
    }
    template <typename R, typename E>
    void removeEventListener(const QString &type, R *receiver, void (R::*method)(E &))
    {
        Sprite::removeEventListener(type, receiver, method);
        setBackgroundHandCursor(false);
    }
    void addEventListener(const QString &type, const void *key, std::function<void(Event &)> handler,
                          QObject *guard = nullptr);
    void removeEventListener(const QString &type, const void *key);

    // The look: the down texture for true, the up texture for false. Writing ends any hold.
    bool pressed() const { return _pressed; }
    void setPressed(bool value);
    // Disabled: contents dimmed to alphaWhenDisabled and touches ignored. A change resets the
    // button into the pressed look.
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    // Disabled: the whole button dimmed to 0.3 and its own touch handler detached (the users'
    // handlers stay).
    void setEnabled2(bool value);
    // A touch began on the button and has neither ended nor been dragged away.
    bool isDown() const { return _isDown; }

    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double value) { _scaleWhenDown = value; }
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(double value) { _alphaWhenDisabled = value; }

    // The caption: "" removes it; other text shows it centred in textBounds, shrunk to fit.
    QString text() const;
    void setText(const QString &text);
    QString fontName() const { return _textFormat.fontName; }
    void setFontName(const QString &name);
    double fontSize() const { return _textFormat.size; }
    void setFontSize(double size);
    quint32 fontColor() const { return _textFormat.color.rgb() & 0xFFFFFF; }
    void setFontColor(quint32 color);
    bool fontBold() const { return _textFormat.bold; }
    void setFontBold(bool bold);
    platform::display::VerticalAlign textVAlign() const { return _textFormat.verticalAlign; }
    void setTextVAlign(platform::display::VerticalAlign align);
    platform::display::HorizontalAlign textHAlign() const { return _textFormat.align; }
    void setTextHAlign(platform::display::HorizontalAlign align);
    QRectF textBounds() const { return _textBounds; }
    void setTextBounds(const QRectF &bounds);

    const Texture &upState() const { return _upState; }
    void setUpState(const Texture &texture);
    const Texture &downState() const { return _downState; }
    void setDownState(const Texture &texture);

    // Stored only: the hand cursor follows the listeners over the picture.
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool value) { _useHandCursor = value; }

    // Frees both textures (once when they are one), the picture, the caption and the contents.
    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent &event);
    void hold();
    void reset() { setPressed(true); }
    bool draggedAway(const QPointF &globalPosition) const;
    void showTexture(const Texture &texture);
    void setBackgroundHandCursor(bool value);
    void updateCaption();

    Texture _upState;
    Texture _downState;
    bool _hasOwnDownState;
    QPointer<platform::display::Sprite> _contents;  // our only child: the picture and the caption
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::TextField> _textField;  // made on first need
    platform::display::TextFormat _textFormat;
    QRectF _textBounds;
    double _scaleWhenDown;
    double _alphaWhenDisabled = 0.5;
    bool _enabled = true;
    bool _isDown = false;
    bool _useHandCursor = true;
    bool _pressed = false;
};

} // namespace components::WordSearch
