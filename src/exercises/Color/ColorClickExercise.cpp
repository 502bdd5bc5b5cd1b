/*
 * Builds a colouring page and turns taps into coloured regions. Settings are stored first and read
 * when presentExercise builds the palette, the regions, the solution pictures and the song. A tap
 * on a swatch reaches colorClicked, which makes it the palette's current one; a tap on a region
 * reaches colorObjClicked, which reads that swatch, colours the region or plays the wrong sound,
 * and calls checkCompletion. Regions cannot be hit until onAtlasBitmapLoaded has handed them pixel
 * maps cut from the atlas picture.
 */
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/components/LivingItems.h"

#include "Games/AudioButtonOnOff.h"
#include "Games/BackgroundSong.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/Color/ColorObject.h"
#include "exercises/Color/ColorPalette.h"
#include "exercises/Color/ColorPaletteItem.h"
#include "exercises/CompletionReward.h"
#include "exercises/components/ItemTaps.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"

#include <stdexcept>

namespace exercises::Color {

namespace {

using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

} // namespace

ColorClickExercise::ColorClickExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    _atlasBitmapPath = Utilities::Tools::append2AppURL(objectFolder() + QLatin1Char('/') + ObjectAtlasName +
                                                       QStringLiteral(".png"))
                           .toLocalFile();
    setUpType(FilesPrefix, Answers::ShowAll, SharedFolder);
}

ColorClickExercise::~ColorClickExercise() = default;

void ColorClickExercise::addColorItem(const ColorItemParams &item)
{
    _params.append(item);
}

void ColorClickExercise::setColorPalette(const ColorPanelParams &panel, const QList<ColorSwatchParams> &colors)
{
    _panel = panel;
    _colors = colors;
    // Kept apart from the colour list, so addPalette can tell a page that set no palette from one
    // whose palette has no colours.
    _hasPalette = true;
}

ColorPalette *ColorClickExercise::palette() const
{
    return _palette.data();
}

Games::AudioButtonOnOff *ColorClickExercise::audionOnOffButton() const
{
    return _audionOnOffButton.data();
}

QList<ColorObject *> ColorClickExercise::colorObj() const
{
    return components::livingItems(_colorObj);
}

QList<ColorObject *> ColorClickExercise::solution() const
{
    return components::livingItems(_solution);
}

void ColorClickExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    // The rubric is already added, so the background moves to index 0 to lie beneath it.
    if (addBackground())
        setChildIndex(backgroundImage(), 0);
    _atlas = atlasOrLine(SharedAtlasName);
    _exAtlas = atlasOrLine(ObjectAtlasName);
    presentExercise();
}

void ColorClickExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    // The order matters: initSolutions reads swatch colours from the palette and empties _params,
    // so the palette and the regions must exist before it. The regions must also be there before
    // the atlas load can finish, since that hands them their pixel maps.
    addPalette();
    initObjects();
    loadAtlasAsBitmap();
    initSolutions();
    // The song's button goes above the palette: the usual panel reaches below its place.
    addBGSound();
    ExerciseBase::presentExercise();
}

void ColorClickExercise::addBGSound()
{
    // A page without a song gets neither the button nor a console line.
    if (!assets().hasSound(SongName))
        return;
    const platform::display::Texture off = assets().texture(AudioOffTexture);
    const platform::display::Texture on = assets().texture(AudioOnTexture);
    if (off.isNull() || on.isNull()) {
        // A song that no button could silence is not started.
        Console::line(name() + QStringLiteral(", audio button textures not found"));
        return;
    }
    _bgSound = std::make_shared<Games::BackgroundSong>(assets().sound(SongName));
    _bgSound->play();
    _audionOnOffButton = new Games::AudioButtonOnOff(_bgSound, off, QString(), on);
    _audionOnOffButton->setXY(AudioButtonX, AudioButtonY);
    addChild(_audionOnOffButton);
}

void ColorClickExercise::addPalette()
{
    // The page is built even without a palette; _palette then stays null and taps on regions have
    // no effect.
    if (!_hasPalette) {
        Console::line(name() + QStringLiteral(", no color palette set"));
        return;
    }
    if (_colors.isEmpty())
        Console::line(name() + QStringLiteral(", color palette has no colors"));
    _palette = new ColorPalette(_panel, _atlas.texture(FillTexture), _atlas.texture(BorderTexture),
                                [this](platform::display::Event &event) { colorClicked(event); }, EventType::Touch,
                                _colors);
    addChild(_palette);
}

void ColorClickExercise::initObjects()
{
    for (const ColorItemParams &item : _params) {
        // Item ids count from 1 but texture names from 0, so item 3 uses color_item_2.
        const QString textureName = FilesPrefix + QStringLiteral("item_") + QString::number(item.id - 1);
        const platform::display::Texture texture = _exAtlas.texture(textureName);
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        auto *region = new ColorObject(texture, item.id, item.x, item.y, item.scale, item.answer);
        // The name doubles as the key by which onAtlasBitmapLoaded finds this region's pixel map.
        region->setName(textureName);
        if (_initialObjAlpha != 1)
            region->setAlpha(_initialObjAlpha);
        addChild(region);
        listenTo(region, true);
        _colorObj.append(region);
    }
}

void ColorClickExercise::initSolutions()
{
    // Each item gets a second picture, added after all regions so that it lies above them when
    // shown.
    for (const ColorItemParams &item : _params) {
        const QString textureName = FilesPrefix + QStringLiteral("item_") + QString::number(item.id - 1);
        auto *picture = new ColorObject(_exAtlas.texture(textureName), item.id, item.x, item.y, item.scale,
                                        item.answer);
        picture->setName(textureName);
        // A shown solution must not take the taps meant for the regions beneath it.
        picture->setTouchable(false);
        if (!item.answer.isEmpty()) {
            // One of the allowed colours is picked at random; for three answers the bounds passed
            // are 0 and 2, the first and last index of the list.
            const auto pick = static_cast<qsizetype>(
                Utilities::Tools::randomNumberBetween(0, static_cast<double>(item.answer.size()) - 1));
            // A number that names no swatch leaves the picture in its own colours.
            if (const ColorPaletteItem *swatch = _palette ? _palette->color(item.answer.at(pick)) : nullptr)
                picture->showColor(swatch->code());
        }
        picture->setVisible(false);
        addChild(picture);
        _solution.append(picture);
    }
    // Both passes over the items are finished, and the built pictures now carry their own id and
    // answers.
    _params.clear();
}

void ColorClickExercise::loadAtlasAsBitmap()
{
    _bitmapQueue = std::make_unique<platform::assets::AssetQueue>();
    _bitmapQueue->enqueueFile(_atlasBitmapPath);
    // The callback reports progress as a ratio; values below 1 are ignored, as the picture is not
    // complete yet.
    _bitmapQueue->load(this, [this](double ratio) {
        if (ratio >= 1)
            onAtlasBitmapLoaded();
    });
}

void ColorClickExercise::onAtlasBitmapLoaded()
{
    // The load ends at a time of its own, possibly after the exercise was unloaded.
    if (isUnloaded() || !_bitmapQueue)
        return;
    const platform::display::Texture whole = _bitmapQueue->texture(ObjectAtlasName);
    if (whole.isNull()) {
        Console::line(name() + QStringLiteral(", loadAtlasAsBitmap atlas not found : ") + _atlasBitmapPath);
    } else {
        const QImage picture = whole.rootImage();
        for (const QString &textureName : _exAtlas.names()) {
            // toAlignedRect grows a fractional rectangle outwards to whole pixels: a left edge of
            // 10.5 with width 20 becomes left 10 and width 21, so no edge pixel is cut off.
            const QRect rect = _exAtlas.texture(textureName).sourceRect().toAlignedRect();
            _atlasBitmapData.insert(textureName, platform::display::Texture::fromImage(picture.copy(rect)));
        }
        for (ColorObject *region : colorObj())
            region->setBitmapData(_atlasBitmapData.value(region->name()));
        _pixelMapsArrived = true;
    }
    // Only the cut pixel maps stay; the whole picture goes at once.
    Utilities::Dispose::assets(_bitmapQueue.get());
}

void ColorClickExercise::listenTo(ColorObject *region, bool listening)
{
    components::ItemTaps::setListening(*region, this, listening, [this, region] { colorObjClicked(region); });
}

void ColorClickExercise::colorClicked(platform::display::Event &event)
{
    auto *swatch = qobject_cast<ColorPaletteItem *>(event.currentTarget());
    const auto *touch = dynamic_cast<TouchEvent *>(&event);
    // Only the end of a touch on this swatch counts, so pressing or moving does not select it.
    if (!swatch || !touch || !touch->touch(swatch, TouchPhase::Ended) || isUnloaded() || !_palette)
        return;
    Console::line(name() + QStringLiteral(", Color Clicked : ") + swatch->name());
    // The glow is taken from every swatch before one receives it, which leaves a single swatch
    // glowing. Tapping the current swatch again keeps it selected.
    _palette->removeFilters();
    swatch->addFilter();
    _palette->setCurrColor(swatch);
}

void ColorClickExercise::colorObjClicked(ColorObject *region)
{
    if (isUnloaded())
        return;
    Console::line(name() + QStringLiteral(", Color Object Clicked : ") + region->name());
    ColorPaletteItem *swatch = _palette ? _palette->currColor() : nullptr;
    // Until a swatch has been picked, a tap on a region does nothing and plays no sound.
    if (!swatch)
        return;
    // With answers 2 and 5, swatch 5 colours the region and swatch 3 plays the wrong sound; in
    // free mode both would colour it.
    if (_free || region->rightColor(swatch)) {
        region->setCurrColor(swatch);
        // A coloured region stops listening, so its first accepted colour is final.
        listenTo(region, false);
        // Regions may start faint through setInitialObjAlpha; colouring makes them fully opaque.
        if (region->alpha() != 1)
            region->setAlpha(1);
        Utilities::Tools::playCorrectSound();
    } else {
        Utilities::Tools::playWrongSound();
    }
    checkCompletion();
}

void ColorClickExercise::checkCompletion()
{
    const QList<ColorObject *> regions = colorObj();
    // A page without regions never completes, as the loop below would otherwise find nothing
    // unfinished.
    if (_completed || regions.isEmpty())
        return;
    for (const ColorObject *region : regions) {
        // Free mode asks only for some colour, because a swatch outside the answer list colours a
        // region without solving it.
        if (_free ? !region->isColored() : !region->solved())
            return;
    }
    // Set before the reward call, so the reward is requested at most once, whatever the call
    // returns.
    _completed = true;
    rewardCompletion(*this, forceBravo());
}

void ColorClickExercise::showAll()
{
    // The regions below keep their colours and state, so hideAll brings back the player's own
    // work.
    for (ColorObject *picture : solution())
        picture->setVisible(true);
}

void ColorClickExercise::hideAll()
{
    for (ColorObject *picture : solution())
        picture->setVisible(false);
}

void ColorClickExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    Utilities::UnloadSteps own(name() + QStringLiteral(", unload Error"));
    own.run([this] {
        if (_audionOnOffButton)
            _audionOnOffButton->unload();
        // The button was given the same shared pointer, so dropping ours need not destroy the
        // song; it has to be stopped explicitly.
        if (_bgSound)
            _bgSound->stop();
        _bgSound.reset();
    });
    own.run([this] {
        _atlas.release();
        _exAtlas.release();
    });
    own.run([this] {
        for (ColorObject *region : colorObj())
            Utilities::Dispose::image(region);
        for (ColorObject *picture : solution())
            Utilities::Dispose::image(picture);
        _colorObj.clear();
        _solution.clear();
    });
    own.run([this] { Utilities::Dispose::sprite(_palette); });
    own.run([this] {
        if (_bitmapQueue) {
            // The load may still be running here, so it is cancelled before its queue is disposed.
            _bitmapQueue->cancel();
            Utilities::Dispose::assets(_bitmapQueue.get());
        }
        _atlasBitmapData.clear();
    });
    // The base class unloads its parts after the steps above.
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Color
