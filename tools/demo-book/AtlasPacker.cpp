/*
 * Lays regions out in rows: a row width is estimated from the total area, then regions are placed
 * from tallest to shortest. The result lists them in the caller's order again, which writeAtlas
 * needs to pair each placed region with its input by index.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace demobook {

AtlasLayout AtlasPacker::pack(const QList<AtlasRegion> &regions)
{
    AtlasLayout layout;
    if (regions.isEmpty())
        return layout;

    qint64 paddedArea = 0;
    int widest = 0;
    for (const AtlasRegion &region : regions) {
        paddedArea += qint64(region.size.width() + gap) * (region.size.height() + gap);
        widest = std::max(widest, region.size.width());
    }
    // A little wider than the square root leaves room for the ragged row ends.
    const int rowWidth = std::max(widest, int(std::ceil(std::sqrt(double(paddedArea) * 1.15))));

    std::vector<qsizetype> order(size_t(regions.size()));
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps regions of equal size in the caller's order, so the same list gives
    // the same layout.
    std::stable_sort(order.begin(), order.end(), [&regions](qsizetype a, qsizetype b) {
        const QSize &first = regions.at(a).size;
        const QSize &second = regions.at(b).size;
        if (first.height() != second.height())
            return first.height() > second.height();
        return first.width() > second.width();
    });

    QList<QRect> rects(regions.size());
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int right = 0;
    int bottom = 0;
    for (const qsizetype index : order) {
        const QSize size = regions.at(index).size;
        // In a row 100 wide, a region 60 wide moves x to 62; one 40 wide would then end at 102, so
        // it opens a new row.
        if (x > 0 && x + size.width() > rowWidth) {
            y += rowHeight + gap;
            x = 0;
            rowHeight = 0;
        }
        rects[index] = QRect(QPoint(x, y), size);
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
        // QRect::right() is x + width - 1, hence the + 1; the trailing gap stays out of the
        // picture size.
        right = std::max(right, rects[index].right() + 1);
        bottom = std::max(bottom, rects[index].bottom() + 1);
    }

    layout.pictureSize = QSize(right, bottom);
    for (qsizetype index = 0; index < regions.size(); ++index)
        layout.regions.append({regions.at(index).name, rects.at(index)});
    return layout;
}

} // namespace demobook
