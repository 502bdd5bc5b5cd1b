#pragma once

#include "toolbar/core/ToolbarWindow.h"

#include <QRectF>

namespace platform::display {
class Button;
class Event;
class Sprite;
class TextField;
} // namespace platform::display

namespace toolbar::core {

class ToolbarPage;

// The window of the screen's annotation pages: a white page over the screen on which the tools
// draw, with buttons to add, remove and page through the pages and a counter. The pages belong
// to the current toolbar page; the window shows the selected one and makes the tools act on it.
class ToolbarAnnotation : public ToolbarWindow
{
    Q_OBJECT
public:
    static constexpr double WIDTH_FRACTION = 0.9;
    static constexpr double HEIGHT_FRACTION = 0.83;
    static constexpr double TOP_FRACTION = 0.03;
    static constexpr int ANNOTATION_HEADER_HEIGHT = 35;
    static constexpr quint32 HEADER_COLOUR = 0x434343;
    static constexpr int HEADER_CORNER_RADIUS = 30;
    static constexpr quint32 BORDER_COLOUR = 0x000000;
    static constexpr double ANNOTATION_BORDER_THICKNESS = 1.5;

    static inline const QString BUTTON_ADD = QStringLiteral("Add");
    static inline const QString BUTTON_REMOVE = QStringLiteral("Remove");
    static inline const QString BUTTON_PREVIOUS = QStringLiteral("Previous");
    static inline const QString BUTTON_NEXT = QStringLiteral("Next");

    ToolbarAnnotation();

    // Centred, 0.9 of the stage wide and 0.83 of it high, its top 0.03 of the stage's width down.
    static QRectF windowRectangle(int appWidth, int appHeight);

    const QRectF &rect() const { return _rect; }

    // Called by the facade only.
    void show();
    void hide();

    // The index of a new annotation page of the current page, or -1 without a page.
    int createNewAnnotation();
    // Shows the page at the index; any other index changes nothing.
    void selectAnnotation(int index);

    platform::display::Sprite *annotationMain() const { return _annotationMain; }
    platform::display::Sprite *annotationOverlayContainer() const { return _annotationOverlayContainer; }
    platform::display::TextField *counter() const { return _counter; }
    platform::display::Button *button(const QString &name) const;

protected:
    void _onHeaderButtonTriggered(platform::display::Event &event) override;

private:
    static ToolbarPage *currentPage();
    void onButton(platform::display::Event &event);
    void addPage();
    void removePage();
    void refreshCounter();

    QRectF _rect;
    platform::display::Sprite *_annotationMain;
    platform::display::Sprite *_annotationOverlayContainer;
    platform::display::TextField *_counter;
    platform::display::Sprite *_buttonBox;
};

} // namespace toolbar::core
