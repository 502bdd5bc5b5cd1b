#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace components {

// One entry of a notification list: the kind of control the page points at and, when given,
// where its icon stands in the notification's own coordinates.
struct NotificationEntry
{
    NotificationEntry(QString entryKind) : kind(std::move(entryKind)) {}
    NotificationEntry(QString entryKind, double x, double y) : kind(std::move(entryKind)), position(QPointF(x, y)) {}

    QString kind;
    std::optional<QPointF> position;
};

using NotificationList = QList<NotificationEntry>;

} // namespace components
