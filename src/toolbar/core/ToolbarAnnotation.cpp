/*
 * Builds the annotation window and moves the current page's annotation overlays in and out of it,
 * one at a time. The overlays and `lastAnnotationIndex` live in the page, so the window finds the
 * same annotation again when it is shown later. Showing, adding, removing and paging all lead to
 * `selectAnnotation`, which detaches the old overlay, makes the new one active, attaches it and
 * updates the counter. Hiding returns the page to its toolbar overlay and empties the container.
 */
#include "toolbar/core/ToolbarAnnotation.h"

#include "ToolbarAssetsBase.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/RectangleShape.h"
#include "platform/display/TextField.h"
#include "toolbar/core/ButtonConfig.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"
#include "toolbar/overlay/Overlay.h"

namespace toolbar::core {

using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::Texture;

namespace {

constexpr double kCounterFontSize = 24;

struct PageButton
{
    // The name is both the child name that `button` looks up and the key by which `onButton` tells
    // the buttons apart.
    QString name;
    QString picture;
    double x;
};

const QList<PageButton> &pageButtons()
{
    static const QList<PageButton> buttons{
        {ToolbarAnnotation::BUTTON_ADD, QStringLiteral("annotation_plus"), 12},
        {ToolbarAnnotation::BUTTON_REMOVE, QStringLiteral("annotation_minus"), 52},
        {ToolbarAnnotation::BUTTON_PREVIOUS, QStringLiteral("annotation_previous"), 92},
        {ToolbarAnnotation::BUTTON_NEXT, QStringLiteral("annotation_next"), 132},
    };
    return buttons;
}

Texture picture(const QString &name)
{
    // Without assets the window is still built, with empty textures.
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    return assets ? assets->getTexture(name) : Texture();
}

QString windowTitle()
{
    // A configuration without this tool gives an empty title, not an error.
    const ButtonConfigTable &configuration = ToolbarMain::configuration();
    const auto entry = configuration.constFind(ButtonConfig::TOOL_ANNOTATIONS);
    return entry != configuration.constEnd() ? entry->tooltipCaption : QString();
}

// A free function because the base class needs the rectangle before `_rect` is initialised; the
// constructor calls it once for each.
QRectF stageRectangle()
{
    const ToolbarMain &facade = ToolbarMain::instance();
    return ToolbarAnnotation::windowRectangle(facade.appWidth(), facade.appHeight());
}

} // namespace

QRectF ToolbarAnnotation::windowRectangle(int appWidth, int appHeight)
{
    // Example: a stage of 1000 by 800 gives a width of 900, a left edge of (1000 - 900) / 2 = 50,
    // a top of 0.03 * 1000 = 30 and a height of 664.
    const double width = WIDTH_FRACTION * appWidth;
    return QRectF((appWidth - width) / 2, TOP_FRACTION * appWidth, width, HEIGHT_FRACTION * appHeight);
}

ToolbarAnnotation::ToolbarAnnotation()
    : ToolbarWindow(stageRectangle(), windowTitle(), HEADER_COLOUR, ANNOTATION_HEADER_HEIGHT, HEADER_CORNER_RADIUS,
                    false, true, BORDER_COLOUR, ANNOTATION_BORDER_THICKNESS),
      _rect(stageRectangle())
{
    setName(QStringLiteral("Toolbar Annotation"));
    _annotationMain = new Sprite();
    windowContainer()->addChild(_annotationMain);

    // The page fills what the header leaves: a window 664 high has a page of 664 - 35 = 629.
    const double pageHeight = _rect.height() - ANNOTATION_HEADER_HEIGHT;
    _annotationMain->addChild(new platform::display::RectangleShape(
        QRectF(0, 0, _rect.width(), pageHeight), Qt::white,
        platform::display::RectangleShape::Outline{ANNOTATION_BORDER_THICKNESS, Qt::black}));

    // The container is inset by the border so that an overlay starts inside the outline. It is
    // added after the white page and before the counter and buttons, which keeps drawings above
    // the paper and below the controls.
    _annotationOverlayContainer = new Sprite();
    _annotationOverlayContainer->setXY(ANNOTATION_BORDER_THICKNESS, ANNOTATION_BORDER_THICKNESS);
    _annotationMain->addChild(_annotationOverlayContainer);

    auto *counterBox = new Sprite();
    auto *counterPicture = new Image(picture(QStringLiteral("annotation_container_high")));
    counterBox->addChild(counterPicture);
    platform::display::TextFormat format;
    format.fontName = ToolbarMain::fontName();
    format.size = kCounterFontSize;
    format.color = Qt::white;
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    _counter = new platform::display::TextField(counterPicture->width(), counterPicture->height(),
                                                QStringLiteral("1 / 1"), format);
    // The text lies over its picture and must not take touches itself.
    _counter->setTouchable(false);
    counterBox->addChild(_counter);
    counterBox->setXY(_rect.width() - counterPicture->width(), 0);
    _annotationMain->addChild(counterBox);

    _buttonBox = new Sprite();
    auto *boxPicture = new Image(picture(QStringLiteral("annotation_container_low")));
    _buttonBox->addChild(boxPicture);
    for (const PageButton &each : pageButtons()) {
        auto *pageButton = new Button(picture(each.picture));
        pageButton->setName(each.name);
        // Centres the button in the box, one unit low: a box of 40 and a button of 30 give (40 + 2
        // - 30) / 2 = 6 instead of 5.
        pageButton->setXY(each.x, (boxPicture->height() + 2 - pageButton->height()) / 2);
        pageButton->addEventListener(platform::display::EventType::Triggered, this, &ToolbarAnnotation::onButton);
        _buttonBox->addChild(pageButton);
    }
    _buttonBox->setXY(_rect.width() - boxPicture->width(), pageHeight - boxPicture->height());
    _annotationMain->addChild(_buttonBox);
}

Button *ToolbarAnnotation::button(const QString &name) const
{
    return qobject_cast<Button *>(_buttonBox->childByName(name));
}

ToolbarPage *ToolbarAnnotation::currentPage()
{
    // Asked for on each use and not stored, so the window keeps no pointer to a page that has been
    // replaced.
    return ToolbarMain::instance().toolbarPage();
}

void ToolbarAnnotation::show()
{
    ToolbarPage *page = currentPage();
    if (!page) {
        platform::console::Console::line(QStringLiteral("ToolbarAnnotation, no toolbar page to annotate"));
        return;
    }
    // A page without annotations gets its first one here, so the selection below has an overlay to
    // show.
    if (page->annotationOverlays().isEmpty()) {
        createNewAnnotation();
        page->lastAnnotationIndex = 0;
    }
    selectAnnotation(page->lastAnnotationIndex);
    // `selectAnnotation` returns early for an index outside the list, so the counter is refreshed
    // here as well.
    refreshCounter();
    setVisible(true);
}

void ToolbarAnnotation::hide()
{
    // Without a page there is no overlay to switch back to, but the container is still emptied and
    // the window hidden.
    if (ToolbarPage *page = currentPage())
        page->selectToolbarOverlay();
    // The overlay belongs to the page; it leaves the window so that a replaced page takes it along.
    _annotationOverlayContainer->removeChildren();
    setVisible(false);
}

int ToolbarAnnotation::createNewAnnotation()
{
    ToolbarPage *page = currentPage();
    return page ? static_cast<int>(page->createAnnotationOverlay()) : -1;
}

void ToolbarAnnotation::selectAnnotation(int index)
{
    ToolbarPage *page = currentPage();
    // This check also stops paging at the ends: Previous on the first page asks for -1 and Next on
    // the last asks for the size of the list, and both leave the page as it is.
    if (!page || index < 0 || index >= page->annotationOverlays().size())
        return;
    _annotationOverlayContainer->removeChildren();
    // The page must make the overlay active before `activeOverlay` is read, or the former one
    // would be put back into the window.
    page->selectAnnotationOverlay(static_cast<unsigned>(index));
    if (overlay::Overlay *active = page->activeOverlay())
        _annotationOverlayContainer->addChild(active);
    page->lastAnnotationIndex = index;
    refreshCounter();
}

void ToolbarAnnotation::refreshCounter()
{
    ToolbarPage *page = currentPage();
    const int count = page ? static_cast<int>(page->annotationOverlays().size()) : 0;
    const int last = page ? page->lastAnnotationIndex : -1;
    // The stored index counts from zero: index 0 of 3 overlays reads "1 / 3", and no page reads "0
    // / 0".
    _counter->setText(QStringLiteral("%1 / %2").arg(last + 1).arg(count));
}

void ToolbarAnnotation::onButton(Event &event)
{
    const auto *source = event.currentTarget();
    if (!source)
        return;
    const QString &name = source->name();
    // `removePage` relies on this check and uses the page without one of its own.
    ToolbarPage *page = currentPage();
    if (!page)
        return;
    if (name == BUTTON_ADD)
        addPage();
    else if (name == BUTTON_REMOVE)
        removePage();
    else if (name == BUTTON_PREVIOUS)
        selectAnnotation(page->lastAnnotationIndex - 1);
    else if (name == BUTTON_NEXT)
        selectAnnotation(page->lastAnnotationIndex + 1);
}

void ToolbarAnnotation::addPage()
{
    const int index = createNewAnnotation();
    if (index >= 0)
        selectAnnotation(index);
}

void ToolbarAnnotation::removePage()
{
    ToolbarPage *page = currentPage();
    const int count = static_cast<int>(page->annotationOverlays().size());
    const int last = page->lastAnnotationIndex;
    // The last remaining annotation cannot be removed, so an open window keeps a page to draw on.
    if (count <= 1 || last < 0 || last >= count)
        return;
    // The overlay leaves the window before the page drops it, so the container is not left holding
    // a removed overlay.
    _annotationOverlayContainer->removeChildren();
    page->removeAnnotationOverlay(static_cast<unsigned>(last));
    // The following page moves into the freed index, and removing the last one steps back. With 3
    // pages, removing index 1 selects 1 again, while removing index 2 selects 3 - 2 = 1.
    selectAnnotation(last < count - 1 ? last : count - 2);
}

void ToolbarAnnotation::_onHeaderButtonTriggered(Event &event)
{
    Q_UNUSED(event);
    // Closing goes through the facade, the one caller of `hide`.
    ToolbarMain::instance().hideAnnotationWindow();
}

} // namespace toolbar::core
