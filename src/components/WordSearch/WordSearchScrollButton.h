#pragma once

#include "components/WordSearch/WordSearchItem.h"

#include "platform/display/TextField.h"

#include <functional>

namespace platform::display {
class TouchEvent;
}

namespace components::WordSearch {

// The list row of one word: a text field showing the word, with the hand cursor and at most one
// touch handler, which gets every touch of the row and itself looks for the end of a tap.
class WordSearchScrollButton : public platform::display::TextField
{
    Q_OBJECT
public:
    using ClickFunction = std::function<void(platform::display::TouchEvent &)>;

    static constexpr unsigned int kBlack = 0x000000;

    WordSearchScrollButton(double width, double height, WordSearchItem item,
                           const QString &fontName = QStringLiteral("Arial"), double fontSize = 18,
                           unsigned int color = kBlack, bool bold = true, const QString &hAlign = QStringLiteral("left"),
                           const QString &vAlign = QStringLiteral("center"));

    const WordSearchItem &item() const { return _item; }
    // Replaces the handler set before; an empty function only removes it.
    void setOnClickFunction(ClickFunction handler);
    bool hasOnClickFunction() const { return static_cast<bool>(_onClick); }

    // Drops the handler and frees the row; safe to call twice.
    void unload();

private:
    void onTouch(platform::display::TouchEvent &event);

    const WordSearchItem _item;
    ClickFunction _onClick;
};

} // namespace components::WordSearch
