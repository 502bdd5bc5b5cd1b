#pragma once

#include "Amf3Bytes.h"

#include <QByteArray>
#include <QString>

#include <zlib.h>

// Hand-made notes files: the AMF3 of a shape library with one stroke and one marker rectangle,
// written with string, traits and object references as another writer may send them.
namespace notes_fixtures {

inline const QString kStrokeGuid = QStringLiteral("00000000-0000-4000-8000-000000000001");
inline const QString kRectangleGuid = QStringLiteral("00000000-0000-4000-8000-000000000002");

// A stroke of thickness 5 (integer-coded), colour 0xFF0000, opacity 0.5, through (10, 20.5),
// (30.25, 40) and (10, 20.5) again: the second point takes the first one's traits by reference,
// the third is the first point by object reference. The points use an alias of their own.
inline QByteArray strokeRecord()
{
    return bytes({0x0A, 0x43}) + inlineString("toolbar.savesystem.data.ShapeData") + inlineString("strokeThickness")
        + inlineString("strokeColor") + inlineString("strokeAlpha") + inlineString("lines")
        + bytes({0x04, 0x05})                         // strokeThickness 5
        + bytes({0x04, 0x83, 0xFE, 0x80, 0x00})       // strokeColor 0xFF0000
        + bytes({0x05}) + realBytes(0.5)              // strokeAlpha
        + bytes({0x10, 0x07, 0x00}) + inlineString("geom.Point")
        + bytes({0x0A, 0x23, 0x0A}) + inlineString("x") + inlineString("y") + bytes({0x04, 0x0A}) + bytes({0x05})
        + realBytes(20.5)                                                     // point #2
        + bytes({0x0A, 0x05}) + bytes({0x05}) + realBytes(30.25) + bytes({0x04, 0x28}) // traits #1
        + bytes({0x0A, 0x04});                                                // object #2 again
}

// A rectangle of line thickness 2, black, opacity 1, filled 0x00FF00 at 0.7, placed at
// (100, 50.5), 200 by 30; its place is an untyped dynamic object.
inline QByteArray rectangleRecord()
{
    return bytes({0x0A, 0x81, 0x03}) + inlineString("toolbar.savesystem.data.ShapeDataRectangle")
        + inlineString("strokeThickness") + inlineString("strokeColor") + inlineString("strokeAlpha")
        + inlineString("lines") + inlineString("fillColor") + inlineString("fillAlpha") + inlineString("transparent")
        + inlineString("rectangle") + bytes({0x05}) + realBytes(2.0) + bytes({0x04, 0x00}) + bytes({0x04, 0x01})
        + bytes({0x01})                                   // lines: null
        + bytes({0x04, 0x83, 0xFE, 0x00})                 // fillColor 0x00FF00
        + bytes({0x05}) + realBytes(0.7) + bytes({0x02})  // fillAlpha, transparent false
        + bytes({0x0A, 0x0B, 0x01}) + inlineString("x") + bytes({0x04, 0x64}) + inlineString("y") + bytes({0x05})
        + realBytes(50.5) + inlineString("width") + bytes({0x04, 0x81, 0x48}) + inlineString("height")
        + bytes({0x04, 0x1E}) + bytes({0x01});
}

inline QByteArray byteArray(const QByteArray &content)
{
    Q_ASSERT(content.size() < 8192);
    const int header = static_cast<int>((content.size() << 1) | 1);
    return bytes({0x0C, 0x80 | (header >> 7), header & 0x7F}) + content;
}

// The library: an untyped object whose members are named by identifiers; the entries share the
// first entry's traits, `guid` refers back to the member's name, and a third member named
// "alias" is the first entry again by object reference.
inline QByteArray library()
{
    return bytes({0x0A, 0x0B, 0x01})                                               // object #0, traits #0
        + inlineString(kStrokeGuid) + bytes({0x0A, 0x01})                          // #1 with traits #0
        + inlineString("guid") + bytes({0x06, 0x00})                               // = string #0
        + inlineString("data") + byteArray(strokeRecord()) + bytes({0x01})         // #2
        + inlineString(kRectangleGuid) + bytes({0x0A, 0x01})                       // #3
        + bytes({0x02, 0x06, 0x06})                                                // "guid" = string #3
        + bytes({0x04}) + byteArray(rectangleRecord()) + bytes({0x01})             // "data", #4
        + inlineString("alias") + bytes({0x0A, 0x02})                              // object #1 again
        + bytes({0x01});
}

inline QByteArray zlibCompressed(const QByteArray &raw)
{
    QByteArray compressed(static_cast<qsizetype>(compressBound(static_cast<uLong>(raw.size()))), '\0');
    uLongf size = static_cast<uLongf>(compressed.size());
    compress2(reinterpret_cast<Bytef *>(compressed.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
              static_cast<uLong>(raw.size()), 6);
    compressed.resize(static_cast<qsizetype>(size));
    return compressed;
}

inline QByteArray zlibUncompressed(const QByteArray &compressed, qsizetype expectedSize)
{
    QByteArray raw(expectedSize + 16, '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef *>(raw.data()), &size, reinterpret_cast<const Bytef *>(compressed.constData()),
                   static_cast<uLong>(compressed.size()))
        != Z_OK)
        return {};
    raw.resize(static_cast<qsizetype>(size));
    return raw;
}

// A data.xml naming both records, a graphic without an entry and an element of an unknown type.
inline QByteArray dataXml(const QString &bookName)
{
    return QStringLiteral(R"(<book bookName="%1">
  <pages>
    <page pageName="0|1|8|unit|26|1|6">
      <pageElements>
        <pageElement GUID="t-1" posX="120.5" posY="40" width="300" height="120" visible="true" type="Text" caption="one&#xA;two&#10;three" fontColour="16711680" backgroundColour="fontBackgroundColour3" isBold="true" isItalic="false" isUnderlined="true" fontSize="45"/>
        <pageElement GUID="%2" posX="0" posY="0" width="0" height="0" visible="true" type="Graphic" blendMode="erase"/>
        <pageElement GUID="%3" posX="3" posY="4" width="0" height="0" visible="false" type="Graphic" blendMode="normal"/>
        <pageElement GUID="no-entry" posX="0" posY="0" width="0" height="0" visible="true" type="Graphic" blendMode="normal"/>
        <pageElement GUID="h-1" posX="1" posY="1" width="1" height="1" visible="true" type="Hide"/>
        <pageElement GUID="u-1" visible="TRUE" type="Url" caption="http://a.example/"/>
      </pageElements>
      <annotationPages>
        <page pageName="annotation # 1">
          <pageElements/>
        </page>
        <page pageName="annotation # 2">
          <pageElements>
            <pageElement GUID="t-2" posX="1" posY="2" width="3" height="4" visible="true" type="Text" caption="x"/>
          </pageElements>
        </page>
      </annotationPages>
    </page>
    <page pageName="0|1">
      <pageElements/>
      <annotationPages/>
    </page>
  </pages>
</book>
)")
        .arg(bookName, kStrokeGuid, kRectangleGuid)
        .toUtf8();
}

} // namespace notes_fixtures
