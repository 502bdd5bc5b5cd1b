/*
 * Holds the button textures by name together with the hovered ids and the one selected id. The
 * setters change only this state; a button looks different once refresh has worked out its texture
 * and scale from it.
 */
#include "toolbar/core/ToolbarButtonLooks.h"

#include "platform/display/Button.h"

namespace toolbar::core {

using platform::display::Texture;

namespace {

constexpr double kHoverScale = 1.1;
constexpr double kSelectedScale = 1.2;

} // namespace

void ToolbarButtonLooks::remember(const platform::display::Button &button)
{
    _normalTextures.insert(button.name(), button.upState());
    _activeTextures.insert(button.name(), button.downState());
}

bool ToolbarButtonLooks::setHovered(const QString &id, bool over)
{
    // An unchanged state returns false, so repeated hover events need no redraw.
    if (over == _hovered.contains(id))
        return false;
    if (over)
        _hovered.insert(id);
    else
        _hovered.remove(id);
    return true;
}

void ToolbarButtonLooks::setSelected(const QString &id, const Texture &selected)
{
    _selected = id;
    _selectedTexture = selected;
}

void ToolbarButtonLooks::clearSelected(const QString &id)
{
    // Only the current selection is cleared; a late call for an earlier tool leaves the newer one
    // alone.
    if (_selected == id)
        _selected.clear();
}

void ToolbarButtonLooks::refresh(platform::display::Button *button) const
{
    if (!button)
        return;
    const QString id = button->name();
    const bool selected = _selected == id;
    const bool hovered = _hovered.contains(id) && _activeTextures.value(id);
    Texture shown = _normalTextures.value(id);
    if (selected)
        shown = _selectedTexture;
    if (hovered)
        shown = _activeTextures.value(id);
    button->setUpState(shown);
    // The factors multiply: selected and hovered together give 1.2 * 1.1 = 1.32.
    button->setScale((selected ? kSelectedScale : 1.0) * (hovered ? kHoverScale : 1.0));
}

} // namespace toolbar::core
