/*
 * Turns an atlas layout into XML text: a root element that names the picture file, with one empty
 * element for the name and rectangle of each region, in layout order.
 */
#include "AtlasDescription.h"

#include <QXmlStreamWriter>

namespace demobook {

QString AtlasDescription::text(const QString &imageFileName, const AtlasLayout &layout)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TextureAtlas"));
    xml.writeAttribute(QStringLiteral("imagePath"), imageFileName);
    for (const PlacedRegion &region : layout.regions) {
        // The attributes that follow belong to this empty element, which the writer closes by
        // itself at the next element, so it needs no matching end call.
        xml.writeEmptyElement(QStringLiteral("SubTexture"));
        xml.writeAttribute(QStringLiteral("name"), region.name);
        xml.writeAttribute(QStringLiteral("x"), QString::number(region.rect.x()));
        xml.writeAttribute(QStringLiteral("y"), QString::number(region.rect.y()));
        xml.writeAttribute(QStringLiteral("width"), QString::number(region.rect.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(region.rect.height()));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

} // namespace demobook
