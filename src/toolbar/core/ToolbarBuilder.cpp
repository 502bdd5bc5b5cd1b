/*
 * Builds the draw bar, the font bar and the main bar as children of the toolbar and returns them
 * with a map from id to element. Buttons of all three pass through `createToolbarButton`, which
 * places and names them, hands them to the `_listen` callback and applies tooltip and visibility
 * from their records. Main-bar buttons are also given to `_looks`. A missing texture or main-bar
 * record is reported on the console and building goes on.
 */
#include "toolbar/core/ToolbarBuilder.h"

#include "ToolbarAssetsBase.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarButtonLooks.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarRecords.h"
#include "toolbar/core/ToolbarRows.h"
#include "toolbar/core/ToolbarToolTip.h"
#include "toolbar/params/ButtonConfigParams.h"

#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"

#include <QList>

#include <optional>
#include <utility>

namespace toolbar::core {

using platform::console::Console;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::Texture;

namespace {

const QString kName = QStringLiteral("Toolbar");
constexpr double kPressedScale = 0.9;
constexpr double kHideToolbarTooltipShift = 20;

} // namespace

ToolbarBuilder::ToolbarBuilder(Sprite &toolbar, ToolbarButtonLooks &looks, Listen listen)
    : _toolbar(toolbar), _looks(looks), _listen(std::move(listen))
{
}

ToolbarBars ToolbarBuilder::build()
{
    // The order sets the stacking: later children lie in front, so the main bar covers the two
    // bars that slide up behind it.
    createDrawBar();
    createFontBar();
    createMainBar();
    // Hands over the result and leaves `_bars` empty, so the builder keeps no pointers to what it
    // built.
    return std::exchange(_bars, {});
}

void ToolbarBuilder::createDrawBar()
{
    _bars.drawBar = new Sprite();
    // The background goes in first because the bar takes its height from its content, and the
    // buttons are centred in that height.
    _bars.drawBar->addChild(new Image(texture(QStringLiteral("colour_and_weight_background"))));
    _toolbar.addChild(_bars.drawBar);
    // Weights and colours get a group each so that either can be shown without the other. The
    // groups stay at the origin here, so a button's x also counts from the bar's left edge.
    _bars.weightGroup = new Sprite();
    _bars.drawBar->addChild(_bars.weightGroup);
    for (const OptionButton &button : weightButtons())
        _bars.elements.insert(button.id, createToolbarButton(texture(button.texture), button.x, _bars.weightGroup, button.id,
                                                              _bars.drawBar->height(), {}, {}, {}));
    _bars.coloursGroup = new Sprite();
    _bars.drawBar->addChild(_bars.coloursGroup);
    for (const OptionButton &button : colourButtons())
        _bars.elements.insert(button.id, createToolbarButton(texture(button.texture), button.x, _bars.coloursGroup,
                                                              button.id, _bars.drawBar->height(), {}, {}, {}));
}

void ToolbarBuilder::createFontBar()
{
    _bars.fontBar = new Sprite();
    _bars.fontBar->addChild(new Image(texture(QStringLiteral("colour_and_weight_background"))));
    // Measured while the bar holds its background alone, so labels and buttons added later cannot
    // alter the height they are centred in.
    _bars.fontBarHeight = _bars.fontBar->height();
    _toolbar.addChild(_bars.fontBar);
    for (const FontSection &section : fontSections()) {
        Sprite *label =
            createToolbarImage(texture(section.label), section.labelX, _bars.fontBar, QStringLiteral("graphic"), _bars.fontBarHeight);
        // The record decides about the tooltip only; the label itself is shown in any case.
        if (!section.tooltipRecord.isEmpty())
            if (const std::optional<ButtonConfig> record = buttonRecord(section.tooltipRecord); record && record->visible)
                attachTooltip(label, section.tooltipRecord, 0);
        for (const OptionButton &button : section.buttons)
            _bars.elements.insert(button.id, createToolbarButton(texture(button.texture), button.x, _bars.fontBar,
                                                                  button.id, _bars.fontBarHeight, {}, {}, {}));
    }
}

void ToolbarBuilder::createMainBar()
{
    _bars.mainBar = new Sprite();
    _bars.mainBar->addChild(new Image(texture(QStringLiteral("background"))));
    // The cast drops a fraction: a background 79.6 high gives a bar height of 79.
    _bars.barHeight = static_cast<int>(_bars.mainBar->height());
    for (const MainButton &button : mainButtons()) {
        const std::optional<ButtonConfig> record = buttonRecord(button.id);
        // The button is still built, at x 0 and hidden, so a lookup by its id finds an element.
        if (!record)
            Console::line(kName + QStringLiteral(", no button record: ") + button.id);
        // A row without a normal texture stands for the notes indicator. It is a clip and not a
        // button, so it gets no listener, no tooltip and no entry in `_looks`.
        if (button.normal.isEmpty()) {
            FrameClip *indicator = createToolbarMultiStateImage(_bars.barHeight);
            indicator->setX(record ? record->posX : 0);
            indicator->setVisible(record && record->visible);
            _bars.mainBar->addChild(indicator);
            _bars.elements.insert(button.id, indicator);
            continue;
        }
        // May be null; the alignment is then empty and the pivot stays where it is.
        const params::ButtonConfigParams *language = languageRecord(button.id);
        Button *built = createToolbarButton(texture(button.normal), record ? record->posX : 0, _bars.mainBar, button.id,
                                            _bars.barHeight, texture(button.active),
                                            record ? record->tooltipCaption : QString(),
                                            language ? language->align() : QString());
        // A main-bar button the languages file does not describe stays out of sight.
        if (!record)
            built->setVisible(false);
        _looks.remember(*built);
        _bars.elements.insert(button.id, built);
    }
    _toolbar.addChild(_bars.mainBar);
}

FrameClip *ToolbarBuilder::createToolbarMultiStateImage(double forcedHeight)
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    // Without assets or matching textures the clip is made from an empty list, so the id still has
    // its element.
    const QList<Texture> frames = assets ? assets->getTextures(QStringLiteral("button_notes_")) : QList<Texture>();
    if (frames.isEmpty())
        Console::line(kName + QStringLiteral(", no texture: button_notes_"));
    auto *indicator = new FrameClip(frames);
    indicator->setName(Toolbar::TOOL_SAVE_EXISTS);
    indicator->setY((forcedHeight - indicator->height()) / 2);
    return indicator;
}

Button *ToolbarBuilder::createToolbarButton(const Texture &normal, double x, Sprite *parent, const QString &id,
                                     double forcedHeight, const Texture &active, const QString &tooltip,
                                     const QString &align)
{
    auto *button = new Button(normal, {}, active);
    // A height of zero or less falls back to the parent's height, which is then read before this
    // button joins it.
    const double height = forcedHeight > 0 ? forcedHeight : parent->height();
    // Centred by the normal picture: a bar of 80 and a picture of 60 give y = 10.
    button->setXY(x, (height - normal.height()) / 2);
    button->setName(id);
    // Must follow `setXY`: the call keeps the button's place on screen while it moves the pivot,
    // whereas a position set afterwards would apply to the moved pivot and shift the picture.
    Toolbar::alignAndKeepXY(button, align);
    // Option buttons come without an active texture, so they do not shrink when pressed and
    // `_listen` receives false for them.
    if (active)
        button->setScaleWhenDown(kPressedScale);
    _listen(*button, static_cast<bool>(active));
    if (!tooltip.isEmpty())
        attachTooltip(button, id, id == Toolbar::TOOL_HIDE_TOOLBAR ? kHideToolbarTooltipShift : 0);
    // Without a record the visibility is left alone; `createMainBar` then hides its own button,
    // while an option button stays as created.
    if (const std::optional<ButtonConfig> record = buttonRecord(id))
        button->setVisible(record->visible);
    parent->addChild(button);
    return button;
}

Sprite *ToolbarBuilder::createToolbarImage(const Texture &picture, double x, Sprite *parent, const QString &name,
                                    double forcedHeight)
{
    // The picture sits in a `Sprite` because `attachTooltip` adds the bubble as a child of its
    // owner and skips an owner of another kind.
    auto *holder = new Sprite();
    holder->setXY(x, (forcedHeight - picture.height()) / 2);
    auto *image = new Image(picture);
    image->setName(name);
    holder->addChild(image);
    parent->addChild(holder);
    return holder;
}

void ToolbarBuilder::attachTooltip(DisplayObject *owner, const QString &id, double offset)
{
    // The bubble is made from the button's own record; an empty caption gives none.
    const std::optional<ButtonConfig> record = buttonRecord(id);
    // As a child of its owner the bubble moves and hides with it.
    auto *parent = dynamic_cast<platform::display::Sprite *>(owner);
    if (!record || record->tooltipCaption.isEmpty() || !parent)
        return;
    parent->addChild(new ToolbarToolTip(owner, record->tooltipCaption, record->tooltipScaleX, record->tooltipScaleY,
                                        record->tooltipFontName, record->tooltipFontSize, 0x000000, false, offset));
}

Texture ToolbarBuilder::texture(const QString &name) const
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    Texture found = assets ? assets->getTexture(name) : Texture();
    // The null texture is still returned, so one missing picture costs a console line and not the
    // whole toolbar.
    if (found.isNull())
        Console::line(kName + QStringLiteral(", no texture: ") + name);
    return found;
}

} // namespace toolbar::core
