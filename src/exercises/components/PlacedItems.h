#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>

namespace exercises::components {

// An item an exercise places at a point, scaled by a factor; guarded once it is made.
template <typename T>
struct PlacedItem
{
    QPointer<T> item;
    double x = 0;
    double y = 0;
    double percent = 1;
};

// One item per point, each at its full size.
template <typename T>
void placeAt(QList<PlacedItem<T>> &items, const QList<QPointF> &points)
{
    items.clear();
    for (const QPointF &point : points)
        items.append({nullptr, point.x(), point.y(), 1});
}

// The factors of the first items, in order; items beyond the factors keep theirs.
template <typename T>
void setPercents(QList<PlacedItem<T>> &items, const QList<double> &factors)
{
    for (qsizetype i = 0; i < factors.size() && i < items.size(); ++i)
        items[i].percent = factors.at(i);
}

} // namespace exercises::components
