#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

namespace platform::display {

// A cursor picture and the pixel of it that points.
struct NativeCursor
{
    QImage bitmap;
    QPoint hotSpot;
};

// The runtime's cursors by name. Registering a cursor under "auto" replaces the system's
// automatic cursor wherever the stage shows no hand; removing it brings the system's back. Views
// hear of every change through `changed`.
class NativeCursors : public QObject
{
    Q_OBJECT
public:
    static inline const QString AUTO = QStringLiteral("auto");

    static NativeCursors &instance();

    void registerCursor(const QString &name, const NativeCursor &cursor);
    void unregisterCursor(const QString &name);
    std::optional<NativeCursor> registered(const QString &name) const;

    // The cursor name asked for now: "auto" unless told otherwise.
    const QString &current() const { return _current; }
    void setCurrent(const QString &name);

    // What a view without a hand over it shows: the registered cursor of the current name, or
    // none for the system's own.
    std::optional<NativeCursor> shown() const { return registered(_current); }

    // Test-only.
    void reset();

signals:
    void changed();

private:
    NativeCursors() = default;

    QHash<QString, NativeCursor> _cursors;
    QString _current = AUTO;
};

} // namespace platform::display
