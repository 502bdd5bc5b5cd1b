#pragma once

#include "system/exercises/ExerciseFixture.h"

#include "exercises/Color/ColorClickExercise.h"
#include "exercises/Color/ColorObject.h"
#include "exercises/Color/ColorPalette.h"
#include "exercises/Color/ColorPaletteItem.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"

#include <QImage>

// A colouring page by hand: a shared folder with the palette and button pictures, and object
// folders whose two regions have known pixels. Region picture 0 is opaque but for a transparent
// 10 by 10 top-left corner and two single pixels of alpha 10 (at 20, 5) and 11 (at 21, 5);
// region picture 1 is opaque everywhere. Both are 40 by 40.
class ColorFixture : public ExerciseFixture
{
protected:
    static constexpr double RegionX = 100;
    static constexpr double RegionY = 100;
    // The palette at (900, 100): swatch n (from 1) centred at (925, 75 + 50 n).
    static constexpr quint32 Red = 0xFF0000;
    static constexpr quint32 Green = 0x00FF00;
    static constexpr quint32 Blue = 0x0000FF;

    void SetUp() override
    {
        ExerciseFixture::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++bravos; });
    }

    void writeSharedFolder(bool withSong = false)
    {
        const QString folder = QStringLiteral("assets/exercises/Color/");
        writePicture(folder + QStringLiteral("Color.png"), QSize(80, 20));
        writeFile(folder + QStringLiteral("Color.xml"),
                  "<TextureAtlas imagePath=\"Color.png\">"
                  "<SubTexture name=\"palette_item_fill\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"palette_item_border\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"audio_off\" x=\"40\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"audio_on\" x=\"60\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "</TextureAtlas>");
        if (withSong)
            writeSound(folder + QStringLiteral("song.wav"));
    }

    void writeObjectFolder(int objNo, bool withSong = false, bool withAtlas = true)
    {
        const QString folder = objectFolder(objNo);
        writePicture(folder + QStringLiteral("color_BG.png"), QSize(300, 200));
        if (withSong)
            writeSound(folder + QStringLiteral("song.wav"));
        if (!withAtlas)
            return;
        QImage atlas(QSize(100, 40), QImage::Format_ARGB32);
        atlas.fill(Qt::transparent);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                atlas.setPixelColor(x, y, x < 10 && y < 10 ? QColor(255, 255, 255, 0) : QColor(Qt::white));
                atlas.setPixelColor(50 + x, y, Qt::white);
            }
        atlas.setPixelColor(20, 5, QColor(255, 255, 255, 10));
        atlas.setPixelColor(21, 5, QColor(255, 255, 255, 11));
        const QString path = programPath(folder + QStringLiteral("color_atlas.png"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(atlas.save(path));
        writeFile(folder + QStringLiteral("color_atlas.xml"),
                  "<TextureAtlas imagePath=\"color_atlas.png\">"
                  "<SubTexture name=\"color_item_0\" x=\"0\" y=\"0\" width=\"40\" height=\"40\"/>"
                  "<SubTexture name=\"color_item_1\" x=\"50\" y=\"0\" width=\"40\" height=\"40\"/>"
                  "</TextureAtlas>");
    }

    static QList<exercises::Color::ColorSwatchParams> threeSwatches()
    {
        // The listed ids are not the swatches' numbers: a swatch counts by its place.
        return {{9, 5, 5, Red, 40, 40}, {7, 5, 55, Green, 40, 40}, {8, 5, 105, Blue, 40, 40}};
    }

    // Region 2 (opaque) below, region 1 (with the holes) above it, both at (100, 100).
    exercises::Color::ColorClickExercise *makeExercise(QList<int> topAnswer = {1, 2, 3},
                                                       QList<int> bottomAnswer = {1, 2, 3})
    {
        auto *exercise = new exercises::Color::ColorClickExercise();
        exercise->addColorItem({2, RegionX, RegionY, 1, bottomAnswer});
        exercise->addColorItem({1, RegionX, RegionY, 1, topAnswer});
        exercise->setColorPalette({900, 100, 60, 160}, threeSwatches());
        return exercise;
    }

    // The exercise on a page, presented and with its pixel maps.
    exercises::Color::ColorClickExercise *presentedAlone(exercises::Color::ColorClickExercise *exercise)
    {
        page = pageWith({exercise});
        EXPECT_TRUE(presented(exercise));
        EXPECT_TRUE(waitUntil([exercise] { return exercise->hasPixelMaps(); }));
        return exercise;
    }

    void tapSwatch(int number) { tap(925, 75 + 50.0 * number); }
    void tapRegionAt(double x, double y) { tap(RegionX + x, RegionY + y); }

    // The region of the id (as the page gave it).
    static exercises::Color::ColorObject *region(exercises::Color::ColorClickExercise *exercise, int id)
    {
        for (exercises::Color::ColorObject *candidate : exercise->colorObj())
            if (candidate->i() == id)
                return candidate;
        return nullptr;
    }

    int bravos = 0;
    UnitTypes::UnitTypeBase *page = nullptr;
};
