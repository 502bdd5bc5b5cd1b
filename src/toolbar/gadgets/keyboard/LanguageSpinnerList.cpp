/*
 * Moves a column of items as a whole behind a clip: _offset is the column's y, and an item is
 * selected by bringing its top to _restTop. addItem stacks the views at a pitch of 53 (ItemHeight
 * plus Gap), and offsetFor and nearestIndex convert between index and offset with that same pitch.
 * onTouch handles drags and taps, and both end in setSelectedIndex, so the selection changes on
 * release and not during a drag.
 */
#include "toolbar/gadgets/keyboard/LanguageSpinnerList.h"

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace toolbar::gadgets::keyboard {

using platform::display::TouchPhase;

namespace {

// A drag shorter than this is a tap.
constexpr double TapSlop = 5;

} // namespace

LanguageSpinnerList::LanguageSpinnerList(double width, double height, double restTop,
                                         const params::TextFormatParams &format)
    : ClipViewport(width, height), _width(width), _restTop(restTop), _format(format)
{
    setName(QStringLiteral("list"));
    // A clear backing, so that a drag that starts between two items still scrolls.
    auto *backing = new platform::display::Quad(width, height, Qt::transparent, this);
    backing->setName(QStringLiteral("backing"));
    _column = new platform::display::Sprite(this);
    // The views take no touches; the list reads them itself and works out the item from the
    // position.
    _column->setTouchable(false);
    addEventListener(platform::display::EventType::Touch, this, &LanguageSpinnerList::onTouch);
}

void LanguageSpinnerList::addItem(const Item &item)
{
    // Taken before the append, so it is the new item's own index: the third item has index 2 and
    // stands at y 106.
    const int index = count();
    _items.append(item);
    auto *view = new platform::display::Sprite(_column);
    view->setName(item.id);
    view->setTouchable(false);
    view->setY(index * (ItemHeight + Gap));
    double labelX = ItemIndent;
    if (!item.thumbnail.isNull()) {
        auto *flag = new platform::display::Image(item.thumbnail, view);
        flag->setName(QStringLiteral("thumbnail"));
        // Taller flags shrink to the row and smaller ones keep their size: a height of 86 gives
        // 0.5. The scale is set first because the placing below reads the flag's size again.
        const double scale = flag->height() > ItemHeight ? ItemHeight / flag->height() : 1;
        flag->setScale(scale);
        flag->setXY(ItemIndent, std::floor((ItemHeight - flag->height()) / 2));
        labelX = flag->x() + flag->width() + ItemIndent;
    }
    platform::controls::LabelTheme theme;
    theme.format = _format.toTextFormat();
    theme.format.align = platform::display::HorizontalAlign::Left;
    theme.format.verticalAlign = platform::display::VerticalAlign::Center;
    theme.shrinkToFit = true;
    auto *label = new platform::controls::Label(item.label, std::max(0.0, _width - labelX - ItemIndent), ItemHeight, theme, view);
    label->setName(QStringLiteral("label"));
    label->setX(labelX);
    _views.append(view);
    // The first item added becomes the selected one, which also moves the column to _restTop.
    if (_selectedIndex < 0)
        setSelectedIndex(0);
}

// An index out of range is ignored. The current index is let through, since a drag that ends
// nearest the item it started on still has to snap back.
void LanguageSpinnerList::setSelectedIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    _selectedIndex = index;
    scrollTo(offsetFor(index));
}

QString LanguageSpinnerList::selectedId() const
{
    return _selectedIndex >= 0 ? _items.at(_selectedIndex).id : QString();
}

platform::display::Sprite *LanguageSpinnerList::itemView(int index) const
{
    return index >= 0 && index < _views.size() ? _views.at(index).data() : nullptr;
}

// With _restTop 100, index 2 gives 100 - 106 = -6, which puts that item's top at 100.
double LanguageSpinnerList::offsetFor(int index) const
{
    return _restTop - index * (ItemHeight + Gap);
}

int LanguageSpinnerList::nearestIndex() const
{
    if (_items.isEmpty())
        return -1;
    // With _restTop 100 and an offset of 20, 80 / 53 is 1.51 and rounds to item 2.
    const int index = static_cast<int>(std::lround((_restTop - _offset) / (ItemHeight + Gap)));
    return std::clamp(index, 0, count() - 1);
}

void LanguageSpinnerList::scrollTo(double offset)
{
    // Never further than the first or the last item's resting place.
    const double lowest = _items.isEmpty() ? _restTop : offsetFor(count() - 1);
    // With _restTop 100 and four items, the offset stays between -59 and 100.
    _offset = std::clamp(offset, std::min(lowest, _restTop), _restTop);
    if (_column)
        _column->setY(_offset);
}

void LanguageSpinnerList::onTouch(platform::display::TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(this);
    if (!touch || _items.isEmpty())
        return;
    const QPointF local = globalToLocal(touch->globalPosition);
    switch (touch->phase) {
    case TouchPhase::Began:
        _dragging = true;
        _moved = false;
        _dragStartY = local.y();
        _offsetAtDragStart = _offset;
        break;
    case TouchPhase::Moved:
        if (_dragging) {
            // Once past the slop the touch stays a drag, even if it returns to its start.
            _moved = _moved || std::abs(local.y() - _dragStartY) > TapSlop;
            if (_moved)
                scrollTo(_offsetAtDragStart + local.y() - _dragStartY);
        }
        break;
    case TouchPhase::Ended:
        if (!_dragging)
            break;
        _dragging = false;
        if (_moved) {
            // The column goes to the release point first, because nearestIndex works from _offset.
            scrollTo(_offsetAtDragStart + local.y() - _dragStartY);
            setSelectedIndex(nearestIndex());
        } else {
            const double inColumn = local.y() - _offset;
            const int tapped = static_cast<int>(std::floor(inColumn / (ItemHeight + Gap)));
            // A tap in a gap selects nothing: 45 into the column is past item 0's height of 43,
            // while 60 is 7 into item 1.
            if (tapped >= 0 && tapped < count() && inColumn - tapped * (ItemHeight + Gap) <= ItemHeight)
                setSelectedIndex(tapped);
        }
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
        break;
    }
}

} // namespace toolbar::gadgets::keyboard
