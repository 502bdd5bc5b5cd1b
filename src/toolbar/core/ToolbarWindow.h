#pragma once

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace platform::display {
class Event;
class RectangleShape;
class TextField;
} // namespace platform::display

namespace toolbar::core {

// The frame of the toolbar's windows and of every gadget: a coloured header with a title and an
// optional delete or exit button, over a content container. Owners refit it after a resize.
class ToolbarWindow : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString BUTTON_EXIT = QStringLiteral("Exit");
    static inline const QString BUTTON_DELETE = QStringLiteral("Delete");
    // What the window sends when a header button is triggered, unless a subclass handles it.
    static inline const QString HEADER_CLICKED = QStringLiteral("HeaderClicked");
    static constexpr double HEADER_BUTTON_SCALE = 0.7;
    static constexpr double HEADER_BUTTON_MARGIN = 5;

    ToolbarWindow(const QRectF &rectangle, const QString &title, quint32 headerColor, int headerHeight,
                  int cornerRadius, bool deleteButton, bool exitButton, quint32 borderColor, double borderThickness,
                  platform::display::DisplayObject *parent = nullptr);

    platform::display::Sprite *header() const { return _header; }
    platform::display::Sprite *windowContainer() const { return _windowContainer; }
    platform::display::TextField *title() const { return _title; }
    platform::display::RectangleShape *headerBackground() const { return _headerBackground; }
    platform::display::Button *deleteButton() const { return _deleteButton.data(); }
    platform::display::Button *exitButton() const { return _exitButton.data(); }
    const QRectF &rectangle() const { return _rectangle; }
    int headerHeight() const { return _headerHeight; }
    // Kept for the owners' sake; the header is drawn square whatever it says.
    int cornerRadius() const { return _cornerRadius; }

    // Refits the header to a new rectangle; without `outline` the header is drawn unframed.
    void updateWindow(const QRectF &rectangle, bool outline = true);

protected:
    // The scale that fits the button into the kept rectangle, never above 0.7.
    double _headerButtonScale(const platform::display::Button &button) const;
    virtual void _onHeaderButtonTriggered(platform::display::Event &event);

private:
    platform::display::Button *makeHeaderButton(const QString &picture, const QString &name);
    void onHeaderButton(platform::display::Event &event);
    void drawHeader(bool outline);
    // The widest header button's drawn width, rounded up: the exit button's when both exist.
    double keptButtonWidth() const;

    QRectF _rectangle;
    quint32 _headerColor;
    int _headerHeight;
    int _cornerRadius;
    quint32 _borderColor;
    double _borderThickness;
    platform::display::Sprite *_header;
    platform::display::Sprite *_windowContainer;
    platform::display::RectangleShape *_headerBackground;
    platform::display::TextField *_title;
    QPointer<platform::display::Button> _deleteButton;
    QPointer<platform::display::Button> _exitButton;
};

} // namespace toolbar::core
