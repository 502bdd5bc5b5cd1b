#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace toolbar::savesystem::utils {

class Amf3Value;
using Amf3Member = std::pair<QString, Amf3Value>;

// The class description of an AMF3 object: its alias ("" for an untyped object), the names of
// its sealed members in order, and whether members named one by one follow them.
struct Amf3Traits
{
    QString className;
    QStringList sealedNames;
    bool dynamic = false;

    bool operator==(const Amf3Traits &) const = default;
};

struct Amf3Object;
struct Amf3Array;
struct Amf3Vector;

// One AMF3 value. Compound values are shared and never changed once made, so copies are cheap
// and the writer can send a value met twice as a reference.
class Amf3Value
{
public:
    enum class Type {
        Undefined,
        Null,
        Boolean,
        Integer,
        Double,
        String,
        Xml,
        Date,
        ByteArray,
        Array,
        Object,
        IntVector,
        UintVector,
        DoubleVector,
        ObjectVector,
    };

    Amf3Value() = default;

    static Amf3Value null();
    static Amf3Value boolean(bool value);
    // Whole numbers outside the 29 bits of the AMF3 integer become reals.
    static Amf3Value integer(qint64 value);
    static Amf3Value number(double value);
    static Amf3Value string(const QString &value);
    static Amf3Value xml(const QString &value);
    static Amf3Value date(double millisecondsSinceEpoch);
    static Amf3Value byteArray(const QByteArray &value);
    static Amf3Value array(Amf3Array value);
    static Amf3Value object(Amf3Object value);
    // `type` is one of the four vector types.
    static Amf3Value vector(Type type, Amf3Vector value);

    Type type() const { return _type; }
    bool isNull() const { return _type == Type::Null; }

    std::optional<bool> toBoolean() const;
    // Integers and reals alike, since writers choose either for a whole number.
    std::optional<double> toNumber() const;
    // The text of a string or an XML value.
    std::optional<QString> toString() const;
    // The milliseconds of a date.
    std::optional<double> toDate() const;
    std::optional<QByteArray> toByteArray() const;
    const Amf3Object *toObject() const;
    const Amf3Array *toArray() const;
    const Amf3Vector *toVector() const;

    // The identity of a compound value, for references; null for the others.
    const void *identity() const;

private:
    using Storage = std::variant<std::monostate, bool, qint32, double, QString, QByteArray,
                                 std::shared_ptr<const Amf3Object>, std::shared_ptr<const Amf3Array>,
                                 std::shared_ptr<const Amf3Vector>>;
    Amf3Value(Type type, Storage storage);

    Type _type = Type::Undefined;
    Storage _storage;
};

struct Amf3Object
{
    Amf3Traits traits;
    // The sealed members first, in the order of the traits, then the dynamic ones.
    QList<Amf3Member> members;

    // The first member of that name, or null.
    const Amf3Value *member(const QString &name) const;
};

struct Amf3Array
{
    QList<Amf3Member> associative;
    QList<Amf3Value> dense;
};

// A typed vector. Number vectors hold integer or real values; an object vector also names the
// type of its elements.
struct Amf3Vector
{
    QString typeName;
    bool fixed = false;
    QList<Amf3Value> items;
};

} // namespace toolbar::savesystem::utils
