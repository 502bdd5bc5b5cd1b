#pragma once

#include "toolbar/params/TextParams.h"

namespace platform::controls {
class TextInput;
}

namespace toolbar::params {

// A text input of the toolbar's windows: its box and font, the prompt shown while it is empty,
// the characters it takes and how many. Making one writes its text form to the console.
class TextInputParams : public TextParams
{
public:
    TextInputParams(int id, const QString &text, double x = 0, double y = 0, double width = 200, double height = 40,
                    const QString &fontName = QStringLiteral("VAGRoundedStd"), int fontSize = 20,
                    quint32 fontColor = 0, bool fontBold = true, const QString &align = QStringLiteral("left"),
                    int maxChars = 1, const QString &restrict = {}, const QString &name = {});

    // Every attribute is read; the prompt is the element's text. An absent `maxChars` gives 0:
    // no limit.
    static TextInputParams fromXML(const QDomElement &element);

    // An input with the record's geometry and format, restriction, limit and prompt.
    platform::controls::TextInput *toTextInput();

    const QString &prompt() const { return _prompt; }
    const QString &restrict() const { return _restrict; }
    int maxChars() const { return _maxChars; }

    QString toString() const;

private:
    QString _prompt;
    QString _restrict;
    int _maxChars;
};

} // namespace toolbar::params
