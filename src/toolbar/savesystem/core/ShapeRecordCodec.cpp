/*
 * Turns a single shape record into AMF3 bytes and back, with the class alias in the object's
 * traits telling a stroke with points from a rectangle. Decoding first tries a direct pass over
 * the stream, which avoids building a value for each point. If that pass meets a layout it does
 * not handle, the general reader decodes the same bytes again from the start. Fallbacks and clamps
 * are written out in both passes, so a change to one needs its counterpart in the other.
 */
#include "toolbar/savesystem/core/ShapeRecordCodec.h"

#include "toolbar/savesystem/utils/Amf3Reader.h"
#include "toolbar/savesystem/utils/Amf3Writer.h"

#include <cmath>
#include <limits>

namespace toolbar::savesystem::core {

using utils::Amf3Object;
using utils::Amf3Value;
using utils::Amf3Vector;

namespace {

// AMF3 stores sealed values without names, in the order of the trait names, so this order is part
// of the format. `encode` fills its members in the same order.
const QStringList kStrokeMembers{QStringLiteral("strokeThickness"), QStringLiteral("strokeColor"),
                                 QStringLiteral("strokeAlpha"), QStringLiteral("lines")};
// Built from the stroke list, so it has to stay below it: objects in one source file are
// initialised in the order of their definition.
const QStringList kRectangleMembers = kStrokeMembers
    + QStringList{QStringLiteral("fillColor"), QStringLiteral("fillAlpha"), QStringLiteral("transparent"),
                  QStringLiteral("rectangle")};

Amf3Value unsignedValue(quint32 value)
{
    return Amf3Value::integer(value);
}

// A missing member, one that is no number, and a NaN or infinite number all give the fallback, so
// callers get a finite value as long as their fallback is finite.
double numberOf(const Amf3Object &object, const QString &name, double fallback)
{
    const Amf3Value *member = object.member(name);
    const std::optional<double> number = member ? member->toNumber() : std::nullopt;
    return number && std::isfinite(*number) ? *number : fallback;
}

// Clamps before the cast, because converting a double outside the range of the target type is
// undefined in C++. Thus -5 gives 0, 12.9 gives 12 and 5000000000 gives 4294967295.
quint32 unsignedOf(const Amf3Object &object, const QString &name)
{
    const double number = numberOf(object, name, 0);
    if (number <= 0)
        return 0;
    if (number >= static_cast<double>(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(number);
}

// Both coordinates are sealed members, the form that `readPointsDirectly` accepts.
Amf3Value pointValue(const QPointF &point)
{
    Amf3Object object;
    object.traits = {ShapeRecordCodec::POINT_ALIAS, {QStringLiteral("x"), QStringLiteral("y")}, false};
    object.members = {{QStringLiteral("x"), Amf3Value::number(point.x())}, {QStringLiteral("y"), Amf3Value::number(point.y())}};
    return Amf3Value::object(std::move(object));
}

// Written as an anonymous dynamic object, unlike the points, so the direct pass reads it as a
// whole value and looks its members up by name.
Amf3Value rectangleValue(const QRectF &rectangle)
{
    Amf3Object object;
    object.traits = {QString(), {}, true};
    object.members = {{QStringLiteral("x"), Amf3Value::number(rectangle.x())},
                      {QStringLiteral("y"), Amf3Value::number(rectangle.y())},
                      {QStringLiteral("width"), Amf3Value::number(rectangle.width())},
                      {QStringLiteral("height"), Amf3Value::number(rectangle.height())}};
    return Amf3Value::object(std::move(object));
}

// Thickness and alpha keep the value the new record started with when the member is unusable,
// while the colour becomes 0. The points are left to the caller, since a rectangle has none to
// read.
void readStroke(const Amf3Object &object, data::ShapeData &record)
{
    record.strokeThickness = numberOf(object, QStringLiteral("strokeThickness"), record.strokeThickness);
    record.strokeColor = unsignedOf(object, QStringLiteral("strokeColor"));
    record.strokeAlpha = numberOf(object, QStringLiteral("strokeAlpha"), record.strokeAlpha);
}

double finiteOr(double number, double fallback)
{
    return std::isfinite(number) ? number : fallback;
}

// Same clamp as `unsignedOf`, but the number comes straight from the stream. NaN has to be tested
// for here, since it fails both range comparisons and would reach the cast.
quint32 unsignedFrom(double number)
{
    if (!std::isfinite(number) || number <= 0)
        return 0;
    if (number >= static_cast<double>(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(number);
}

// The points of a stroke, each an object whose sealed members are its x and y.
bool readPointsDirectly(utils::Amf3Reader &reader, QList<QPointF> &points)
{
    const std::optional<quint32> count = reader.beginObjectVector();
    if (!count)
        return false;
    points.reserve(static_cast<qsizetype>(*count));
    for (quint32 index = 0; index < *count; ++index) {
        const utils::Amf3Traits *traits = reader.beginObject();
        // A dynamic object carries further named members after the sealed ones; the loop below
        // would not consume them, and the next point would be read from the wrong place.
        if (!traits || traits->dynamic)
            return false;
        std::optional<double> x;
        std::optional<double> y;
        // A number is read for each name, even an unknown one, to keep the stream in step. With
        // the names x, z, y and the values 1, 9, 2, the 9 is read and dropped and the point is (1,
        // 2).
        for (const QString &name : traits->sealedNames) {
            const std::optional<double> number = reader.readNumber();
            if (!number)
                return false;
            // The first member of a name counts, as it does for any object.
            if (name == u"x" && !x)
                x = finiteOr(*number, 0);
            else if (name == u"y" && !y)
                y = finiteOr(*number, 0);
        }
        // A coordinate the object does not name becomes 0.
        points.append(QPointF(x.value_or(0), y.value_or(0)));
    }
    return true;
}

// A record read straight from the stream, for records laid out as the writer lays them out:
// sealed members only, each once, numbers where numbers belong, points as plain objects. None
// for anything else, which the general reading then decodes.
std::optional<std::shared_ptr<data::ShapeData>> decodeDirectly(const QByteArray &bytes)
{
    utils::Amf3Reader reader(bytes);
    const utils::Amf3Traits *traits = reader.beginObject();
    if (!traits || traits->dynamic)
        return std::nullopt;
    // A copy, because removing duplicates changes the list. A repeated name sends the record to
    // the general reading.
    QStringList names = traits->sealedNames;
    if (names.removeDuplicates() > 0)
        return std::nullopt;
    std::shared_ptr<data::ShapeData> record;
    data::ShapeDataRectangle *rectangle = nullptr;
    if (traits->className == data::ShapeDataRectangle::ALIAS) {
        auto made = std::make_shared<data::ShapeDataRectangle>();
        rectangle = made.get();
        record = std::move(made);
    } else if (traits->className == data::ShapeData::ALIAS) {
        record = std::make_shared<data::ShapeData>();
    } else {
        // A null record inside a filled optional is a final answer: the alias is unknown, and
        // `decode` returns null without trying the general reading. An empty optional would ask
        // for that second try.
        return std::shared_ptr<data::ShapeData>();
    }
    // Kept aside until all members are read, because its fallback depends on the fill alpha, which
    // may come later in the stream.
    std::optional<bool> transparent;
    for (const QString &name : names) {
        // The fill members count as numbers only for a rectangle. In a plain stroke they fall to
        // the last branch, which reads and drops them.
        const bool isNumber = name == u"strokeThickness" || name == u"strokeColor" || name == u"strokeAlpha"
                              || (rectangle && (name == u"fillColor" || name == u"fillAlpha"));
        if (isNumber) {
            const std::optional<double> number = reader.readNumber();
            if (!number)
                return std::nullopt;
            if (name == u"strokeThickness")
                record->strokeThickness = finiteOr(*number, record->strokeThickness);
            else if (name == u"strokeColor")
                record->strokeColor = unsignedFrom(*number);
            else if (name == u"strokeAlpha")
                record->strokeAlpha = finiteOr(*number, record->strokeAlpha);
            else if (name == u"fillColor")
                rectangle->fillColor = unsignedFrom(*number);
            else
                rectangle->fillAlpha = finiteOr(*number, 0);
        } else if (name == u"lines" && !rectangle) {
            // On failure some points may already be in the list, but this record is dropped with
            // them and the general reading makes a new one. A rectangle's `lines`, written as
            // null, goes to the last branch instead.
            if (!readPointsDirectly(reader, record->lines))
                return std::nullopt;
        } else if (name == u"transparent" && rectangle) {
            transparent = reader.readBoolean();
            if (!transparent)
                return std::nullopt;
        } else {
            // Small or unknown members: read as values, the rectangle's place among them.
            const std::optional<Amf3Value> value = reader.readValue();
            if (!value)
                return std::nullopt;
            // A `rectangle` member that is not an object is passed over, and the record keeps its
            // initial place.
            const Amf3Object *place = rectangle && name == u"rectangle" ? value->toObject() : nullptr;
            if (place)
                rectangle->rectangle = QRectF(numberOf(*place, QStringLiteral("x"), 0), numberOf(*place, QStringLiteral("y"), 0),
                                              numberOf(*place, QStringLiteral("width"), 0),
                                              numberOf(*place, QStringLiteral("height"), 0));
        }
    }
    // Without a stored flag, a fill alpha of 0 means transparent and 0.5 means not.
    if (rectangle)
        rectangle->transparent = transparent.value_or(rectangle->fillAlpha == 0);
    return record;
}

} // namespace

QByteArray ShapeRecordCodec::encode(const data::ShapeData &record)
{
    Amf3Object object;
    object.members = {{QStringLiteral("strokeThickness"), Amf3Value::number(record.strokeThickness)},
                      {QStringLiteral("strokeColor"), unsignedValue(record.strokeColor)},
                      {QStringLiteral("strokeAlpha"), Amf3Value::number(record.strokeAlpha)}};
    // The type of the record at run time chooses the alias, so a rectangle passed as its base
    // class is still written as a rectangle.
    if (const auto *rectangle = dynamic_cast<const data::ShapeDataRectangle *>(&record)) {
        object.traits = {data::ShapeDataRectangle::ALIAS, kRectangleMembers, false};
        // A rectangle's points are not saved, but `lines` is in its sealed names, so null fills
        // that slot and keeps the later values in their places.
        object.members.append({QStringLiteral("lines"), Amf3Value::null()});
        object.members.append({QStringLiteral("fillColor"), unsignedValue(rectangle->fillColor)});
        object.members.append({QStringLiteral("fillAlpha"), Amf3Value::number(rectangle->fillAlpha)});
        object.members.append({QStringLiteral("transparent"), Amf3Value::boolean(rectangle->transparent)});
        object.members.append({QStringLiteral("rectangle"), rectangleValue(rectangle->rectangle)});
    } else {
        object.traits = {data::ShapeData::ALIAS, kStrokeMembers, false};
        Amf3Vector points;
        points.typeName = POINT_ALIAS;
        for (const QPointF &point : record.lines)
            points.items.append(pointValue(point));
        // A stroke without points is written as an empty vector, not as null.
        object.members.append({QStringLiteral("lines"), Amf3Value::vector(Amf3Value::Type::ObjectVector, std::move(points))});
    }
    return utils::Amf3Writer::encode(Amf3Value::object(std::move(object)));
}

std::shared_ptr<data::ShapeData> ShapeRecordCodec::decode(const QByteArray &bytes)
{
    // Tests whether the direct pass reached an answer, not whether the record is null, so an
    // unknown alias ends here too.
    if (std::optional<std::shared_ptr<data::ShapeData>> direct = decodeDirectly(bytes))
        return *direct;
    const utils::Amf3Reader::Result result = utils::Amf3Reader::decode(bytes);
    const Amf3Object *object = result.value ? result.value->toObject() : nullptr;
    // Bytes that cannot be read and values that are not objects both end as null, without a reason
    // given.
    if (!object)
        return nullptr;
    if (object->traits.className == data::ShapeDataRectangle::ALIAS) {
        auto record = std::make_shared<data::ShapeDataRectangle>();
        readStroke(*object, *record);
        record->fillColor = unsignedOf(*object, QStringLiteral("fillColor"));
        record->fillAlpha = numberOf(*object, QStringLiteral("fillAlpha"), 0);
        const Amf3Value *transparent = object->member(QStringLiteral("transparent"));
        // Anything but a boolean counts as missing, and the flag then follows from the fill alpha,
        // which has to be read before this line.
        record->transparent = transparent && transparent->toBoolean() ? *transparent->toBoolean() : record->fillAlpha == 0;
        const Amf3Value *rectangle = object->member(QStringLiteral("rectangle"));
        if (const Amf3Object *place = rectangle ? rectangle->toObject() : nullptr)
            record->rectangle = QRectF(numberOf(*place, QStringLiteral("x"), 0), numberOf(*place, QStringLiteral("y"), 0),
                                       numberOf(*place, QStringLiteral("width"), 0),
                                       numberOf(*place, QStringLiteral("height"), 0));
        return record;
    }
    if (object->traits.className != data::ShapeData::ALIAS)
        return nullptr;
    auto record = std::make_shared<data::ShapeData>();
    readStroke(*object, *record);
    const Amf3Value *lines = object->member(QStringLiteral("lines"));
    // A `lines` that is missing or not a vector leaves the stroke without points instead of
    // failing the record.
    if (const Amf3Vector *points = lines ? lines->toVector() : nullptr) {
        for (const Amf3Value &item : points->items) {
            // Points are read by their members, whatever alias the writer gave them.
            if (const Amf3Object *point = item.toObject())
                record->lines.append(QPointF(numberOf(*point, QStringLiteral("x"), 0), numberOf(*point, QStringLiteral("y"), 0)));
        }
    }
    return record;
}

} // namespace toolbar::savesystem::core
