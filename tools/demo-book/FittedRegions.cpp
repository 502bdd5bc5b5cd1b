#include "FittedRegions.h"

#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/PageArea.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"

#include <algorithm>
#include <cmath>

namespace demobook {

namespace {

constexpr double RoomShare = 0.9;
const QString ItemPrefix = exercises::Color::ColorClickExercise::FilesPrefix + QStringLiteral("item_");
constexpr int SmallestSide = 16;

bool samePlace(const UnitTypes::ColorItem &one, const UnitTypes::ColorItem &other)
{
    return std::abs(one.x - other.x) < UnitTypes::Tables::SamePlace
           && std::abs(one.y - other.y) < UnitTypes::Tables::SamePlace;
}

// The part of a picture of `size` that the `index`-th of `count` regions on one place takes: the
// whole picture for a region alone, else one of `count` cells in a row along its top half, so that
// the stack keeps the lower half clear for what the page puts below it. A margin keeps
// neighbouring shapes apart.
QRect shareOf(const QSize &size, int index, int count)
{
    const double width = static_cast<double>(size.width()) / count;
    const double height = count > 1 ? size.height() / 2.0 : size.height();
    const QRectF cell(index * width, 0, width, height);
    const double margin = std::min(width, height) * 0.05;
    return cell.adjusted(margin, margin, -margin, -margin).toRect();
}

} // namespace

QList<AtlasRegion> colourRegions(const UnitTypes::ColorClickSettings &settings, const QStringList &names)
{
    QList<AtlasRegion> regions;
    for (const QString &name : names) {
        AtlasRegion region{name, QSize(SmallestSide, SmallestSide), QRect(0, 0, SmallestSide, SmallestSide)};
        // Region id n shows the texture numbered n - 1.
        bool numbered = false;
        const int id = name.mid(ItemPrefix.size()).toInt(&numbered) + 1;
        const auto item = std::find_if(settings.items.cbegin(), settings.items.cend(),
                                       [id](const UnitTypes::ColorItem &each) { return each.id == id; });
        if (numbered && item != settings.items.cend()) {
            const QSizeF room = UnitTypes::Tables::regionRoom(settings, *item);
            region.size = QSize(std::max(SmallestSide, static_cast<int>(room.width() * RoomShare)),
                                std::max(SmallestSide, static_cast<int>(room.height() * RoomShare)));
            int count = 0;
            int index = 0;
            for (const UnitTypes::ColorItem &other : settings.items) {
                if (!samePlace(*item, other))
                    continue;
                if (&other == &*item)
                    index = count;
                ++count;
            }
            region.shape = shareOf(region.size, index, count);
        }
        regions.append(region);
    }
    return regions;
}

namespace {

// The side that keeps a picture at `place`, drawn at `scale`, on the page.
int sideOnPage(QPointF place, double scale, int largest)
{
    const double room = std::min(UnitTypes::PageArea::Width - place.x(), UnitTypes::PageArea::Height - place.y()) -
                        UnitTypes::Tables::Clearance;
    return std::clamp(static_cast<int>(room / std::max(scale, 0.01)), SmallestSide, largest);
}

// The side that keeps square pictures of `places`, each at its scale, from covering one another.
int sideApart(const QList<QPointF> &places, const QList<double> &scales, int largest)
{
    double side = largest;
    for (qsizetype one = 0; one < places.size(); ++one)
        for (qsizetype other = 0; other < places.size(); ++other) {
            const QPointF gap = places.at(other) - places.at(one);
            const double apart = std::max(std::abs(gap.x()), std::abs(gap.y()));
            if (one != other && apart >= 1)
                side = std::min(side, 0.95 * apart / std::max(scales.value(one, 1), 0.01));
        }
    return std::max(SmallestSide, static_cast<int>(side));
}

} // namespace

QList<AtlasRegion> dragRegions(const UnitTypes::DragAndDropSettings &settings, const QStringList &names, int largest)
{
    const QString prefix = exercises::DragAndDropPictures::DragAndDropPicturesExercise::FilesPrefix;
    const int pictureSide = sideApart(settings.dropXY, settings.dropPercent, largest);
    int slotSide = sideApart(settings.hitXY, settings.hitPercent, largest);
    for (qsizetype index = 0; index < settings.hitXY.size(); ++index)
        slotSide = std::min(slotSide, sideOnPage(settings.hitXY.at(index), settings.hitPercent.value(index, 1), largest));
    QList<AtlasRegion> regions;
    for (const QString &name : names) {
        int side = largest;
        bool numbered = false;
        const qsizetype picture = name.mid(prefix.size() + 5).toInt(&numbered);
        if (name.startsWith(prefix + QStringLiteral("drag_")) && numbered && picture < settings.dropXY.size())
            side = sideOnPage(settings.dropXY.at(picture), settings.dropPercent.value(picture, 1), pictureSide);
        else if (name == prefix + QStringLiteral("drop_0"))
            side = slotSide;
        regions.append({name, QSize(side, side)});
    }
    return regions;
}

} // namespace demobook
