#pragma once

#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyParams.h"

#include "platform/display/Filters.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace toolbar::gadgets::keyboard {

// One keyboard layout: its id (the key of the flag texture and of `defaultLayout`), the texts
// of the language key and of the language pop-up in its own language, and its rows of keys.
class VirtualKeyboardLayout
{
public:
    using Rows = QList<QList<VirtualKeyboardKeyParams>>;

    // An empty layout, for tables that need one.
    VirtualKeyboardLayout() = default;
    // One `layout` element with its rows, top to bottom; a row's own id is not read.
    explicit VirtualKeyboardLayout(const QDomElement &xml);

    // One layout per `layout` child of the root, by id (a later layout replaces an earlier one
    // with the same id); each id is also appended to `ids`, in document order, when given. Weak
    // keys mean nothing here: the table holds values.
    static QMap<QString, VirtualKeyboardLayout> dictionaryFromXML(const QDomDocument &xml, QStringList *ids = nullptr,
                                                                 bool useWeakKeys = false);
    // The effects of a filter text such as "shadow_1_45_0_1_4_4_3", in order.
    static QList<platform::display::Filter> getFilters(const QString &filters);

    const QString &id() const { return _id; }
    const QString &name() const { return _name; }
    const QString &label() const { return _label; }
    quint32 labelColor() const { return _labelColor; }
    const QString &labelFilters() const { return _labelFilters; }
    const QString &headerTitle() const { return _headerTitle; }
    const QString &okLabel() const { return _okLabel; }
    const QString &cancelLabel() const { return _cancelLabel; }
    const Rows &rows() const { return _rows; }

private:
    QString _id;
    QString _name;
    QString _label;
    quint32 _labelColor = 0;
    QString _labelFilters;
    QString _headerTitle;
    QString _okLabel;
    QString _cancelLabel;
    Rows _rows;
};

} // namespace toolbar::gadgets::keyboard
