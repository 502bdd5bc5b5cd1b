/*
 * Holds the notes format to exact bytes and text, reading fixtures and writing values for both the
 * shape library and the data XML. ShapeLibrary keeps the encoded bytes of each shape under its
 * guid, ShapeRecordCodec turns such bytes into a stroke or a rectangle record and back, and
 * NotesXml builds the book and asks a function given by the caller for the shape behind a guid.
 * The binary side is AMF3, where repeated strings, traits and objects are sent as indexes into
 * tables, so hand-written bytes depend on all that comes before them.
 */
#include "toolbar/savesystem/core/NotesXml.h"
#include "toolbar/savesystem/core/ShapeLibrary.h"
#include "toolbar/savesystem/core/ShapeRecordCodec.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"
#include "toolbar/savesystem/data/core/Text.h"
#include "toolbar/savesystem/data/core/Url.h"
#include "toolbar/savesystem/utils/Amf3Reader.h"

#include "../support/NotesFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace toolbar::savesystem;
using namespace toolbar::savesystem::data::interfaces;
using core::NotesXml;
using core::ShapeLibrary;
using core::ShapeRecordCodec;
using namespace notes_fixtures;

// A rectangle record is also a ShapeData, so the cast has to fail to prove a plain stroke. A
// failed ASSERT leaves only this helper, and the calling test continues.
void expectFixtureStroke(const std::shared_ptr<data::ShapeData> &record)
{
    ASSERT_TRUE(record);
    EXPECT_FALSE(dynamic_cast<data::ShapeDataRectangle *>(record.get()));
    EXPECT_EQ(record->strokeThickness, 5);
    EXPECT_EQ(record->strokeColor, 0xFF0000u);
    EXPECT_EQ(record->strokeAlpha, 0.5);
    EXPECT_EQ(record->lines, (QList<QPointF>{{10, 20.5}, {30.25, 40}, {10, 20.5}}));
}

void expectFixtureRectangle(const std::shared_ptr<data::ShapeData> &record)
{
    const auto *rectangle = dynamic_cast<data::ShapeDataRectangle *>(record.get());
    // The cast gives null both for a null record and for a plain stroke, so this one check covers
    // both before the fields are read.
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->strokeThickness, 2);
    EXPECT_EQ(rectangle->strokeColor, 0u);
    EXPECT_EQ(rectangle->strokeAlpha, 1);
    EXPECT_TRUE(rectangle->lines.isEmpty());
    EXPECT_EQ(rectangle->fillColor, 0x00FF00u);
    EXPECT_EQ(rectangle->fillAlpha, 0.7);
    EXPECT_FALSE(rectangle->transparent);
    EXPECT_EQ(rectangle->rectangle, QRectF(100, 50.5, 200, 30));
}

TEST(NotesFileFormatTest, ReadsTheShapeLibraryCompressedOrNot)
{
    // The same bytes are given once compressed and once plain; decode has to tell them apart by
    // itself, as the caller passes no hint.
    for (const QByteArray &file : {zlibCompressed(library()), library()}) {
        QString error;
        const std::optional<ShapeLibrary> read = ShapeLibrary::decode(file, &error);
        ASSERT_TRUE(read) << error.toStdString();
        EXPECT_EQ(read->entries().keys(), (QStringList{kStrokeGuid, kRectangleGuid}));
        expectFixtureStroke(ShapeRecordCodec::decode(*read->entry(kStrokeGuid)));
        expectFixtureRectangle(ShapeRecordCodec::decode(*read->entry(kRectangleGuid)));
    }
}

TEST(NotesFileFormatTest, WritesTheLibraryAsOneCompressedObjectOfEntries)
{
    ShapeLibrary written;
    // The entries go in as b, then a, but are expected as a, then b: the file follows the order of
    // the keys, not that of the calls.
    written.setEntry(QStringLiteral("b"), bytes({0x01}));
    written.setEntry(QStringLiteral("a"), bytes({0x02, 0x03}));
    // In AMF3 a length or index is shifted left by one, and a low bit of 0 marks a reference. The
    // strings are numbered as they first appear: a is 0, guid 1, data 2, b 3. In the second entry
    // 0x02 therefore means guid, 0x06 after the string marker means b, and 0x04 means data, while
    // 0x0A 0x01 reuses the traits of the first object.
    const QByteArray expected = bytes({0x0A, 0x0B, 0x01})
        + inlineString("a") + bytes({0x0A, 0x01}) + inlineString("guid") + bytes({0x06, 0x00}) + inlineString("data")
        + bytes({0x0C, 0x05, 0x02, 0x03, 0x01})
        + inlineString("b") + bytes({0x0A, 0x01, 0x02, 0x06, 0x06, 0x04, 0x0C, 0x03, 0x01, 0x01}) + bytes({0x01});
    const QByteArray file = written.encode();
    // The comparison is made on the unpacked bytes, since compressed output for the same content
    // can differ between builds of the compression library.
    EXPECT_EQ(zlibUncompressed(file, expected.size()), expected);
}

TEST(NotesFileFormatTest, RecordsCarryTheirAliasesAndComeBackWhole)
{
    data::ShapeData stroke;
    stroke.strokeThickness = 4.5;
    stroke.strokeColor = 0xFFFFFFu;
    stroke.strokeAlpha = 0.25;
    stroke.lines = {{1, 2}, {3.5, -4}};
    // The result is kept in a variable because the object and vector pointers taken below point
    // into its value.
    const utils::Amf3Reader::Result strokeValue = utils::Amf3Reader::decode(ShapeRecordCodec::encode(stroke));
    ASSERT_TRUE(strokeValue.value);
    const utils::Amf3Object *strokeObject = strokeValue.value->toObject();
    EXPECT_EQ(strokeObject->traits.className, QStringLiteral("toolbar.savesystem.data.ShapeData"));
    const utils::Amf3Vector *points = strokeObject->member("lines")->toVector();
    ASSERT_TRUE(points);
    // The lines are a typed object vector, not a plain array, and both the vector and each point
    // in it carry the point alias.
    EXPECT_EQ(strokeValue.value->toObject()->member("lines")->type(), utils::Amf3Value::Type::ObjectVector);
    EXPECT_EQ(points->typeName, ShapeRecordCodec::POINT_ALIAS);
    EXPECT_EQ(points->items[1].toObject()->traits.className, ShapeRecordCodec::POINT_ALIAS);

    const std::shared_ptr<data::ShapeData> strokeBack = ShapeRecordCodec::decode(ShapeRecordCodec::encode(stroke));
    ASSERT_TRUE(strokeBack);
    EXPECT_EQ(strokeBack->strokeColor, 0xFFFFFFu);
    EXPECT_EQ(strokeBack->lines, stroke.lines);

    data::ShapeDataRectangle rectangle;
    rectangle.fillColor = 0xF9ED41u;
    rectangle.fillAlpha = 0;
    rectangle.transparent = true;
    rectangle.rectangle = QRectF(-5, 6, 7.25, 8);
    const utils::Amf3Reader::Result rectangleValue = utils::Amf3Reader::decode(ShapeRecordCodec::encode(rectangle));
    ASSERT_TRUE(rectangleValue.value);
    EXPECT_EQ(rectangleValue.value->toObject()->traits.className, QStringLiteral("toolbar.savesystem.data.ShapeDataRectangle"));
    // A rectangle without lines writes null for that member, and decoding turns it back into an
    // empty list.
    EXPECT_TRUE(rectangleValue.value->toObject()->member("lines")->isNull());
    // The cast succeeds only if the class name in the bytes led back to the derived record; a
    // plain ShapeData would lose the fill and the rectangle.
    const auto back = std::dynamic_pointer_cast<data::ShapeDataRectangle>(ShapeRecordCodec::decode(ShapeRecordCodec::encode(rectangle)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fillColor, 0xF9ED41u);
    EXPECT_TRUE(back->transparent);
    EXPECT_EQ(back->rectangle, rectangle.rectangle);

    // These bytes are a complete object without members, so it is the class name that makes decode
    // refuse them, not a broken layout.
    EXPECT_FALSE(ShapeRecordCodec::decode(bytes({0x0A, 0x03}) + inlineString("Other"))) << "an unknown alias";
    EXPECT_FALSE(ShapeRecordCodec::decode(bytes({0x06, 0x03, 'x'}))) << "not an object";
}

// Strokes written by other writers: points as sealed or dynamic objects, numbers as integers,
// strings, traits and objects sent again by reference. Each reads as its own writer meant it.
TEST(NotesFileFormatTest, ReadsStrokesLaidOutByOtherWriters)
{
    // 0x43 announces four sealed members, whose names come first and whose values follow in the
    // same order: the integer 6, the double 16711680, which is 0xFF0000, and 0.5. The value of
    // lines is left open for the points added below. Their references count from here: the class
    // name and the four member names are strings 0 to 4, so the vector's type name is string 5,
    // sent again as 0x0A. A string added to this head would shift that index.
    const QByteArray strokeHead = bytes({0x0A, 0x43}) + inlineString("toolbar.savesystem.data.ShapeData")
                                  + inlineString("strokeThickness") + inlineString("strokeColor") + inlineString("strokeAlpha")
                                  + inlineString("lines") + bytes({0x04, 0x06}) + bytes({0x05}) + realBytes(16711680)
                                  + bytes({0x05}) + realBytes(0.5);
    // Two points of one sealed class, the second by a traits reference, one coordinate an integer.
    const QByteArray sealedPoints = bytes({0x10, 0x05, 0x00}) + inlineString("flash.geom.Point") + bytes({0x0A, 0x23, 0x0A})
                                    + inlineString("x") + inlineString("y") + bytes({0x05}) + realBytes(1.5) + bytes({0x04, 0x02})
                                    + bytes({0x0A, 0x05, 0x04, 0x03}) + bytes({0x05}) + realBytes(-4);
    // A dynamic point, then the same point again by an object reference.
    const QByteArray dynamicPoints = bytes({0x10, 0x05, 0x00}) + inlineString("flash.geom.Point") + bytes({0x0A, 0x0B, 0x0A})
                                     + inlineString("x") + bytes({0x05}) + realBytes(7) + inlineString("y") + bytes({0x05})
                                     + realBytes(8) + bytes({0x01, 0x0A, 0x04});
    struct Case
    {
        const char *what;
        QByteArray encoded;
        QList<QPointF> points;
    };
    // In the second case the closing 0x0A 0x04 names object 2, after the stroke as 0 and the
    // vector as 1. That is the first point, so (7, 8) is read twice.
    const QList<Case> cases{
        {"sealed points", strokeHead + sealedPoints, {{1.5, 2}, {3, -4}}},
        {"dynamic points and a reference", strokeHead + dynamicPoints, {{7, 8}, {7, 8}}},
    };
    for (const Case &each : cases) {
        const std::shared_ptr<data::ShapeData> stroke = ShapeRecordCodec::decode(each.encoded);
        ASSERT_TRUE(stroke) << each.what;
        EXPECT_EQ(stroke->strokeThickness, 6) << each.what;
        EXPECT_EQ(stroke->strokeColor, 0xFF0000u) << each.what;
        EXPECT_EQ(stroke->strokeAlpha, 0.5) << each.what;
        EXPECT_EQ(stroke->lines, each.points) << each.what;
        // Three bytes less cuts into the last double of the first case and removes the end mark
        // and the reference of the second. A record that breaks off gives no stroke at all, not a
        // shorter one.
        EXPECT_FALSE(ShapeRecordCodec::decode(each.encoded.left(each.encoded.size() - 3))) << each.what << ", cut short";
    }
}

TEST(NotesFileFormatTest, WritesDataXmlInItsExactLayout)
{
    // This name must not show up in the output: the book name written is the one passed to encode.
    data::core::Book book(QStringLiteral("ignored"));
    auto screen = std::make_shared<data::core::Page>(QStringLiteral("0|1|8|unit|26|1|6"));
    // The caption gathers the characters that need care. Line feed, return and tab become numeric
    // references so that they survive attribute reading, the apostrophe and the Greek letters stay
    // as they are, and U+0001, which XML 1.0 cannot hold, is left out.
    auto text = std::make_shared<data::core::Text>(QStringLiteral("b\u03B1n\u03B1\nApple\r\t<&>\"'\u0001"), QStringLiteral("t-1"),
                                                   QRectF(120.5, 40, 300, 120.25));
    // Colours are written in decimal: 0x292929 is 41 * 65536 + 41 * 256 + 41 = 2697513.
    text->setFontColour(0x292929);
    text->setBackgroundColour(QStringLiteral("fontBackgroundColour0"));
    text->setItalic(true);
    text->setFontSize(45);
    screen->addPageElement(text);
    screen->addPageElement(std::make_shared<data::core::Url>(QStringLiteral("http://"), QStringLiteral("u-1"),
                                                             QRectF(300, 285, 400, 30), false));
    // The element has a null shape, and its point (7, 8) is not what the expected line shows:
    // position and size are all written as 0.
    screen->addPageElement(std::make_shared<data::core::GraphicElement>(nullptr, QStringLiteral("g-1"), QStringLiteral("erase"),
                                                                        QPointF(7, 8)));
    auto annotation = std::make_shared<data::core::Page>(QStringLiteral("annotation # 1"));
    screen->appendAnnotation(annotation);
    // The page with the longer name is added first but comes second in the file, as pages are
    // written in the order of their names.
    book.addPage(screen);
    book.addPage(std::make_shared<data::core::Page>(QStringLiteral("0|1")));

    // The layout is compared character by character, with its indentation, attribute order and
    // final line break. Empty lists are still written as elements, and an annotation page has no
    // annotationPages of its own.
    const QString expected = QStringLiteral(R"(<book bookName="class4b">
  <pages>
    <page pageName="0|1">
      <pageElements/>
      <annotationPages/>
    </page>
    <page pageName="0|1|8|unit|26|1|6">
      <pageElements>
        <pageElement GUID="t-1" posX="120.5" posY="40" width="300" height="120.25" visible="true" type="Text" caption="bαnα&#10;Apple&#13;&#9;&lt;&amp;&gt;&quot;'" fontColour="2697513" backgroundColour="fontBackgroundColour0" isBold="false" isItalic="true" isUnderlined="false" fontSize="45"/>
        <pageElement GUID="u-1" posX="300" posY="285" width="400" height="30" visible="false" type="Url" caption="http://"/>
        <pageElement GUID="g-1" posX="0" posY="0" width="0" height="0" visible="true" type="Graphic" blendMode="erase"/>
      </pageElements>
      <annotationPages>
        <page pageName="annotation # 1">
          <pageElements/>
        </page>
      </annotationPages>
    </page>
  </pages>
</book>
)");
    const QByteArray written = NotesXml::encode(book, QStringLiteral("class4b"));
    EXPECT_EQ(written.toStdString(), expected.toStdString());
    // The file begins directly with the markup, without a UTF-8 byte order mark.
    EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF"));
}

TEST(NotesFileFormatTest, RebuildsEveryElementKindFromDataXml)
{
    const std::optional<ShapeLibrary> read = ShapeLibrary::decode(library());
    ASSERT_TRUE(read);
    // This is the lookup that decode calls with a guid. A guid without an entry gives null, and
    // the graphic stays in the page without a shape instead of being dropped. It holds the library
    // by reference, so the library must outlive the call.
    const auto records = [&read](const QString &guid) -> std::shared_ptr<const data::ShapeData> {
        const std::optional<QByteArray> entry = read->entry(guid);
        return entry ? ShapeRecordCodec::decode(*entry) : nullptr;
    };
    const BookPointer book = NotesXml::decode(dataXml(QStringLiteral("class4b")), records);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->bookName(), QStringLiteral("class4b"));
    EXPECT_EQ(book->pages().keys(), (QStringList{QStringLiteral("0|1"), QStringLiteral("0|1|8|unit|26|1|6")}));
    const PagePointer page = book->getPage(QStringLiteral("0|1|8|unit|26|1|6"));
    // The elements below are reached by fixed index, so a wrong count has to end the test here.
    ASSERT_EQ(page->pageElements().size(), 5) << "the unknown type is passed over";

    const auto *text = dynamic_cast<const IText *>(page->pageElements()[0].get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->guid(), QStringLiteral("t-1"));
    EXPECT_EQ(text->caption(), QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(text->rect(), QRectF(120.5, 40, 300, 120));
    EXPECT_TRUE(text->visible());
    EXPECT_EQ(text->fontColour(), 0xFF0000u);
    EXPECT_EQ(text->backgroundColour(), QStringLiteral("fontBackgroundColour3"));
    EXPECT_TRUE(text->isBold());
    EXPECT_FALSE(text->isItalic());
    EXPECT_TRUE(text->isUnderlined());
    EXPECT_EQ(text->fontSize(), 45u);

    const auto *stroke = dynamic_cast<const IGraphicElement *>(page->pageElements()[1].get());
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->blendMode(), QStringLiteral("erase"));
    EXPECT_EQ(stroke->shapeData()->lines.size(), 3);
    const auto *marker = dynamic_cast<const IGraphicElement *>(page->pageElements()[2].get());
    ASSERT_TRUE(marker);
    // The shape behind the second graphic is still the derived record after passing through the
    // lookup as a pointer to the base type.
    EXPECT_TRUE(dynamic_cast<const data::ShapeDataRectangle *>(marker->shapeData().get()));
    EXPECT_FALSE(marker->visible());
    EXPECT_EQ(marker->rect(), QRectF(3, 4, 0, 0)) << "the stored position, no size";
    const auto *orphan = dynamic_cast<const IGraphicElement *>(page->pageElements()[3].get());
    ASSERT_TRUE(orphan);
    EXPECT_FALSE(orphan->shapeData()) << "no entry in images.bmd";

    const auto *url = dynamic_cast<const IUrl *>(page->pageElements()[4].get());
    ASSERT_TRUE(url);
    EXPECT_EQ(url->caption(), QStringLiteral("http://a.example/"));
    EXPECT_EQ(url->rect(), QRectF()) << "missing numbers read as 0";
    EXPECT_FALSE(url->visible()) << "only \"true\" is true";

    ASSERT_EQ(page->annotations().size(), 2);
    EXPECT_EQ(page->annotations()[0]->pageName(), QStringLiteral("annotation # 1"));
    EXPECT_TRUE(page->annotations()[0]->pageElements().isEmpty());
    ASSERT_EQ(page->annotations()[1]->pageElements().size(), 1);
    EXPECT_EQ(dynamic_cast<const IText *>(page->annotations()[1]->pageElements()[0].get())->fontSize(), 0u);
}

TEST(NotesFileFormatTest, RefusesDataXmlThatIsNoNotesBook)
{
    // The inputs fail in different ways: nothing at all, elements left open, a well-formed
    // document with another root, bytes that are no markup, and a good file cut after 300 bytes.
    // Each one must also leave an error text. The empty lookup is enough, as no book comes out.
    for (const QByteArray &bad : {QByteArray(), QByteArray("<book bookName=\"a\"><pages>"), QByteArray("<notes/>"),
                                  QByteArray("\x0A\x0B\x01\x01", 4), dataXml("a").left(300)}) {
        QString error;
        EXPECT_FALSE(NotesXml::decode(bad, {}, &error)) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

// Numbers no screen can hold are brought within reach, so the notes stay and every later
// integer conversion of the display is safe.
TEST(NotesFileFormatTest, PlacesAndSizesBeyondAnyScreenAreHeldWithinReach)
{
    // The tag here is element where the writer uses pageElement, and the attributes stand in
    // another order, yet the text is read: its kind comes from the type attribute.
    const QByteArray xml =
        "<book bookName='b'><pages><page pageName='0|1'><pageElements>"
        "<element type='Text' GUID='t' caption='far' visible='true' posX='1e300' posY='-1e300' width='-5' "
        "height='NaN' fontSize='4294967295'/>"
        "</pageElements><annotationPages/></page></pages></book>";
    // No shape lookup is given, as the page holds only a text.
    const BookPointer book = NotesXml::decode(xml, {});
    ASSERT_TRUE(book);
    const PagePointer page = book->getPage(QStringLiteral("0|1"));
    // The page is tested first in the same condition, so a null page ends the test without being
    // dereferenced.
    ASSERT_TRUE(page && page->pageElements().size() == 1);
    const auto *text = dynamic_cast<const IText *>(page->pageElements()[0].get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->caption(), QStringLiteral("far"));
    // Positions are held between -100000 and 100000, so 1e300 and -1e300 end at those limits. A
    // negative width and a height that is NaN both become 0.
    EXPECT_EQ(text->rect(), QRectF(100000, -100000, 0, 0));
    // 4294967295 is the largest 32-bit unsigned value; it is brought down to the limit of 1000 and
    // does not wrap round or turn into 0.
    EXPECT_EQ(text->fontSize(), 1000u);
}

} // namespace
