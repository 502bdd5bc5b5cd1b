/*
 * Carries one event through the display list: its type string, an optional payload and the objects
 * it concerns. The creator fixes type, bubbling and data in the constructor; the two targets start
 * null and can be written only by DisplayObject, a friend. Listeners answer through the stop
 * flags, which the class offers no way to clear once set.
 */
#pragma once

#include <QString>
#include <QVariant>

namespace platform::display {

class DisplayObject;

// Names of the events the display list itself sends.
namespace EventType {
inline const QString Touch = QStringLiteral("touch");
inline const QString Triggered = QStringLiteral("triggered");
inline const QString Added = QStringLiteral("added");
inline const QString AddedToStage = QStringLiteral("addedToStage");
inline const QString Removed = QStringLiteral("removed");
inline const QString RemovedFromStage = QStringLiteral("removedFromStage");
inline const QString Complete = QStringLiteral("complete");
inline const QString Change = QStringLiteral("change");
inline const QString FocusIn = QStringLiteral("focusIn");
inline const QString FocusOut = QStringLiteral("focusOut");
} // namespace EventType

// An event sent to a display object; bubbling events then travel up the parent chain.
class Event
{
public:
    explicit Event(QString type, bool bubbles = false, QVariant data = {})
        : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data))
    {
    }
    // Makes the class polymorphic, which the dynamic_cast in DisplayObject::addEventListener needs
    // to pick out listeners that take a derived event.
    virtual ~Event() = default;

    const QString &type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    const QVariant &data() const { return _data; }
    DisplayObject *target() const { return _target; }
    DisplayObject *currentTarget() const { return _currentTarget; }

    void stopPropagation() { _stopsPropagation = true; }
    // Sets both flags, so a check of stopsPropagation() alone also sees the stronger stop.
    void stopImmediatePropagation() { _stopsPropagation = _stopsImmediately = true; }
    bool stopsPropagation() const { return _stopsPropagation; }
    bool stopsImmediately() const { return _stopsImmediately; }

private:
    friend class DisplayObject;
    QString _type;
    bool _bubbles = false;
    QVariant _data;
    DisplayObject *_target = nullptr;
    DisplayObject *_currentTarget = nullptr;
    bool _stopsPropagation = false;
    bool _stopsImmediately = false;
};

} // namespace platform::display
