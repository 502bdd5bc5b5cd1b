/*
 * Reads the shared settings from an XML root element, falling back to false or 0 for what is
 * missing.
 */
#include "exercises/ExerciseParams.h"

#include "Utilities/XMLTools.h"

#include <cmath>

namespace exercises {

namespace {

// 0 for an absent attribute or one that is not a number.
double coordinateOf(const QDomElement &root, const QString &attribute)
{
    if (!root.hasAttribute(attribute))
        return 0;
    const std::optional<double> value = Utilities::XMLTools::readNumber(root.attribute(attribute));
    // The finite check also turns a parsed infinity or NaN into 0, so neither can reach the
    // button's position.
    return value && std::isfinite(*value) ? *value : 0;
}

} // namespace

ExerciseParams::ExerciseParams(const QDomElement &root)
{
    const QString help = QStringLiteral("help");
    // An absent attribute gives false without being converted.
    _help = root.hasAttribute(help) &&
            Utilities::XMLTools::isTrue(Utilities::XMLTools::convertAttribute(root.attribute(help)));
    _bgMusicButtonX = coordinateOf(root, QStringLiteral("bgMusicButtonX"));
    _bgMusicButtonY = coordinateOf(root, QStringLiteral("bgMusicButtonY"));
    processXML(root);
}

} // namespace exercises
