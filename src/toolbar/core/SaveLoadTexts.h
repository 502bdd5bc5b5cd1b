#pragma once

#include "platform/display/Texture.h"

#include <QString>

namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Button;
class Image;
class TextField;
} // namespace platform::display

namespace toolbar::core {

// Builds the pieces of the save and load windows from the `loadSave` texts of the selected
// language block. A text the block lacks gives an empty piece and a console line, so a window
// always opens.
class SaveLoadTexts
{
public:
    SaveLoadTexts() = delete;

    static platform::display::Texture texture(const QString &textureName);
    static platform::display::Image *picture(const QString &textureName);
    static platform::display::TextField *textField(const QString &textName);
    // A "saveLoad_button" button labelled and styled by the text.
    static platform::display::Button *button(const QString &textName);
    static platform::controls::TextInput *textInput(const QString &inputName);
};

} // namespace toolbar::core
