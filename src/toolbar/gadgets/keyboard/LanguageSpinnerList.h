#pragma once

#include "toolbar/params/TextFormatParams.h"

#include "platform/controls/ClipViewport.h"
#include "platform/display/Texture.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace platform::display {
class TouchEvent;
}

namespace toolbar::gadgets::keyboard {

// The language pop-up's list: a vertical column of items (a flag and a label) that comes to rest
// with one item in its resting band, and that item is the selected one. Dragging scrolls it; on
// release it settles on the nearest item; a tap on an item brings that one to rest.
class LanguageSpinnerList : public platform::controls::ClipViewport
{
    Q_OBJECT
public:
    struct Item
    {
        QString id;
        QString label;
        platform::display::Texture thumbnail;
    };
    static constexpr double ItemHeight = 43;
    static constexpr double Gap = 10;
    static constexpr double ItemIndent = 10;

    // `restTop` is where the top of the resting item stands.
    LanguageSpinnerList(double width, double height, double restTop, const params::TextFormatParams &format);

    void addItem(const Item &item);
    int count() const { return static_cast<int>(_items.size()); }
    const Item &itemAt(int index) const { return _items.at(index); }
    // -1 while the list is empty.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    QString selectedId() const;
    // The drawn item of an index, for looking at it.
    platform::display::Sprite *itemView(int index) const;

private:
    void onTouch(platform::display::TouchEvent &event);
    void scrollTo(double offset);
    double offsetFor(int index) const;
    int nearestIndex() const;

    double _width;
    double _restTop;
    params::TextFormatParams _format;
    QList<Item> _items;
    QList<QPointer<platform::display::Sprite>> _views;
    QPointer<platform::display::Sprite> _column;
    int _selectedIndex = -1;
    double _offset = 0;
    double _dragStartY = 0;
    double _offsetAtDragStart = 0;
    bool _dragging = false;
    bool _moved = false;
};

} // namespace toolbar::gadgets::keyboard
