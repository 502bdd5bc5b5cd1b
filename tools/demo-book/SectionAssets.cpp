#include "DemoBookWriter.h"

#include "screens/Parameters/Sections/SectionTable.h"
#include "screens/Parameters/UnitContainerParams.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace demobook {

namespace {

using screens::Parameters::UnitContainerParams;
using screens::Parameters::Sections::SectionRow;
using screens::Parameters::Sections::SectionTable;

const QSize pageSize(1024, 582);
const QSize lonePicture(300, 200);
const QSize largestButton(400, 240);
const QSize partPicture(880, 520);
const QSize gameStripPicture(360, 88);
constexpr int bookNo = 1;
constexpr double gap = 12;

// As large as the button grid leaves room for: the nearest neighbour across and down, less a gap.
QSize buttonSize(const QList<SectionRow::UnitButton> &buttons)
{
    double across = largestButton.width() + gap;
    double down = largestButton.height() + gap;
    for (const auto &one : buttons) {
        for (const auto &other : buttons) {
            const double dx = std::abs(one.centre.x() - other.centre.x());
            const double dy = std::abs(one.centre.y() - other.centre.y());
            if (dy < 1 && dx > 0)
                across = std::min(across, dx);
            if (dy >= 1)
                down = std::min(down, dy);
        }
    }
    return QSize(static_cast<int>(across - gap), static_cast<int>(down - gap));
}

void writeSection(DemoBookWriter &writer, const SectionRow &row)
{
    const QString folder = screens::SectionContainer::folderFor(bookNo, row.number) + QStringLiteral("/");
    writer.writeTexture(folder + QStringLiteral("section_BG.png"), pageSize);
    const QSize size = row.unitButtons.size() > 1 ? buttonSize(row.unitButtons) : lonePicture;
    QList<AtlasRegion> regions;
    for (const SectionRow::UnitButton &button : row.unitButtons)
        regions.append({SectionRow::buttonName(button.link), size});
    writer.writeAtlas(folder + QStringLiteral("section_atlas"), regions);
}

// The unit picture, the part background and one picture per part: the part button and the
// page picture of the part screen are the same texture.
void writeUnit(DemoBookWriter &writer, const QString &unitType, int unitNo)
{
    const QString folder = screens::UnitContainer::folderFor(bookNo, unitType, unitNo) + QStringLiteral("/");
    writer.writeTexture(folder + screens::UnitContainer::UnitPicture + QStringLiteral(".png"), pageSize);
    writer.writeTexture(folder + screens::UnitContainer::PartBackground + QStringLiteral(".png"), pageSize);
    const UnitContainerParams::Record record = UnitContainerParams::getParameters(unitType, unitNo);
    const auto parts = std::max<qsizetype>(1, record.partButtonsXY.value_or(QList<QPointF>{}).size());
    const bool strip = unitType == QStringLiteral("game");
    for (int partNo = 1; partNo <= parts; ++partNo)
        writer.writeTexture(folder + screens::UnitContainer::partPicture(partNo) + QStringLiteral(".png"),
                            strip ? gameStripPicture : partPicture);
}

// Every unit a section opens, and the first unit of each other type of the unit table, so that
// each row's layout can be seen without writing folders that no screen of this book reaches.
QList<std::pair<QString, int>> unitsToWrite()
{
    QList<std::pair<QString, int>> units;
    QSet<QString> openedTypes;
    for (const SectionRow &row : SectionTable::rows()) {
        for (const SectionRow::UnitButton &button : row.unitButtons) {
            const QStringList pieces = button.link.split(QLatin1Char('_'));
            units.append({pieces.value(0), pieces.value(1).toInt()});
            openedTypes.insert(pieces.value(0));
        }
    }
    for (const UnitContainerParams::Units &range : UnitContainerParams::units())
        if (!openedTypes.contains(range.unitType))
            units.append({range.unitType, range.firstNumber});
    return units;
}

} // namespace

// The section screens' folders and the units' "parts" folders, from the section and unit tables,
// so that every button a row names has its picture.
void sectionAssets(DemoBookWriter &writer)
{
    for (const SectionRow &row : SectionTable::rows())
        writeSection(writer, row);
    QSet<QString> written;
    for (const auto &[unitType, unitNo] : unitsToWrite()) {
        const QString folder = screens::UnitContainer::folderFor(bookNo, unitType, unitNo);
        if (written.contains(folder))
            continue;
        written.insert(folder);
        writeUnit(writer, unitType, unitNo);
    }
}

} // namespace demobook
