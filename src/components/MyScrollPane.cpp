#include "components/MyScrollPane.h"

#include "Utilities/Dispose.h"

#include "platform/console/Console.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Quad.h"

namespace components {

using platform::console::Console;
using platform::controls::ScrollContainer;
using platform::display::Quad;

namespace {
QColor colourOf(quint32 rgb, double alpha = 1)
{
    QColor colour = QColor::fromRgb(rgb & 0xFFFFFF);
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}
} // namespace

MyScrollPane::MyScrollPane(double x, double y, double width, double height, bool verticalLayout,
                           double verticalLayoutGap, quint32 scrollbarColor, quint32 scrollbarBGColor,
                           DisplayObject *parent)
    : ScrollContainer(width, height, parent)
{
    setName(DisplayName);
    setXY(x, y);
    setLayout(verticalLayout ? Layout::Vertical : Layout::None);
    setGap(verticalLayoutGap);
    setScrollBarPolicy(ScrollBarPolicy::Always);
    setScrollBarSkins(new Quad(BarWidth, BarWidth, colourOf(scrollbarBGColor, TrackAlpha)),
                      new Quad(BarWidth, ThumbHeight, colourOf(scrollbarColor)));
    addEventListener(platform::display::EventType::Change, this, &MyScrollPane::onScrollChanged);
}

MyScrollPane::~MyScrollPane() = default;

void MyScrollPane::addToContainer(DisplayObject *child)
{
    addItem(child);
}

void MyScrollPane::setScrollable(bool scrollable)
{
    _scrollable = scrollable;
    setScrollingEnabled(scrollable);
}

void MyScrollPane::onScrollChanged(platform::display::Event &event)
{
    // Content may send change events of its own that bubble up to here.
    if (event.target() != this)
        return;
    Console::line(QStringLiteral("value = ") + QString::number(scrollValue(), 'g', 15));
}

void MyScrollPane::unload(bool disposeChildren)
{
    if (_unloaded)
        return;
    _unloaded = true;
    // The bar is part of the container and goes with it; here it stops listening and hides.
    if (platform::controls::ScrollBar *bar = scrollBar()) {
        bar->dispose();
        bar->setVisible(false);
    }
    removeEventListeners();
    // Taken out one by one whatever each child's own freeing does, so the loop always ends.
    while (numItems() > 0) {
        const QPointer<DisplayObject> child(itemAt(0));
        if (disposeChildren)
            Utilities::Dispose::dispose(child);
        if (child && itemIndex(child) >= 0)
            removeItem(child, disposeChildren);
    }
    Utilities::Dispose::scroll(this, disposeChildren);
}

} // namespace components
