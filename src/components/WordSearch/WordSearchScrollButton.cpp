/*
 * Turns a text field into the list row of one word and passes its touches to one replaceable
 * handler. The constructor registers onTouch once, so swapping or removing the handler changes
 * only _onClick and leaves the event listener in place. unload() takes the row apart for good.
 */
#include "components/WordSearch/WordSearchScrollButton.h"

#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"

#include <QColor>

namespace components::WordSearch {

using namespace platform::display;

namespace {

TextFormat rowFormat(const QString &fontName, double fontSize, unsigned int color, bool bold, const QString &hAlign,
                     const QString &vAlign)
{
    TextFormat format;
    format.fontName = fontName;
    format.size = fontSize;
    format.color = QColor::fromRgb(color & 0xFFFFFF);
    format.bold = bold;
    format.align = horizontalAlignFromName(hAlign);
    format.verticalAlign = verticalAlignFromName(vAlign);
    return format;
}

} // namespace

// The base TextField is initialised before _item, so item.word() is read while item is still
// whole; only afterwards is item moved from.
WordSearchScrollButton::WordSearchScrollButton(double width, double height, WordSearchItem item,
                                               const QString &fontName, double fontSize, unsigned int color,
                                               bool bold, const QString &hAlign, const QString &vAlign)
    : TextField(width, height, item.word(), rowFormat(fontName, fontSize, color, bold, hAlign, vAlign)),
      _item(std::move(item))
{
    setName(QStringLiteral("WordSearchScrollButton"));
    setAutoScale(true);
    setUseHandCursor(true);
    addEventListener(EventType::Touch, this, &WordSearchScrollButton::onTouch);
}

void WordSearchScrollButton::setOnClickFunction(ClickFunction handler)
{
    _onClick = std::move(handler);
}

void WordSearchScrollButton::onTouch(TouchEvent &event)
{
    // A copy, so that a handler that replaces itself finishes its own call.
    if (const ClickFunction handler = _onClick)
        handler(event);
}

void WordSearchScrollButton::unload()
{
    // Dropped before the disposed check, so a repeated call still clears a handler set in between.
    _onClick = nullptr;
    if (isDisposed())
        return;
    removeEventListeners();
    setFilter({});
    setVisible(false);
    removeFromParent();
    dispose();
    deleteLater();
}

} // namespace components::WordSearch
