#pragma once

#include "exercises/Color/ColorParams.h"
#include "exercises/ExerciseBase.h"

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace Games {
class AudioButtonOnOff;
class BackgroundSong;
}

namespace exercises::Color {

class ColorObject;
class ColorPalette;
class ColorPaletteItem;

// Colouring by taps: the child picks a swatch of the palette and taps a region of the drawing to
// colour it. In free mode every swatch colours; otherwise a region takes only the colours of its
// answer list. A quiet song repeats under the page, with its on/off button, when the folders hold
// one. Show-all lays a coloured solution over the drawing. Nothing is scored.
class ColorClickExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("color_");
    static inline const QString SharedFolder = QStringLiteral("Color");
    static inline const QString SharedAtlasName = QStringLiteral("Color");
    static inline const QString ObjectAtlasName = QStringLiteral("color_atlas");
    static inline const QString FillTexture = QStringLiteral("palette_item_fill");
    static inline const QString BorderTexture = QStringLiteral("palette_item_border");
    static inline const QString SongName = QStringLiteral("song");
    static inline const QString AudioOffTexture = QStringLiteral("audio_off");
    static inline const QString AudioOnTexture = QStringLiteral("audio_on");
    static constexpr double AudioButtonX = 952;
    static constexpr double AudioButtonY = 520;

    explicit ColorClickExercise(const OptionalNotificationList &list = std::nullopt,
                                const QString &text = QStringLiteral("Notification"));
    ~ColorClickExercise() override;

    // Settings, read when the exercise builds.
    void setFree(bool value) { _free = value; }
    bool free() const { return _free; }
    void setInitialObjAlpha(double value) { _initialObjAlpha = value; }
    void addColorItem(const ColorItemParams &item);
    // A second call replaces the first.
    void setColorPalette(const ColorPanelParams &panel, const QList<ColorSwatchParams> &colors);

    // Show-all lays the solution pictures over the drawing; hide-all takes them away.
    void showAll() override;
    void hideAll() override;

    bool isSolved = false;

    // What the exercise built, for its page and for tests.
    ColorPalette *palette() const;
    QList<ColorObject *> colorObj() const;
    int colorObjLength() const { return static_cast<int>(_colorObj.size()); }
    QList<ColorObject *> solution() const;
    Games::AudioButtonOnOff *audionOnOffButton() const;
    Games::BackgroundSong *bgSound() const { return _bgSound.get(); }
    bool hasPixelMaps() const { return _pixelMapsArrived; }
    // The address of the atlas picture loaded a second time for the pixel maps.
    const QString &atlasBitmapPath() const { return _atlasBitmapPath; }

    void presentExercise() override;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void addBGSound();
    void addPalette();
    void initObjects();
    void initSolutions();
    void loadAtlasAsBitmap();
    void onAtlasBitmapLoaded();
    void colorClicked(platform::display::Event &event);
    void colorObjClicked(ColorObject *region);
    void listenTo(ColorObject *region, bool listening);
    void checkCompletion();

    bool _free = false;
    double _initialObjAlpha = 1;
    QList<ColorItemParams> _params;
    ColorPanelParams _panel;
    QList<ColorSwatchParams> _colors;
    bool _hasPalette = false;

    QPointer<ColorPalette> _palette;
    QList<QPointer<ColorObject>> _colorObj;
    QList<QPointer<ColorObject>> _solution;
    platform::display::TextureAtlas _atlas;
    platform::display::TextureAtlas _exAtlas;
    QHash<QString, platform::display::Texture> _atlasBitmapData;
    std::unique_ptr<platform::assets::AssetQueue> _bitmapQueue;
    // Kept from construction: the navigation may have moved on when the picture is asked for.
    QString _atlasBitmapPath;
    bool _pixelMapsArrived = false;
    bool _completed = false;

    std::shared_ptr<Games::BackgroundSong> _bgSound;
    QPointer<Games::AudioButtonOnOff> _audionOnOffButton;
};

} // namespace exercises::Color
