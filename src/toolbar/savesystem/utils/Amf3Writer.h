#pragma once

#include "toolbar/savesystem/utils/Amf3Value.h"

#include <QByteArray>
#include <QHash>

namespace toolbar::savesystem::utils {

// Encodes one AMF3 value as its reader expects it: every string, traits and compound value met
// a second time goes out as a reference into its table.
class Amf3Writer
{
public:
    static QByteArray encode(const Amf3Value &value);

private:
    Amf3Writer() = default;

    void writeValue(const Amf3Value &value);
    void writeU29(quint32 value);
    void writeDouble(double value);
    void writeString(const QString &text);
    // Writes the reference when the value was sent before, else gives it the next index.
    bool writeReferenceOrCount(const Amf3Value &value);
    void writeObject(const Amf3Object &object);
    void writeArray(const Amf3Array &array);
    void writeVector(Amf3Value::Type type, const Amf3Vector &vector);

    QByteArray _bytes;
    QHash<QString, int> _strings;
    QList<Amf3Traits> _traits;
    QHash<const void *, int> _objects;
    int _objectCount = 0;
};

} // namespace toolbar::savesystem::utils
