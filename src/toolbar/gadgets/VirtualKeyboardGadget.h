#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

#include <QPointer>

namespace toolbar::gadgets {

namespace keyboard {
class VirtualKeyboard;
}

// The floating window that holds the on-screen keyboard: a black frame around the keyboard, fitted
// to its scaled size, with the header bar while selected. It moves only by its header, whatever
// the tool, so that typing on the keys never drags it; showing or hiding it drops the keyboard's
// target and runs the focus watch only while it is shown.
class VirtualKeyboardGadget : public ABaseGadget
{
    Q_OBJECT
public:
    explicit VirtualKeyboardGadget(const QRectF &rectangle);

    void selectGadget(bool selected) override;
    // Takes every rectangle, without minimum, and refits the header and the frame to it.
    void update(const QRectF &rectangle) override;

    // Builds the keyboard; done on first use, since its keys take long to lay out and the
    // window stays hidden until asked for. Its first placement waits for it.
    void ensureKeyboard();
    // None until built.
    keyboard::VirtualKeyboard *keyboard() const;
    // Whether the first placement under the tool bar's page has been made.
    bool placed() const { return _placed; }

protected:
    void _onHeaderButtonTriggered(platform::display::Event &event) override;
    void _onTouch(platform::display::TouchEvent &event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void fitToKeyboard();
    void onHeaderTouch(platform::display::TouchEvent &event);
    void onAddedToStage(platform::display::Event &event);
    void placeOnce();
    void placeUnderPage();

    QPointer<keyboard::VirtualKeyboard> _keyboard;
    platform::display::VectorShape *_background;
    platform::display::VectorShape *_selectedBorder;
    QPointF _headerTouchStart;
    bool _placed = false;
};

} // namespace toolbar::gadgets
