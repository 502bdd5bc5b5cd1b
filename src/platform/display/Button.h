#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QColor>
#include <QFont>
#include <QPointer>

namespace platform::display {

class Image;
class TouchEvent;

// A picture button. While a touch that began on it is over it, it shows its down texture or, with
// none, shrinks to 0.9 around its centre; a touch that ends over it sends a bubbling
// EventType::Triggered. Its own touch handler is attached first, so it runs before any handler
// its users attach. A disabled button is dimmed and ignores touches, but still stops them from
// reaching what lies beneath.
class Button : public Sprite
{
    Q_OBJECT
public:
    explicit Button(Texture upState, const QString &text = {}, Texture downState = {},
                    DisplayObject *parent = nullptr);

    const Texture &upState() const { return _upState; }
    void setUpState(Texture texture);
    // Without a down texture the up texture is shown in both looks.
    const Texture &downState() const { return _downState; }
    void setDownState(Texture texture);

    // 1 when made with a down texture, 0.9 without.
    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double value);
    double alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(double value);

    // Hides the graphics item's own enabled flag on purpose: touches come from our dispatcher.
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    // A touch began on the button and has neither ended nor left it.
    bool isDown() const { return _isDown; }

    // The caption, centred in the text bounds and scaled down to fit them; "" removes it.
    QString text() const { return _text; }
    void setText(const QString &text);
    QFont font() const { return _font; }
    void setFont(const QFont &font);
    QColor textColor() const { return _textColor; }
    void setTextColor(const QColor &color);
    // Where the caption lies, in button coordinates; at first the whole up texture.
    QRectF textBounds() const { return _textBounds; }
    void setTextBounds(const QRectF &bounds);

    void dispose() override;

private:
    void onTouch(TouchEvent &event);
    void showLook(bool down);
    bool isOver(const QPointF &globalPosition) const;
    void renderCaption();

    Texture _upState;
    Texture _downState;
    Sprite *_contents;   // child of ours: background and caption, scaled together when down
    Image *_background;  // child of _contents
    QPointer<Image> _caption;
    QString _text;
    QFont _font;
    QColor _textColor = Qt::black;
    QRectF _textBounds;
    double _scaleWhenDown;
    double _alphaWhenDisabled = 0.5;
    bool _enabled = true;
    bool _isDown = false;
    bool _handCursorWhenEnabled = true;
};

} // namespace platform::display
