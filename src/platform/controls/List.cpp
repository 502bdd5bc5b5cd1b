/*
 * Wraps each text or object in a ListRow and hands it to a vertical scroller, which owns the order
 * of the rows. A tapped row sends a bubbling Triggered, which the list turns into a selected index
 * and a Change event of its own. Selection by code takes the same path through setSelectedIndex().
 */
#include "platform/controls/List.h"

#include "platform/controls/ListRow.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollContainer.h"

#include <algorithm>

namespace platform::controls {

namespace {
LabelTheme defaultRowTheme()
{
    LabelTheme theme;
    theme.format.size = 18;
    theme.format.verticalAlign = display::VerticalAlign::Center;
    theme.padding = 4;
    return theme;
}
} // namespace

List::List(double width, double height, display::DisplayObject *parent)
    : Sprite(parent), _scroller(new ScrollContainer(width, height, this)), _width(std::max(0.0, width)),
      _height(std::max(0.0, height)), _rowTheme(defaultRowTheme())
{
    // The scroller's default layout leaves items where they are, which would pile the rows on top
    // of each other.
    _scroller->setLayout(ScrollContainer::Layout::Vertical);
    addEventListener(display::EventType::Triggered, this, &List::onTriggered);
}

void List::setTextItems(const QStringList &texts)
{
    removeAllItems();
    for (const QString &text : texts)
        addTextItem(text);
}

ListRow *List::addTextItem(const QString &text)
{
    // The row takes the theme and height in force now; changing either later leaves it as it is.
    return addRow(new Label(text, rowWidth(), _rowHeight, _rowTheme), _rowHeight);
}

ListRow *List::addObjectItem(display::DisplayObject *object)
{
    return object ? addRow(object, 0) : nullptr;
}

ListRow *List::addRow(display::DisplayObject *content, double height)
{
    auto *row = new ListRow(content, rowWidth(), height, _selectionColor);
    _scroller->addItem(row);
    return row;
}

void List::removeAllItems()
{
    _scroller->removeAllItems(true);
    // Sends Change only if a row was selected.
    setSelectedIndex(-1);
}

int List::count() const
{
    return _scroller->numItems();
}

ListRow *List::rowAt(int index) const
{
    return qobject_cast<ListRow *>(_scroller->itemAt(index));
}

void List::setSelectedIndex(int index)
{
    if (index < 0 || index >= count())
        index = -1;
    if (index == _selectedIndex)
        return;
    if (ListRow *previous = rowAt(_selectedIndex))
        previous->setSelected(false);
    // Stored before scrolling, so a listener to the scroller's Change already reads the new
    // selection.
    _selectedIndex = index;
    if (ListRow *current = rowAt(index)) {
        current->setSelected(true);
        _scroller->scrollToItem(current);
    }
    dispatchEventWith(display::EventType::Change);
}

void List::setSelectionColor(const QColor &color)
{
    _selectionColor = color;
    for (int i = 0; i < count(); ++i)
        rowAt(i)->setSelectionColor(color);
}

QRectF List::localBounds() const
{
    return {0, 0, _width, _height};
}

double List::rowWidth() const
{
    // Room for the bar is kept even while it is hidden: a 300 wide list with a 10 wide bar has 290
    // wide rows.
    return std::max(0.0, _width - _scroller->scrollBar()->barWidth());
}

void List::onTriggered(display::Event &event)
{
    auto *row = qobject_cast<ListRow *>(event.target());
    const int index = row ? _scroller->itemIndex(row) : -1;
    if (index < 0)
        return;
    // Only a tap on one of the list's own rows stops here; Triggered from other targets bubbles
    // on.
    event.stopPropagation();
    setSelectedIndex(index);
}

} // namespace platform::controls
