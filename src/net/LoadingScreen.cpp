/*
 * Builds a box with a picture at its top and an optional text line at its bottom, and sets the
 * picture moving. A frame clip plays by itself, while a still image is turned by a tween on the
 * shared FrameClock. That tween is owned by the screen, so unload can stop it before it frees the
 * children and then the screen.
 */
#include "net/LoadingScreen.h"

#include "net/Dispose.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"

#include <QColor>

#include <numbers>

namespace net {

using platform::anim::FrameClock;
using platform::display::DisplayObject;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::TextField;
using platform::display::TextFormat;

LoadingScreen::LoadingScreen(const QRectF &box, DisplayObject *picture, const QString &text, const QString &fontName,
                             double fontSize, quint32 color, bool bold, const QString &horizontalAlign,
                             const QString &verticalAlign, DisplayObject *parent)
    : Sprite(parent)
    , _picture(picture)
{
    setXY(box.x(), box.y());
    // Children are placed relative to the screen, so only the box's size matters to them, not its
    // position.
    placePicture(box.width());
    if (!text.isEmpty()) {
        TextFormat format;
        format.fontName = fontName;
        format.size = fontSize;
        // This overload ignores the alpha bits, so 0x000000 is opaque black.
        format.color = QColor::fromRgb(color);
        format.bold = bold;
        format.align = platform::display::horizontalAlignFromName(horizontalAlign);
        format.verticalAlign = platform::display::verticalAlignFromName(verticalAlign);
        addTextField(box, text, format);
    }
    animatePicture();
}

LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::placePicture(double boxWidth)
{
    if (!_picture)
        return;
    addChild(_picture);
    // The centred pivot lets an image turn in place, and makes the position below that of its
    // centre: a box 400 wide and a picture 64 high give (200, 32).
    _picture->alignPivotToCenter();
    // Its top edge on the box's top edge.
    _picture->setXY(boxWidth / 2, _picture->height() / 2);
}

void LoadingScreen::addTextField(const QRectF &box, const QString &text, const TextFormat &format)
{
    _textField = new TextField(TextWidth, TextHeight, text, format);
    _textField->setHtml(true);
    // Its bottom edge on the box's bottom edge.
    _textField->setPivotX(TextWidth / 2);
    _textField->setPivotY(TextHeight);
    // In a box of 400 by 300 the pivot lands on (200, 300), so the field spans x 50 to 350 and y
    // 270 to 300.
    _textField->setXY(box.width() / 2, box.height());
    addChild(_textField);
}

void LoadingScreen::animatePicture()
{
    if (auto *clip = qobject_cast<FrameClip *>(_picture.data())) {
        clip->setLoop(true);
        if (!clip->isPlaying())
            clip->play();
        return;
    }
    if (!qobject_cast<Image *>(_picture.data()))
        return;
    // One turn every TurnDurationMs at constant speed, the next turn starting where one ends.
    const QPointer<DisplayObject> picture = _picture;
    const double start = picture->rotation();
    platform::anim::TweenOptions endless;
    // The clock takes 0 as endless; a positive count would end the turning.
    endless.repeatCount = 0;
    FrameClock::instance().tweenValue(
        this, start, start + 2 * std::numbers::pi, TurnDurationMs,
        [picture](double angle) {
            if (picture)
                picture->setRotation(angle);
        },
        endless);
}

void LoadingScreen::setText(const QString &text)
{
    if (_textField)
        _textField->setText(text);
}

void LoadingScreen::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // Stops the turning before the picture it works on is freed.
    FrameClock::instance().cancelOwner(this);
    // Each step guards itself and writes its own line; nothing here is left to fail.
    Dispose::displayObj(_picture);
    Dispose::displayObj(_textField);
    _picture.clear();
    _textField.clear();
    // Calls sprite rather than dispose, which would begin by calling unload on this object again.
    Dispose::sprite(this);
}

} // namespace net
