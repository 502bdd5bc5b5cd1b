/*
 * Turns the elements under a jigsaw file's root into plain values, and parses that file within
 * fixed bounds beforehand. The two readFile overloads come first: the one taking a file result
 * passes its bytes on to the one that parses. The resulting document's root then goes to the
 * constructor, which looks up its elements by name, so their order does not matter. Missing
 * elements and unusable numbers end as defaults rather than errors.
 */
#include "Games/Puzzle/PuzzleParams.h"

#include "Utilities/XMLTools.h"

#include "platform/console/Console.h"

#include <cmath>

namespace Games::Puzzle {

using Utilities::XMLTools;

namespace {

QDomElement child(const QDomElement &parent, const char *name)
{
    return parent.firstChildElement(QLatin1String(name));
}

// Tests for a null element first, so a missing element gives an empty map without calling the
// converter.
QVariantMap attributesOf(const QDomElement &element)
{
    return element.isNull() ? QVariantMap() : XMLTools::objectFromXMLAttributes(element);
}

// A number of the converted attributes, or not-a-number when it is missing or a text.
std::optional<double> numberOf(const QVariantMap &attributes, const char *name)
{
    const QVariant value = attributes.value(QLatin1String(name));
    // The converter decides the type from the text, so an attribute holding a word or a flag is
    // not a Double here and the caller's default applies.
    if (value.typeId() != QMetaType::Double)
        return std::nullopt;
    return value.toDouble();
}

} // namespace

PuzzleParams::PuzzleParams(const QDomElement &root)
{
    readExercise(child(root, "Exercise"));
    _background = attributesOf(child(root, "Background"));
    _rubrik = attributesOf(child(root, "Rubrik"));
    _audioOnOffButton = attributesOf(child(root, "AudioOnOffButton"));
    for (const QDomElement &piece : XMLTools::childElements(child(root, "Pieces"), QStringLiteral("Piece")))
        _pieces.append(PuzzlePieceParams::fromXML(piece));
    _grid = Grid(child(root, "Grid"));
    _randomPositions = Grid(child(root, "RandomPositions"));
}

void PuzzleParams::readExercise(const QDomElement &exercise)
{
    const QVariantMap attributes = attributesOf(exercise);
    // Not-a-number marks a missing position, which keeps it apart from a real 0.
    _x = numberOf(attributes, "x").value_or(std::numeric_limits<double>::quiet_NaN());
    _y = numberOf(attributes, "y").value_or(std::numeric_limits<double>::quiet_NaN());
    // A colour is 24 bits; whatever else the number holds is not colour.
    const double colour = numberOf(attributes, "selectedColor").value_or(0);
    // The range is tested before the cast because casting an out-of-range double to an integer is
    // undefined. 16711680 stays 0xFF0000, while 16777216 and -1 both become 0.
    _selectedColor = std::isfinite(colour) && colour >= 0 && colour <= 0xFFFFFF ? static_cast<unsigned int>(colour)
                                                                                 : 0x000000;
    const double alpha = numberOf(attributes, "gridAlpha").value_or(0);
    _gridAlpha = std::isnan(alpha) ? 0 : alpha;
}

std::optional<QDomDocument> PuzzleParams::readFile(const QByteArray &bytes, const QString &source)
{
    QDomDocument document;
    QString problem;
    // Size and depth limits are both applied here, so bytes handed over directly are bounded as
    // well.
    if (XMLTools::parseWithin(bytes, {kMaxBytes, kMaxDepth}, document, &problem) != Utilities::XMLReading::Read) {
        platform::console::Console::line(QStringLiteral("PuzzleParams, ") + source + QLatin1Char(' ') + problem);
        return std::nullopt;
    }
    return document;
}

std::optional<QDomDocument> PuzzleParams::readFile(const platform::runtime::BoundedFile &file, const QString &source)
{
    using platform::runtime::FileReading;
    switch (file.reading) {
    case FileReading::Read:
        return readFile(file.bytes, source);
    case FileReading::TooLarge:
        platform::console::Console::line(QStringLiteral("PuzzleParams, ") + source + QLatin1Char(' ')
                                         + XMLTools::tooLargeProblem(file.size, kMaxBytes));
        break;
    case FileReading::Missing:
        break;
    }
    return std::nullopt;
}

} // namespace Games::Puzzle
