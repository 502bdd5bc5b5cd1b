/*
 * Builds the whole language chooser in its constructor: first the cover, then the centred window,
 * then the list with its shading strips, and last the two buttons. The caller uses setValues to
 * preselect a layout and word the window. Both buttons report to onButton, which passes the
 * selected id to the caller's function on a confirm and hides the pop-up either way. The object is
 * hidden, not destroyed, so it can be shown again with its list intact.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboardLanguagePopUp.h"

#include "toolbar/gadgets/keyboard/KeyboardButton.h"
#include "toolbar/gadgets/keyboard/LanguageSpinnerList.h"
#include "toolbar/gadgets/keyboard/PopUpWindow.h"

#include "ToolbarAssetsBase.h"
#include "platform/display/Quad.h"

#include <cmath>

namespace toolbar::gadgets::keyboard {

namespace {

// What is taken off the panel's height to get the list's height.
constexpr double ListHeightLess = 63;
constexpr double TopStripHeight = 63;
// Measured from the top of the window's content, like TopStripHeight. The clear band between the
// strips is therefore 116 - 63 = 53 high.
constexpr double BandBottom = 116;
constexpr double ButtonWidth = 100;
constexpr double ButtonHeight = 30;
constexpr double ButtonsY = 180;
constexpr double CancelX = 67;
constexpr double OkX = 217;
const QColor ShadingColour(0x44, 0x44, 0x44);

// Sizes from the parameters can be not-a-number; those, infinities and negative sizes become 0, so
// the cover and the centring below always work with finite numbers.
double sizeOrZero(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

VirtualKeyboardLanguagePopUp::VirtualKeyboardLanguagePopUp(const VirtualKeyboardParams &keyboardParams,
                                                           ToolbarAssetsBase *assets,
                                                           const QMap<QString, VirtualKeyboardLayout> &layouts,
                                                           const QStringList &layoutIDs, OkFunction okFunction)
    : _okFunction(std::move(okFunction))
{
    setName(QStringLiteral("languagePopUp"));
    const double coverWidth = sizeOrZero(keyboardParams.width());
    const double coverHeight = sizeOrZero(keyboardParams.height());
    _bgQuad = new platform::display::Quad(coverWidth, coverHeight, QColor(0xAA, 0xAA, 0xAA), this);
    _bgQuad->setName(QStringLiteral("bgQuad"));
    _bgQuad->setAlpha(0.5);

    _window = new PopUpWindow(assets, DefaultTitle);
    // Half the cover is cut to a whole number before half the panel is taken off: a cover 801 wide
    // is centred on 400, not 400.5.
    _window->setXY(std::trunc(coverWidth / 2) - _window->panelWidth() / 2,
                   std::trunc(coverHeight / 2) - _window->panelHeight() / 2);
    addChild(_window);

    const double listWidth = _window->panelWidth();
    const double listHeight = _window->panelHeight() - ListHeightLess;
    // The resting item stands in the middle of the clear band between the two shading strips.
    const double restTop = TopStripHeight + (BandBottom - TopStripHeight - LanguageSpinnerList::ItemHeight) / 2;
    // The list gets restTop so that its resting item lines up with the gap left by the strips; a
    // change to the strip constants moves both together.
    _list = new LanguageSpinnerList(listWidth, listHeight, restTop, keyboardParams.defaultTextFormatParams());
    for (const QString &id : layoutIDs) {
        // An id without a layout is skipped, so positions in the list can differ from positions in
        // layoutIDs. Code that needs an item must look it up by id, as setValues does.
        const auto layout = layouts.constFind(id);
        if (layout == layouts.constEnd())
            continue;
        // The flag is found by the layout's id, so texture names must follow the ids. Without
        // assets the item gets an empty texture.
        const platform::display::Texture flag =
            assets ? assets->getTexture(QStringLiteral("keyboard_flag_") + id) : platform::display::Texture();
        _list->addItem({id, layout->name() + QStringLiteral(" (") + layout->label() + QStringLiteral(")"), flag});
    }
    _window->content()->addChild(_list);

    // The strips are made after the list is added so that they lie over it and dim the items
    // outside the clear band.
    auto *topShade = new platform::display::Quad(listWidth, TopStripHeight, ShadingColour, _window->content());
    topShade->setName(QStringLiteral("topShade"));
    // It starts at 116 and is listHeight - 116 high, so it ends exactly at the list's lower edge.
    auto *bottomShade = new platform::display::Quad(listWidth, listHeight - BandBottom, ShadingColour, _window->content());
    bottomShade->setName(QStringLiteral("bottomShade"));
    bottomShade->setY(BandBottom);
    for (platform::display::Quad *shade : {topShade, bottomShade}) {
        shade->setAlpha(0.8);
        // Lets touches on the dimmed parts through to the list beneath.
        shade->setTouchable(false);
    }

    const auto listener = [this](KeyboardButton &button) { onButton(button); };
    _cancel = getButton(QStringLiteral("Cancel"), ButtonWidth, ButtonHeight, assets, keyboardParams.keysRectangle(),
                        keyboardParams.defaultTextFormatParams(), listener);
    // onButton tells the buttons apart by these names, so they must stay fixed while the labels
    // change with the language.
    _cancel->setName(QStringLiteral("cancel"));
    _cancel->setXY(CancelX, ButtonsY);
    _window->content()->addChild(_cancel);
    _ok = getButton(QStringLiteral("OK"), ButtonWidth, ButtonHeight, assets, keyboardParams.keysRectangle(),
                    keyboardParams.defaultTextFormatParams(), listener);
    _ok->setName(QStringLiteral("ok"));
    _ok->setXY(OkX, ButtonsY);
    _window->content()->addChild(_ok);
}

void VirtualKeyboardLanguagePopUp::setValues(const QString &id, const QString &headerTitle, const QString &okLabel,
                                             const QString &cancelLabel)
{
    // The members are guarded pointers that turn null once their object is deleted, hence the
    // checks here. An unknown id leaves the selection alone, but the texts are still replaced.
    if (_list)
        for (int index = 0; index < _list->count(); ++index)
            if (_list->itemAt(index).id == id) {
                _list->setSelectedIndex(index);
                break;
            }
    if (_window)
        _window->setTitle(headerTitle);
    if (_ok)
        _ok->setLabel(okLabel);
    if (_cancel)
        _cancel->setLabel(cancelLabel);
}

// The button comes back without a parent; the caller has to place it and add it to a display tree.
KeyboardButton *VirtualKeyboardLanguagePopUp::getButton(const QString &label, double width, double height,
                                                        ToolbarAssetsBase *assets, const QRectF &grid,
                                                        const params::TextFormatParams &format,
                                                        std::function<void(KeyboardButton &)> buttonListener)
{
    return new KeyboardButton(assets, label, width, height, grid, format, std::move(buttonListener));
}

void VirtualKeyboardLanguagePopUp::onButton(KeyboardButton &button)
{
    // Nothing is reported while no item is selected. The callback runs before the pop-up hides, so
    // it must not delete this object.
    if (button.name() == QLatin1String("ok") && _okFunction && _list && _list->selectedIndex() >= 0)
        _okFunction(_list->selectedId());
    setVisible(false);
}

} // namespace toolbar::gadgets::keyboard
