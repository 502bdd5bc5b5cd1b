#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

#include <QColor>
#include <QStringList>

namespace platform::controls {

class ListRow;
class ScrollContainer;

// A scrolling column of selectable rows, made from texts (labels in the row theme) or from
// display objects. A tap on a row selects it; EventType::Change is sent whenever the selection
// changes (the scroller's own change events tell of scrolling).
class List : public display::Sprite
{
    Q_OBJECT
public:
    List(double width, double height, display::DisplayObject *parent = nullptr);

    ScrollContainer *scroller() const { return _scroller; }

    // Replaces every row with one label per text.
    void setTextItems(const QStringList &texts);
    ListRow *addTextItem(const QString &text);
    // Takes the object; the row is as high as the object.
    ListRow *addObjectItem(display::DisplayObject *object);
    void removeAllItems();
    int count() const;
    ListRow *rowAt(int index) const;

    // -1 when nothing is selected; an index outside the rows selects nothing.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    double rowHeight() const { return _rowHeight; }
    void setRowHeight(double height) { _rowHeight = height; }
    void setRowTheme(const LabelTheme &theme) { _rowTheme = theme; }
    void setSelectionColor(const QColor &color);

    QRectF localBounds() const override;

private:
    ListRow *addRow(display::DisplayObject *content, double height);
    double rowWidth() const;
    void onTriggered(display::Event &event);

    ScrollContainer *_scroller;  // child of ours
    double _width;
    double _height;
    double _rowHeight = 40;
    LabelTheme _rowTheme;
    QColor _selectionColor = QColor(0x99, 0xCC, 0xFF);
    int _selectedIndex = -1;
};

} // namespace platform::controls
