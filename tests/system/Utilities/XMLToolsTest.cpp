/*
 * Checks how attribute text becomes typed values, how elements become records, and how markup is
 * written and is read within bounds. Three readers are compared, those of the book, the toolbar
 * and the video descriptions, which agree on the plain number and flag tried here but not on
 * lists. The typed results pass through describe, so that one string shows value and type together
 * and the number 12 can't be taken for the text 12.
 */
#include "Utilities/XMLTools.h"
#include "components/videoPlayer/Tools/XMLTools.h"
#include "toolbar/utilities/XMLTools.h"
#include "system/Application/ApplicationFixture.h"

#include <QDomDocument>

#include <cmath>

#include <gtest/gtest.h>

using Utilities::XMLTools;

namespace {

// A typed value written so that its type shows: 12, true!, 'text', [1, 'a'].
QString describe(const QVariant &value)
{
    // Doubles print bare and integers with an i, which tells the number lists of the book and
    // toolbar from those of the video reader.
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Int:
        return QString::number(value.toInt()) + QStringLiteral("i");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true!") : QStringLiteral("false!");
    case QMetaType::QString:
        return "'" + value.toString() + "'";
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(describe(element));
        return "[" + parts.join(", ") + "]";
    }
    default:
        // A type not handled above shows by its name in angle brackets, which matches none of the
        // expected texts.
        return QStringLiteral("<%1>").arg(QString::fromLatin1(value.typeName()));
    }
}

TEST(XMLToolsConvertAttribute, TypesEveryKindOfText)
{
    // The whole text has to be a number, blanks at the ends aside: 12px and 1e stay text, while
    // empty text reads as 0. So the empty middle piece of [1,,2] is 0 too. Pieces are typed one by
    // one, and those that stay text aren't trimmed: [a, b] keeps the blank before b, although [1,
    // 2] reads its second piece as 2.
    const QList<QPair<QString, QString>> cases = {
        // numbers in the runtime's grammar
        {"12", "12"},
        {"0x1A", "26"},
        {"0X1a", "26"},
        {"2.5e1", "25"},
        {"", "0"},
        {" 7 ", "7"},
        {"-3.5", "-3.5"},
        {"+.5", "0.5"},
        {"5.", "5"},
        {"1E3", "1000"},
        {"1e-400", "0"},
        {"-1e400", "-inf"},
        {"0x", "'0x'"},
        {"1e", "'1e'"},
        {"12px", "'12px'"},
        // flags, exactly
        {"true", "true!"},
        {"false", "false!"},
        {"True", "'True'"},
        {"abc", "'abc'"},
        // lists only in brackets and only with more than one piece
        {"[1,true,abc]", "[1, true!, 'abc']"},
        {"[1, 2]", "[1, 2]"},
        {"[a, b]", "['a', ' b']"},
        {"[1,,2]", "[1, 0, 2]"},
        {"[True,false]", "['True', false!]"},
        {"[]", "'[]'"},
        {"[5]", "'[5]'"},
        {"[1,2", "'[1,2'"},
        {" [1,2]", "' [1,2]'"},
        {"Hello, world", "'Hello, world'"},
        {"1,2", "'1,2'"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(describe(XMLTools::convertAttribute(text)), expected) << "text: \"" << text.toStdString() << "\"";
}

// Past a double's range a number reads as an infinity, below its smallest step as a zero, each
// with the text's sign, in the book's reader and in the toolbar's alike.
TEST(XMLToolsReadNumber, OutOfRangeReadsAsTheNearestValueWithTheTextsSign)
{
    // The text +.001e-322 is 1e-325, less than half the smallest step of about 4.9e-324, so it
    // becomes 0, while 1e-320 can still be held and has to survive. The exponents -2147483649 and
    // 99999999999999999999 don't fit into 32 and 64 bits, so a wrapped exponent would show.
    const struct
    {
        const char *text;
        double value;
    } cases[] = {
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"+.001e-322", 0.0},
        {"-100000000000000000000000000000000000000e-440", -0.0},
        {"5e-2147483649", 0.0},
        {"1e400", INFINITY},
        {"-0.0001e400", -INFINITY},
        {"1e99999999999999999999", INFINITY},
        {"1e-320", 1e-320},
    };
    for (const auto &each : cases) {
        const QString text = QString::fromLatin1(each.text);
        const std::optional<double> book = XMLTools::readNumber(text);
        ASSERT_TRUE(book) << each.text;
        // readReal takes the number at the front and passes over the px behind it, while
        // readNumber gets the bare text.
        const double toolbar = toolbar::utilities::XMLTools::readReal(text + QStringLiteral("px"));
        for (const double read : {*book, toolbar}) {
            EXPECT_EQ(read, each.value) << each.text;
            // -0.0 and 0.0 compare as equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(read), std::signbit(each.value)) << each.text;
        }
    }
}

// The book's files write lists in brackets; the toolbar's take whatever lies between the first and
// the last character, trimmed; the video descriptions write lists of integers without brackets.
TEST(XMLToolsConvertAttribute, EachFileKindReadsListsByItsOwnRule)
{
    // For 1,2 the toolbar drops the first and last characters and is left with a lone comma, so
    // two empty pieces and two zeros. The video reader splits [1,2] with the brackets still on,
    // and neither piece reads as an integer, so both give 0. Without a comma, [a] stays text in
    // all three.
    const struct
    {
        QString text;
        QString book;
        QString toolbar;
        QString video;
    } cases[] = {
        {"[1,2]", "[1, 2]", "[1, 2]", "[0i, 0i]"},
        {"1,2", "'1,2'", "[0, 0]", "[1i, 2i]"},
        {"Hello, world", "'Hello, world'", "['ello', ' worl']", "[0i, 0i]"},
        {"[ a, b ]", "[' a', ' b ']", "['a', ' b']", "[0i, 0i]"},
        {"[a]", "'[a]'", "'[a]'", "'[a]'"},
        {"0x10", "16", "16", "16"},
        {"true", "true!", "true!", "true!"},
    };
    for (const auto &each : cases) {
        const std::string text = each.text.toStdString();
        EXPECT_EQ(describe(XMLTools::convertAttribute(each.text)), each.book) << text;
        EXPECT_EQ(describe(toolbar::utilities::XMLTools::convertAttribute(each.text)), each.toolbar) << text;
        EXPECT_EQ(describe(components::videoPlayer::Tools::XMLTools::convertAttribute(each.text)), each.video) << text;
    }
}

TEST(XMLToolsConvertAttribute, TruthOfTypedValues)
{
    // Truth follows the type the text was given: what stays text here is true, even no and False,
    // and so is a list of zeros. Empty text is false because it has become the number 0.
    const QList<QPair<QString, bool>> cases = {
        {"true", true}, {"false", false}, {"0", false}, {"", false},    {"0x0", false},
        {"2", true},    {"-1", true},     {"no", true}, {"False", true}, {"[0,0]", true},
    };
    for (const auto &[text, truth] : cases)
        EXPECT_EQ(XMLTools::isTrue(XMLTools::convertAttribute(text)), truth) << text.toStdString();
}

TEST(XMLToolsCreateArray, ListsOfAnyLength)
{
    // Unlike convertAttribute, createArray makes a list of a single piece too.
    EXPECT_EQ(describe(XMLTools::createArray("[5]")), "[5]");
    EXPECT_EQ(describe(XMLTools::createArray("[a,2,false]")), "['a', 2, false!]");
    // Fractions are cut towards zero, so -3.9 gives -3; x and the empty piece after the last comma
    // give 0.
    EXPECT_EQ(XMLTools::createIntArray("1,2.7,x,-3.9, 4 ,"), QList<int>({1, 2, 0, -3, 4, 0}));
    // 4294967297 is 2^32 + 1 and wraps round to 1 in 32 bits.
    EXPECT_EQ(XMLTools::createIntArray("0x10,4294967297"), QList<int>({16, 1}));
}

TEST(XMLToolsRecords, AttributesOfElementsBecomeTypedEntries)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        R"(<root><item x="1" name="first" visible="true"/><item x="[1,2]" scale="0.5"/></root>)")));
    const QList<QDomElement> items = XMLTools::childElements(document.documentElement(), "item");
    ASSERT_EQ(items.size(), 2);

    const QVariantMap merged = XMLTools::objectFromXMLAttributes(items);
    EXPECT_EQ(merged.keys(), QStringList({"name", "scale", "visible", "x"}));
    EXPECT_EQ(describe(merged.value("x")), "[1, 2]") << "a later attribute replaces an earlier one";
    EXPECT_EQ(describe(merged.value("name")), "'first'");
    EXPECT_EQ(describe(merged.value("visible")), "true!");

    // Here the items stay apart, one record for each, so the x of the first, lost in merging, is
    // still there.
    const QVariantList records = XMLTools::objectArrayFromXMLList(items);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(describe(records[0].toMap().value("x")), "1");
    EXPECT_EQ(records[1].toMap(), XMLTools::objectFromXML(items[1]));
}

class XMLToolsShowList : public ApplicationFixture
{
};

TEST_F(XMLToolsShowList, WritesEachElementsMarkup)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(R"(<root><a x="1"/><b>text</b></root>)")));
    XMLTools::showList({document.documentElement().firstChildElement("a"),
                        document.documentElement().firstChildElement("b")});
    EXPECT_EQ(consoleLines(), QStringList({R"(<a x="1"/>)", "<b>text</b>"}));
}

TEST_F(XMLToolsShowList, MarkupIsIndentedTwoBlanksALevel)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        R"(<data><stage color="1"/><videoPlayer><!-- codes --><setting os="WIN"/></videoPlayer><b>x &amp; y</b></data>)")));
    // An element that holds only text stays on one line, while child elements and comments get
    // lines of their own. The ampersand is escaped again, and no line break follows the last tag.
    EXPECT_EQ(XMLTools::toXMLString(document), QStringLiteral("<data>\n"
                                                              "  <stage color=\"1\"/>\n"
                                                              "  <videoPlayer>\n"
                                                              "    <!-- codes -->\n"
                                                              "    <setting os=\"WIN\"/>\n"
                                                              "  </videoPlayer>\n"
                                                              "  <b>x &amp; y</b>\n"
                                                              "</data>"));
}

TEST_F(XMLToolsShowList, AVeryDeepTreeIsWrittenWhole)
{
    constexpr int levels = 10000;  // deeper than a call stack could follow node by node
    QDomDocument document;
    QDomNode parent = document.appendChild(document.createElement(QStringLiteral("a")));
    // appendChild returns the node just added, so parent moves one level down in each round.
    for (int i = 1; i < levels; ++i)
        parent = parent.appendChild(document.createElement(QStringLiteral("a")));
    parent.appendChild(document.createTextNode(QStringLiteral("deep")));

    const QString markup = XMLTools::toXMLString(document);
    EXPECT_TRUE(markup.startsWith(QStringLiteral("<a>\n  <a>\n    <a>"))) << markup.left(40).toStdString();
    EXPECT_TRUE(markup.endsWith(QStringLiteral("</a>\n  </a>\n</a>"))) << markup.right(40).toStdString();
    // The innermost elements stand without line breaks, so indenting ends at some depth. Indenting
    // the opening and closing tags of all 10,000 levels would take about 200 million blanks.
    EXPECT_TRUE(markup.contains(QStringLiteral("<a><a>deep</a></a>")));
    EXPECT_EQ(markup.count(QStringLiteral("<a>")), levels);
    EXPECT_EQ(markup.count(QStringLiteral("</a>")), levels);
}

// Bounds of 100 bytes and 3 levels, so that each case shows which bound it meets.
TEST(XMLToolsParseWithin, RefusesWhatIsPastEitherBoundOrNotWellFormed)
{
    using Utilities::XMLReading;
    const Utilities::XMLBounds bounds{100, 3};
    struct Case
    {
        const char *name;
        QByteArray bytes;
        XMLReading reading;
    };
    // The opening and closing tags take 7 bytes, so 93 more make exactly 100, which is still
    // allowed, and 94 are one too many. The case that is both too large and not XML shows that
    // size is checked before the text is parsed.
    const Case cases[] = {
        {"three levels", "<a><b><c/></b></a>", XMLReading::Read},
        {"four levels", "<a><b><c><d/></c></b></a>", XMLReading::TooDeep},
        {"siblings do not add depth", "<a><b><c/><c/></b><b><c/></b></a>", XMLReading::Read},
        {"exactly 100 bytes", "<a>" + QByteArray(93, 'x') + "</a>", XMLReading::Read},
        {"101 bytes", "<a>" + QByteArray(94, 'x') + "</a>", XMLReading::TooLarge},
        {"too large and not XML", QByteArray(101, '<'), XMLReading::TooLarge},
        {"unclosed", "<a><b></a>", XMLReading::NotWellFormed},
        {"empty", "", XMLReading::NotWellFormed},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"no-such\"?><a/>", XMLReading::NotWellFormed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDomDocument document;
        QString problem;
        EXPECT_EQ(XMLTools::parseWithin(c.bytes, bounds, document, &problem), c.reading);
        // A refusal of whatever kind leaves the document without a root element and gives a
        // problem text; a successful reading does the reverse.
        EXPECT_EQ(document.documentElement().isNull(), c.reading != XMLReading::Read);
        EXPECT_EQ(problem.isEmpty(), c.reading == XMLReading::Read) << problem.toStdString();
    }
}

} // namespace
