/*
 * Parses keyboard layouts into value records: dictionaryFromXML walks the document's layouts, and
 * the constructor reads the attributes of each and hands its rows to VirtualKeyboardKeyParams.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboardLayout.h"

#include "toolbar/params/TextParams.h"
#include "toolbar/utilities/XMLTools.h"

namespace toolbar::gadgets::keyboard {

using utilities::XMLTools;

VirtualKeyboardLayout::VirtualKeyboardLayout(const QDomElement &xml)
    : _id(xml.attribute(QStringLiteral("id"))), _name(xml.attribute(QStringLiteral("name"))),
      _label(xml.attribute(QStringLiteral("label"))),
      _labelColor(static_cast<quint32>(XMLTools::toInt(XMLTools::readWhole(xml.attribute(QStringLiteral("labelColor")))))),
      _labelFilters(xml.attribute(QStringLiteral("labelFilters"))),
      _headerTitle(xml.attribute(QStringLiteral("languageSelectionHeader"))),
      _okLabel(xml.attribute(QStringLiteral("okLabel"))), _cancelLabel(xml.attribute(QStringLiteral("cancelLabel")))
{
    // Only direct `row` children count. A row is appended even if it yields no keys, so row
    // positions match the document.
    for (QDomElement row = xml.firstChildElement(QStringLiteral("row")); !row.isNull();
         row = row.nextSiblingElement(QStringLiteral("row")))
        _rows.append(VirtualKeyboardKeyParams::vectorFromXML(row));
}

QMap<QString, VirtualKeyboardLayout> VirtualKeyboardLayout::dictionaryFromXML(const QDomDocument &xml, QStringList *ids,
                                                                             bool useWeakKeys)
{
    Q_UNUSED(useWeakKeys);
    QMap<QString, VirtualKeyboardLayout> layouts;
    const QDomElement root = xml.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("layout")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("layout"))) {
        VirtualKeyboardLayout layout(element);
        // The id is noted for each element, so a repeated id appears twice here but once in the
        // map. The list also keeps the document order, which the map loses by sorting its keys.
        if (ids)
            ids->append(layout.id());
        layouts.insert(layout.id(), std::move(layout));
    }
    return layouts;
}

QList<platform::display::Filter> VirtualKeyboardLayout::getFilters(const QString &filters)
{
    // The same filter texts as the toolbar's own text records.
    return params::TextParams::getFilters(filters);
}

} // namespace toolbar::gadgets::keyboard
