#pragma once

#include <QList>
#include <QPointer>

namespace exercises::components {

// The items of a guarded list that still live, in order: the exercises keep their parts behind
// guarded pointers, since a part may go with its parent before the exercise unloads.
template <typename T>
QList<T *> livingItems(const QList<QPointer<T>> &list)
{
    QList<T *> items;
    for (const QPointer<T> &item : list) {
        if (item)
            items.append(item.data());
    }
    return items;
}

// The same for the guarded part `part` of each record.
template <typename Record, typename T>
QList<T *> livingItems(const QList<Record> &records, QPointer<T> Record::*part)
{
    QList<T *> items;
    for (const Record &record : records) {
        if (record.*part)
            items.append((record.*part).data());
    }
    return items;
}

} // namespace exercises::components
