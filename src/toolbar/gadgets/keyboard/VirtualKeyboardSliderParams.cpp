/*
 * Turns slider settings, given as arguments or as the attributes of an XML element, into one value
 * object whose own fields have getters but no setters.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboardSliderParams.h"

#include "toolbar/utilities/XMLTools.h"

#include <cmath>

namespace toolbar::gadgets::keyboard {

using utilities::XMLTools;

VirtualKeyboardSliderParams::VirtualKeyboardSliderParams(double x, double y, double width, double height,
                                                         double initValue, double minValue, double maxValue,
                                                         double thumbWidth, double thumbHeight, double step,
                                                         bool liveDrag, const QString &name, double rotation)
    : DisplayObjectParams(x, y, width, height, name, rotation), _initValue(initValue), _minValue(minValue),
      _maxValue(maxValue), _thumbWidth(thumbWidth), _thumbHeight(thumbHeight), _step(step), _liveDrag(liveDrag)
{
}

VirtualKeyboardSliderParams VirtualKeyboardSliderParams::fromXML(const QDomElement &xml)
{
    // Shared by the number attributes, so they are read and parsed the same way.
    const auto real = [&xml](const char *attribute) { return XMLTools::readReal(xml.attribute(QLatin1String(attribute))); };
    // Rotation is read ahead because it alone gets a fallback: not-a-number becomes 0. Other
    // numbers pass on as read, so a missing step reaches step() as not-a-number.
    const double rotation = real("rotation");
    // The constructor's default arguments play no part here, since the call fills in every
    // parameter.
    return VirtualKeyboardSliderParams(real("x"), real("y"), real("width"), real("height"), real("value"),
                                       real("minValue"), real("maxValue"), real("thumbWidth"), real("thumbHeight"),
                                       real("step"), XMLTools::string2boolean(xml.attribute(QStringLiteral("liveDrag"))),
                                       xml.attribute(QStringLiteral("name")), std::isnan(rotation) ? 0 : rotation);
}

} // namespace toolbar::gadgets::keyboard
