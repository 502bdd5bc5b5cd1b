/*
 * Reads one karaoke element into an object and drives the look of the display objects its links
 * lead to. The linked display object is asked for again in each call, so highlighting, resetting
 * and listening pass over a link that has nothing behind it yet. Highlighting and resetting work
 * as a pair: the first overwrites colour, opacity, glow or markup, and the second puts them back
 * from the values kept in the link and in its text parameters. Adding and removing listeners pair
 * up in the same way over the touchable links.
 */
#include "exercises/Karaoke/KaraokeObjectParams.h"

#include "Params/ImageParams.h"
#include "Params/LeadingNumber.h"
#include "Params/TextParams.h"
#include "Utilities/Dispose.h"
#include "Utilities/XMLTools.h"

#include "platform/console/Console.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <QRegularExpression>
#include <QStringList>

namespace exercises::Karaoke {

namespace {

using platform::display::DisplayObject;
using platform::display::TextField;

QColor colorOf(quint32 rgb)
{
    // Bits above the low 24 are dropped and fromRgb ignores alpha, so the colour comes out opaque;
    // a glow gets its opacity afterwards.
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

ObjectLink linkOf(const QDomElement &element)
{
    const QString initAlpha = QStringLiteral("initAlpha");
    // Opacity stays 1 both when the attribute is absent and when its value cannot be read as a
    // number.
    double alpha = 1;
    if (element.hasAttribute(initAlpha)) {
        const std::optional<double> read = Utilities::XMLTools::readNumber(element.attribute(initAlpha));
        alpha = read ? *read : 1;
    }
    // The two flags default in opposite ways: touchable needs exactly "true", while visible is
    // turned off by exactly "false". A link with neither attribute is shown but takes no taps.
    return ObjectLink(element.attribute(QStringLiteral("type")),
                      Params::LeadingNumber::integer(element.attribute(QStringLiteral("id"))),
                      element.attribute(QStringLiteral("touchable")) == QLatin1String("true"), alpha,
                      element.attribute(QStringLiteral("visible")) != QLatin1String("false"));
}

QString classNameOf(const DisplayObject &object)
{
    // Keeps the last piece of the qualified name, so "platform::display::Image" is written as
    // "Image".
    return QString::fromLatin1(object.metaObject()->className()).section(QStringLiteral("::"), -1);
}

} // namespace

KaraokeObjectParams::KaraokeObjectParams(int id, TimeWindows times, QList<ObjectLink> links)
    : _id(id), _times(std::move(times)), _objectLinks(std::move(links))
{
}

KaraokeObjectParams KaraokeObjectParams::fromXML(const QDomElement &element)
{
    QList<ObjectLink> links;
    for (const QDomElement &link : Utilities::XMLTools::childElements(element, QStringLiteral("link")))
        links.append(linkOf(link));
    KaraokeObjectParams object(Params::LeadingNumber::integer(element.attribute(QStringLiteral("id"))),
                               TimeDuration::getVector(element.attribute(QStringLiteral("times"))), std::move(links));
    platform::console::Console::line(object.toString());
    return object;
}

void KaraokeObjectParams::addListeners(QObject *listener, const ObjectLink::TapHandler &tapHandler) const
{
    for (const ObjectLink &link : _objectLinks) {
        DisplayObject *thing = link.linkedObject();
        // This test has to stay the same as the one in removeListeners, otherwise a listener or a
        // hand cursor would be left behind.
        if (!thing || !link.touchable())
            continue;
        thing->addEventListener(platform::display::EventType::Touch, listener, tapHandler, listener);
        thing->setUseHandCursor(true);
    }
}

void KaraokeObjectParams::removeListeners(QObject *listener) const
{
    for (const ObjectLink &link : _objectLinks) {
        DisplayObject *thing = link.linkedObject();
        if (!thing || !link.touchable())
            continue;
        // Removal names the listener and the event type but no handler, so the caller need not
        // keep the handler it passed in.
        thing->removeEventListener(platform::display::EventType::Touch, listener);
        thing->setUseHandCursor(false);
    }
}

bool KaraokeObjectParams::hasLinkedTouchableObject(const DisplayObject *object) const
{
    // A link without a display object also yields null, so a null argument would otherwise match
    // such a link.
    if (!object)
        return false;
    for (const ObjectLink &link : _objectLinks) {
        if (link.touchable() && link.linkedObject() == object) {
            platform::console::Console::line(QStringLiteral("Karaoke Object ") + QString::number(_id) +
                                             QStringLiteral(", Linked Object: name=") + object->name() +
                                             QStringLiteral(",type=") + classNameOf(*object) +
                                             QStringLiteral(" found."));
            return true;
        }
    }
    return false;
}

void KaraokeObjectParams::highlight(quint32 textColor, quint32 glowColor, bool rewrite, double glowAlpha, double blur,
                                    double resolution) const
{
    // The glow's resolution is a detail of the runtime's filters; ours draws at full resolution.
    Q_UNUSED(resolution);
    for (const ObjectLink &link : _objectLinks) {
        DisplayObject *thing = link.linkedObject();
        if (!thing)
            continue;
        if (auto *field = qobject_cast<TextField *>(thing)) {
            // The field's current text is rewritten, not the text from the file, so after this the
            // original markup is found only in the text parameters that reset reads.
            if (rewrite && field->isHtml())
                field->setText(rewriteFontColors(field->text(), textColor));
            field->setColor(colorOf(textColor));
            field->setAlpha(1);
            continue;
        }
        QColor glow = colorOf(glowColor);
        // The opacity is limited to the 0 to 1 range that setAlphaF accepts; a glowAlpha of 1.5
        // becomes 1.
        glow.setAlphaF(static_cast<float>(std::clamp(glowAlpha, 0.0, 1.0)));
        thing->setFilter(platform::display::GlowFilter{glow, blur, 1});
        thing->setAlpha(1);
        // A picture whose link starts it hidden appears while highlighted. Texts leave the loop
        // earlier, so their visibility is not touched here or in reset.
        thing->setVisible(true);
    }
}

void KaraokeObjectParams::reset() const
{
    for (const ObjectLink &link : _objectLinks) {
        DisplayObject *thing = link.linkedObject();
        if (!thing)
            continue;
        if (auto *field = qobject_cast<TextField *>(thing)) {
            // Null when the link's parameters are not text parameters; the field then keeps its
            // present text and colour, and just its opacity is restored.
            const auto *text = dynamic_cast<const Params::TextParams *>(link.linkedObjectParams);
            // Rewritten font colours sit inside the markup, so setting the field's colour could
            // not undo them; the whole text is set again.
            if (field->isHtml() && text)
                field->setText(text->text());
            if (text)
                field->setColor(colorOf(text->fontColor()));
            field->setAlpha(link.initAlpha());
            continue;
        }
        Utilities::Dispose::filter(thing);
        thing->setAlpha(link.initAlpha());
        thing->setVisible(link.visible());
    }
}

void KaraokeObjectParams::unload() const
{
    for (const ObjectLink &link : _objectLinks) {
        DisplayObject *thing = link.linkedObject();
        // Pictures have a disposal call of their own, so the type is tested first; texts go
        // through the general one.
        if (auto *picture = qobject_cast<platform::display::Image *>(thing))
            Utilities::Dispose::image(picture);
        else
            Utilities::Dispose::displayObj(thing);
    }
}

QString KaraokeObjectParams::rewriteFontColors(const QString &html, quint32 color)
{
    // Group 1 ends just after the "#", group 2 starts at the closing quote, and the digits between
    // them are replaced. With colour 0xFF, <font color="#f00">Hi</font> becomes <font
    // color="#0000FF">Hi</font>.
    static const QRegularExpression coloured(QStringLiteral(R"((<font\b[^>]*?color="#)[^"]{1,6}("[^>]*>.*?</font>))"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Padding to six digits keeps leading zeros: 0xFF gives "0000FF", not "FF".
    const QString hex = QStringLiteral("%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    QStringList lines = html.split(QLatin1Char('\n'));
    // The pattern has two groups, so Qt reads "\1" followed by a digit of the colour as group 1
    // and then that digit, not as group 10 or higher.
    for (QString &line : lines)
        line.replace(coloured, QStringLiteral("\\1") + hex + QStringLiteral("\\2"));
    return lines.join(QLatin1Char('\n'));
}

QString KaraokeObjectParams::toString() const
{
    QStringList windows;
    for (const TimeDuration &window : _times)
        windows.append(window.toString());
    QStringList links;
    for (const ObjectLink &link : _objectLinks)
        links.append(link.toString());
    return QStringLiteral("id:") + QString::number(_id) + QStringLiteral(",times:") + windows.join(QLatin1Char(',')) +
           QStringLiteral("\nlinks:") + links.join(QStringLiteral("; "));
}

} // namespace exercises::Karaoke
