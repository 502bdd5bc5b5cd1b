#pragma once

#include "system/exercises/ExerciseFixture.h"

#include "Utilities/Tools.h"
#include "controls/naviBar/CheckButton.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/DisplayObject.h"

#include <QPainter>
#include <QPointer>

// The picture and choice exercises on a page of their own: atlases written by hand, each region a
// square opaque but for a transparent hole in its middle and a transparent top-left corner pixel
// block, the reward counted, and the page unloaded after each test.
class PictureExerciseFixture : public ExerciseFixture
{
protected:
    struct Region
    {
        QString name;
        int width = 20;
        int height = 20;
    };

    void SetUp() override
    {
        ExerciseFixture::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++bravos; });
    }

    void TearDown() override
    {
        if (page)
            page->unload();
        pumpEvents();
        ExerciseFixture::TearDown();
    }

    // "<folder><name>.png" and "<folder><name>.xml", the regions side by side in one row.
    void writeAtlas(const QString &folder, const QString &name, const QList<Region> &regions)
    {
        int width = 0;
        int height = 1;
        for (const Region &region : regions) {
            width += region.width;
            height = std::max(height, region.height);
        }
        QImage picture(std::max(width, 1), height, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QByteArray xml = "<TextureAtlas imagePath=\"" + name.toUtf8() + ".png\">";
        int x = 0;
        for (const Region &region : regions) {
            for (int row = 0; row < region.height; ++row) {
                for (int column = 0; column < region.width; ++column) {
                    if (!isHole(region, column, row))
                        picture.setPixelColor(x + column, row, Qt::darkMagenta);
                }
            }
            xml += QStringLiteral("<SubTexture name=\"%1\" x=\"%2\" y=\"0\" width=\"%3\" height=\"%4\"/>")
                       .arg(region.name)
                       .arg(x)
                       .arg(region.width)
                       .arg(region.height)
                       .toUtf8();
            x += region.width;
        }
        xml += "</TextureAtlas>";
        const QString path = programPath(folder + name + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(picture.save(path));
        writeFile(folder + name + QStringLiteral(".xml"), xml);
    }

    // The transparent pixels of every region: the middle quarter and a 3 by 3 corner.
    static bool isHole(const Region &region, int column, int row)
    {
        const bool corner = column < 3 && row < 3;
        const bool middle = std::abs(column - region.width / 2) < region.width / 8 + 1 &&
                            std::abs(row - region.height / 2) < region.height / 8 + 1;
        return corner || middle;
    }

    static QList<Region> checkFrames(const QString &prefix, int side = 20)
    {
        return {{prefix + QStringLiteral("0"), side, side},
                {prefix + QStringLiteral("1"), side, side},
                {prefix + QStringLiteral("2"), side, side},
                {prefix + QStringLiteral("3"), side, side}};
    }

    // Stage points of an item: its centre (a hole), an opaque point beside the hole, its
    // transparent top-left corner.
    static QPointF centreOf(const platform::display::DisplayObject *item)
    {
        return item->bounds(nullptr).center();
    }
    static QPointF opaquePointOf(const platform::display::DisplayObject *item)
    {
        const QRectF box = item->bounds(nullptr);
        return {box.left() + box.width() / 4, box.top() + box.height() / 4 + 1};
    }
    static QPointF cornerOf(const platform::display::DisplayObject *item)
    {
        const QRectF box = item->bounds(nullptr);
        return {box.left() + 1, box.top() + 1};
    }

    void tapAt(const QPointF &point) { tap(point.x(), point.y()); }
    void tapOn(const platform::display::DisplayObject *item) { tapAt(opaquePointOf(item)); }

    template <typename T>
    T *presentedAlone(T *exercise)
    {
        page = pageWith({exercise});
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    QString barCheckState() const { return stateOf(const_cast<PictureExerciseFixture *>(this)->bar().naviBar_check); }

    QStringList played() { return audio().playedNames(); }

    int bravos = 0;
    QPointer<UnitTypes::UnitTypeBase> page;
};
