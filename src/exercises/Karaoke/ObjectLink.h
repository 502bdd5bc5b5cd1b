#pragma once

#include "platform/display/DisplayObject.h"

#include <QString>

#include <functional>

namespace Params {
class DisplayObjectParams;
}

namespace exercises::Karaoke {

// One link of a karaoke object to a picture or a text of the page, with the look that thing has
// while its object is not highlighted. A link of an unknown type keeps every default and links
// nothing; so does a link that no picture or text answers.
class ObjectLink
{
public:
    using TapHandler = std::function<void(platform::display::Event &)>;

    ObjectLink(const QString &type, int id, bool touchable = false, double initAlpha = 1, bool visible = true);

    const QString &type() const { return _type; }
    int id() const { return _id; }
    bool touchable() const { return _touchable; }
    double initAlpha() const { return _initAlpha; }
    bool visible() const { return _visible; }

    // The record the link resolved to (a picture's ImageParams, a text's TextParams), or none.
    Params::DisplayObjectParams *linkedObjectParams = nullptr;
    // The resolved record's display object, or none.
    platform::display::DisplayObject *linkedObject() const;

    // Prepares the linked thing: listening for `listener` (with the hand cursor) when the link is
    // touchable and a handler is given, then its resting alpha and visibility.
    void initLinkedObject(QObject *listener = nullptr, const TapHandler &tapHandler = {});

    // "type:image, id:1, touchable:true, initAlpha:1, visible:true".
    QString toString() const;

private:
    QString _type;
    int _id = 0;
    bool _touchable = false;
    double _initAlpha = 1;
    bool _visible = true;
};

} // namespace exercises::Karaoke
