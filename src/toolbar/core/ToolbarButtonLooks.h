#pragma once

#include "platform/display/Texture.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace platform::display {
class Button;
}

namespace toolbar::core {

// The look of the main-bar buttons: the active texture while hovered or while a button is the
// selected tool with a selected texture, scaled for both.
class ToolbarButtonLooks
{
public:
    // Keeps the textures the button was built with.
    void remember(const platform::display::Button &button);
    // Whether the pointer's hover over the button changed.
    bool setHovered(const QString &id, bool over);
    // The tool whose button shows the selected texture; "" none.
    void setSelected(const QString &id, const platform::display::Texture &selected);
    void clearSelected(const QString &id);
    void refresh(platform::display::Button *button) const;

private:
    QHash<QString, platform::display::Texture> _normalTextures;
    QHash<QString, platform::display::Texture> _activeTextures;
    QSet<QString> _hovered;
    QString _selected;
    platform::display::Texture _selectedTexture;
};

} // namespace toolbar::core
