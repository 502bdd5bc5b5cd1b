#pragma once

#include "toolbar/savesystem/data/interfaces/IPageElement.h"

namespace toolbar::savesystem::data::interfaces {

// A text box with its styles.
class IText : public virtual IPageElement
{
public:
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    // 24-bit RGB.
    virtual quint32 fontColour() const = 0;
    virtual void setFontColour(quint32 colour) = 0;
    // A font background colour identifier, such as "fontBackgroundColour0".
    virtual QString backgroundColour() const = 0;
    virtual void setBackgroundColour(const QString &identifier) = 0;
    virtual bool isBold() const = 0;
    virtual void setBold(bool bold) = 0;
    virtual bool isItalic() const = 0;
    virtual void setItalic(bool italic) = 0;
    virtual bool isUnderlined() const = 0;
    virtual void setUnderlined(bool underlined) = 0;
    virtual quint32 fontSize() const = 0;
    virtual void setFontSize(quint32 points) = 0;
};

// A link box: the address typed into it.
class IUrl : public virtual IPageElement
{
public:
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
};

} // namespace toolbar::savesystem::data::interfaces
