#pragma once

#include "toolbar/savesystem/data/interfaces/IPageElement.h"

#include <optional>

namespace toolbar::savesystem::data::core {

// What every notes element has: the identifier that ties it to its live object and its records,
// its rectangle and whether it is shown.
class APageElement : public virtual interfaces::IPageElement
{
public:
    // A fresh identifier when none is given.
    explicit APageElement(const std::optional<QString> &guid = std::nullopt, const QRectF &rect = {},
                          bool visible = true);

    QString guid() const override { return _guid; }
    QRectF rect() const override { return _rect; }
    void setRect(const QRectF &rect) override { _rect = rect; }
    bool visible() const override { return _visible; }
    void setVisible(bool visible) override { _visible = visible; }

private:
    QString _guid;
    QRectF _rect;
    bool _visible;
};

} // namespace toolbar::savesystem::data::core
