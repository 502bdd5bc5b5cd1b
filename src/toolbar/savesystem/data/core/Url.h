#pragma once

#include "toolbar/savesystem/data/core/APageElement.h"
#include "toolbar/savesystem/data/interfaces/IText.h"

namespace toolbar::savesystem::data::core {

// A link box of a page: the address typed into it.
class Url : public APageElement, public interfaces::IUrl
{
public:
    Url(const QString &caption, const std::optional<QString> &guid, const QRectF &rect, bool visible = true);

    QString caption() const override { return _caption; }
    void setCaption(const QString &caption) override { _caption = caption; }

private:
    QString _caption;
};

} // namespace toolbar::savesystem::data::core
