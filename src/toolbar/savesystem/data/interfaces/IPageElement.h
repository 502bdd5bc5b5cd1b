#pragma once

#include <QRectF>
#include <QString>

namespace toolbar::savesystem::data::interfaces {

// One element of a notes page; elements are told apart by their concrete kind.
class IPageElement
{
public:
    virtual ~IPageElement() = default;

    virtual QString guid() const = 0;
    virtual QRectF rect() const = 0;
    virtual void setRect(const QRectF &rect) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

} // namespace toolbar::savesystem::data::interfaces
