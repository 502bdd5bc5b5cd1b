/*
 * Declares a text box that stores its caption and styles as plain values beside the identifier,
 * rectangle and visibility of its base. Both bases inherit the element interface virtually, so the
 * base's implementations also serve callers that hold the text interface.
 */
#pragma once

#include "toolbar/savesystem/data/core/APageElement.h"
#include "toolbar/savesystem/data/interfaces/IText.h"

namespace toolbar::savesystem::data::core {

// A text box of a page with its styles.
class Text : public APageElement, public interfaces::IText
{
public:
    // Takes no styles; whoever builds the element must call the style setters afterwards.
    Text(const QString &caption, const std::optional<QString> &guid, const QRectF &rect, bool visible = true);

    QString caption() const override { return _caption; }
    void setCaption(const QString &caption) override { _caption = caption; }
    quint32 fontColour() const override { return _fontColour; }
    // Stores the value as given, without masking it to 24 bits.
    void setFontColour(quint32 colour) override { _fontColour = colour; }
    QString backgroundColour() const override { return _backgroundColour; }
    void setBackgroundColour(const QString &identifier) override { _backgroundColour = identifier; }
    bool isBold() const override { return _bold; }
    void setBold(bool bold) override { _bold = bold; }
    bool isItalic() const override { return _italic; }
    void setItalic(bool italic) override { _italic = italic; }
    bool isUnderlined() const override { return _underlined; }
    void setUnderlined(bool underlined) override { _underlined = underlined; }
    quint32 fontSize() const override { return _fontSize; }
    void setFontSize(quint32 points) override { _fontSize = points; }

private:
    QString _caption;
    quint32 _fontColour = 0;
    // Empty until a background identifier is set.
    QString _backgroundColour;
    bool _bold = false;
    bool _italic = false;
    bool _underlined = false;
    // Stays 0 until setFontSize is called, so 0 can mean that no size was given.
    quint32 _fontSize = 0;
};

} // namespace toolbar::savesystem::data::core
