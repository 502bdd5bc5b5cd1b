/*
 * Shows a unit as a picture with one button per part, or opens a part screen directly when the
 * layout has at most one part. The constructor reads the layout first, because the loader's
 * visibility comes from the same record, and then loads the folder. After loading, addToStage()
 * places the picture and initPartButtons() chooses between openOnlyPart() and the fading buttons,
 * whose taps reach loadPart() through btnClicked(). Part numbers count from 1 but positions in
 * _unitParts from 0, so the code converts between them at each crossing.
 */
#include "screens/UnitContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "controls/TopBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/UnitContainerParams.h"
#include "screens/PartContainer.h"

namespace screens {

using platform::console::Console;
using platform::display::Image;
using platform::display::TouchEvent;

namespace {

bool livesInFirstUnitFolder(const QString &unitType)
{
    return unitType == QStringLiteral("content") || unitType == QStringLiteral("song")
           || unitType == QStringLiteral("grammarVideo");
}

} // namespace

QString UnitContainer::folderFor(int bookNo, const QString &unitType, int unitNo)
{
    // In book 2, ("game", 3) gives "assets/books/book2/game/3/parts", while ("song", 3) gives
    // "assets/books/book2/song/1/parts".
    const int folderNo = livesInFirstUnitFolder(unitType) ? 1 : unitNo;
    return QStringLiteral("assets/books/book%1/%2/%3/parts").arg(bookNo).arg(unitType).arg(folderNo);
}

UnitContainer::UnitContainer(HomeContainer *home, const QString &unitType, int unitNo) : BranchScreen(DisplayName, home)
{
    getPartParameters(unitType, unitNo);

    if (home) {
        home->state = ScreenState::Unit;
        if (home->naviBar)
            home->naviBar->handleNaviBar();
    }
    switchNaviBarListeners(false);

    addLoader(loaderVisible);
    addCover(true);

    // The home screen's record takes precedence over the arguments. SectionContainer::loadUnit()
    // stores type and number there before it makes the unit, so the folder matches what was
    // recorded.
    const QString type = home ? home->unitType : unitType;
    const int folderUnit = home ? home->unitNo : unitNo;
    loadFolder(folderFor(home ? home->bookNo : 0, type, folderUnit));
}

UnitContainer::~UnitContainer() = default;

void UnitContainer::getPartParameters(const QString &unitType, int unitNo)
{
    const Parameters::UnitContainerParams::Record record =
        Parameters::UnitContainerParams::getParameters(unitType, unitNo);
    // The fade timing is the screen's own, whatever the row says.
    delayTimer = static_cast<int>(FadeStepMs);
    // Milliseconds become seconds here: 300 gives 0.3.
    delayTween = FadeMs / 1000.0;
    loaderVisible = record.loaderVisible;
    _unitParts.clear();
    // The centres decide how many parts there are, and a missing list counts as empty. A part
    // without a scale of its own gets 1.0: three centres with scales {0.8} give 0.8, 1.0 and 1.0.
    const QList<QPointF> centres = record.partButtonsXY.value_or(QList<QPointF>{});
    const QList<double> scales = record.partButtonsScale.value_or(QList<double>{});
    for (qsizetype i = 0; i < centres.size(); ++i)
        _unitParts.append({nullptr, centres.at(i), scales.value(i, 1.0)});
    inactiveParts = record.inactiveParts.value_or(QList<int>{});
}

void UnitContainer::addToStage()
{
    if (Main::topBar)
        Main::topBar->handleTopBar();
    const platform::display::Texture picture = assets().texture(UnitPicture);
    if (picture.isNull()) {
        Console::line(name() + QStringLiteral(", missing picture : ") + UnitPicture);
    } else {
        _unitBG = new Image(picture);
        _unitBG->setXY(0, 0);
        // Index 0 puts the picture beneath the cover and the loader.
        addChildAt(_unitBG, 0);
    }
    // The cover is hidden but stays a child, so addBeneathCover() can still use its index to place
    // the part buttons.
    if (bgShape)
        bgShape->setVisible(false);
    initPartButtons();
}

void UnitContainer::initPartButtons()
{
    // A unit with one part goes straight to its part screen. So does one the table lacks: with no
    // layout for buttons, its first part is the one thing it can show.
    if (_unitParts.size() <= 1) {
        openOnlyPart();
        return;
    }
    QList<QPointer<platform::display::DisplayObject>> buttons;
    for (int partNo = 1; partNo <= _unitParts.size(); ++partNo) {
        UnitPart &part = _unitParts[partNo - 1];
        const platform::display::Texture texture = assets().texture(partPicture(partNo));
        // A missing picture is only logged. The button is still made, which keeps every entry in
        // line with its part number.
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", missing picture : ") + partPicture(partNo));
        part.image = new Image(texture);
        part.image->setName(partPicture(partNo));
        // The table gives centres, so the pivot has to be in the middle for the scale and position
        // that follow to leave the button where the table puts it.
        part.image->alignPivotToCenter();
        part.image->setScale(part.scale);
        part.image->setXY(part.centre.x(), part.centre.y());
        part.image->setAlpha(0);
        part.image->setSmoothing(true);
        addBeneathCover(part.image);
        buttons.append(part.image.data());
    }
    // The inactive parts fade in like the others, untinted.
    fadeIn(buttons, {}, [this] { finishFadeIn(); });
}

void UnitContainer::openOnlyPart()
{
    // The part numbers are stored before the part screen is made, because that screen is handed
    // the home screen and may read them from it.
    if (HomeContainer *home = this->home()) {
        home->partNo = 1;
        home->partsNo = 1;
    }
    // The only part gets the unit picture as its background, where loadPart() passes
    // PartBackground.
    openPartScreen(UnitPicture, 1);
}

void UnitContainer::finishFadeIn()
{
    // inactiveParts holds part numbers, so {2} leaves _unitParts[1] without a listener or hand
    // cursor. The active buttons get their listeners only now, after the last fade step has
    // started.
    for (int partNo = 1; partNo <= _unitParts.size(); ++partNo) {
        Image *button = _unitParts.at(partNo - 1).image;
        if (!button)
            continue;
        const bool active = !inactiveParts.contains(partNo);
        if (active)
            button->addEventListener(platform::display::EventType::Touch, this, &UnitContainer::btnClicked);
        else
            button->removeEventListener(platform::display::EventType::Touch, this, &UnitContainer::btnClicked);
        button->setUseHandCursor(active);
    }
    switchNaviBarListeners(true);
}

int UnitContainer::findCaller(const platform::display::DisplayObject *button) const
{
    for (int i = 0; i < _unitParts.size(); ++i)
        if (_unitParts.at(i).image == button)
            return i;
    return -1;
}

void UnitContainer::btnClicked(TouchEvent &event)
{
    auto *button = qobject_cast<Image *>(event.currentTarget());
    callerID = findCaller(button);
    if (callerID < 0)
        return;
    // The table scale is the rest scale here, so a button drawn at 0.8 grows to 0.84 and returns
    // to 0.8, not to 1.
    followPointer(event, *button, _unitParts.at(callerID).scale);
    if (!acceptsTap(event, *button))
        return;
    const int partNo = callerID + 1;
    Console::line(QStringLiteral("UnitContainer, part %1 clicked").arg(partNo));
    Utilities::Tools::playButtonSound();
    loadPart(partNo);
}

void UnitContainer::loadPart(int partNo)
{
    if (isUnloaded())
        return;
    // One part screen is held at a time, so the open one is unloaded before openPartScreen()
    // overwrites its pointer.
    if (partContainer)
        partContainer->unload();
    if (HomeContainer *home = this->home()) {
        home->partNo = partNo;
        home->partsNo = static_cast<int>(_unitParts.size());
    }
    openPartScreen(PartBackground, partNo);
}

void UnitContainer::openPartScreen(const QString &background, int partNo)
{
    // Both textures belong to this unit's queue and are only lent, so the part screen must be
    // unloaded before the queue's assets are disposed. Screen::unload() keeps that order by
    // calling unloadChild() first.
    auto *part = new PartContainer(home(), assets().texture(background), assets().texture(partPicture(partNo)));
    partContainer = part;
    addChild(part);
}

void UnitContainer::resetPartButtonsScale()
{
    // Entries without an image are skipped, as all of them are in a unit that opened its only part
    // without making buttons.
    for (const UnitPart &part : _unitParts)
        if (part.image)
            part.image->setScale(part.scale);
}

void UnitContainer::unloadChild()
{
    if (partContainer)
        partContainer->unload();
}

void UnitContainer::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // Only the images are freed here, each in its own step. The queue that holds their textures is
    // disposed afterwards by Screen::unload().
    steps.run([this] { Utilities::Dispose::image(_unitBG); });
    for (UnitPart &part : _unitParts)
        steps.run([&part] { Utilities::Dispose::image(part.image); });
}

} // namespace screens
