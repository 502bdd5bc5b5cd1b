#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/VectorShape.h"

#include <QRectF>

namespace platform::display {
class TextField;
class TouchEvent;
class VectorShape;
} // namespace platform::display

namespace toolbar::gadgets {

// The header window of a selected gadget: a coloured header bar with the title and a delete
// button above a body that holds the gadget's selected face. It sends "HeaderClicked" when the
// delete button is tapped.
class GadgetWindow : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString HEADER_CLICKED = QStringLiteral("HeaderClicked");
    static constexpr double DELETE_BUTTON_SIZE = 20;

    // `rectangle` holds the header bar on its top `headerHeight` points and the body below.
    GadgetWindow(const QRectF &rectangle, const QString &title, quint32 headerColor, int headerHeight,
                 int cornerRadius, quint32 borderColor, double borderThickness);

    platform::display::Sprite *header() const { return _header; }
    platform::display::Sprite *windowContainer() const { return _windowContainer; }
    platform::display::DisplayObject *deleteButton() const { return _deleteButton; }
    const QRectF &rectangle() const { return _rectangle; }

    // Refits the header and the frame to a new rectangle.
    void updateWindow(const QRectF &rectangle);

private:
    void draw();
    void onDeleteTouch(platform::display::TouchEvent &event);

    QRectF _rectangle;
    quint32 _headerColor;
    int _headerHeight;
    int _cornerRadius;
    quint32 _borderColor;
    double _borderThickness;
    platform::display::Sprite *_header;
    platform::display::VectorShape *_headerBackground;
    platform::display::TextField *_title;
    platform::display::VectorShape *_deleteButton;
    platform::display::Sprite *_windowContainer;
    platform::display::VectorShape *_frame;
};

} // namespace toolbar::gadgets
