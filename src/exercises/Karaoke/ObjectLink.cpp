/*
 * Ties one entry to a display object and gives that object its resting look. The constructor keeps
 * the settings, linkedObjectParams is filled from outside, and initLinkedObject then applies
 * alpha, visibility and touch listening; called before the record is set, it does nothing.
 */
#include "exercises/Karaoke/ObjectLink.h"

#include "Params/DisplayObjectParams.h"
#include "Utilities/Tools.h"
#include "exercises/Karaoke/ObjectLinkType.h"

#include "platform/display/Event.h"

#include <cmath>

namespace exercises::Karaoke {

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ObjectLink::ObjectLink(const QString &type, int id, bool touchable, double initAlpha, bool visible)
{
    if (!ObjectLinkType::validateType(type))
        return;
    _type = type;
    _id = id;
    _touchable = touchable;
    // Not a number becomes 1, fully opaque; another value is kept as given, so 0.4 stays 0.4.
    _initAlpha = std::isnan(initAlpha) ? 1 : initAlpha;
    _visible = visible;
}

platform::display::DisplayObject *ObjectLink::linkedObject() const
{
    return linkedObjectParams ? linkedObjectParams->displayObject() : nullptr;
}

void ObjectLink::initLinkedObject(QObject *listener, const TapHandler &tapHandler)
{
    platform::display::DisplayObject *thing = linkedObject();
    if (!thing)
        return;
    // Without a listener or a handler, a touchable link still gets its alpha and visibility below,
    // but no hand cursor.
    if (_touchable && listener && tapHandler) {
        thing->addEventListener(platform::display::EventType::Touch, listener, tapHandler, listener);
        thing->setUseHandCursor(true);
    }
    thing->setAlpha(_initAlpha);
    thing->setVisible(_visible);
}

QString ObjectLink::toString() const
{
    return QStringLiteral("type:") + _type + QStringLiteral(", id:") + QString::number(_id) +
           QStringLiteral(", touchable:") + flag(_touchable) + QStringLiteral(", initAlpha:") +
           Utilities::Tools::numberToString(_initAlpha) + QStringLiteral(", visible:") + flag(_visible);
}

} // namespace exercises::Karaoke
