#include "screens/UnitContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/UnloadStep.h"
#include "Utilities/Tools.h"
#include "controls/Loader.h"
#include "controls/TopBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/UnitContainerParams.h"
#include "screens/PartContainer.h"

#include <QColor>

namespace screens {

using platform::console::Console;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr int FadeStepMs = 150;
constexpr int FadeMs = 300;

void switchNaviBarListeners(bool active)
{
    if (Main::homeContainer && Main::homeContainer->naviBar)
        Main::homeContainer->naviBar->listenersActive(active);
}

bool livesInFirstUnitFolder(const QString &unitType)
{
    return unitType == QStringLiteral("content") || unitType == QStringLiteral("song")
           || unitType == QStringLiteral("grammarVideo");
}

} // namespace

QString UnitContainer::folderFor(int bookNo, const QString &unitType, int unitNo)
{
    const int folderNo = livesInFirstUnitFolder(unitType) ? 1 : unitNo;
    return QStringLiteral("assets/books/book%1/%2/%3/parts").arg(bookNo).arg(unitType).arg(folderNo);
}

UnitContainer::UnitContainer(const QString &unitType, int unitNo)
    : _unitAssetManager(std::make_unique<platform::assets::AssetQueue>())
{
    setName(DisplayName);
    getPartParameters(unitType, unitNo);

    HomeContainer *home = Main::homeContainer;
    if (home) {
        home->state = 4;
        if (home->naviBar)
            home->naviBar->handleNaviBar();
    }
    switchNaviBarListeners(false);

    setXY(0, 0);
    _unitLoader = new controls::Loader([this] { addToStage(); });
    addChild(_unitLoader);
    _unitLoader->setVisible(loaderVisible);
    bgShape = new platform::display::Quad(PageWidth, PageHeight, QColor(0xFFFFFF));
    addChildAt(bgShape, childIndex(_unitLoader));

    const QString type = home ? home->unitType : unitType;
    const int folderUnit = home ? home->unitNo : unitNo;
    _unitAssetManager->setScale(1);
    _unitAssetManager->setVerbose(false);
    _unitAssetManager->enqueueFolder(Utilities::Tools::appFilePath(folderFor(home ? home->bookNo : 0, type, folderUnit)));
    const QPointer<controls::Loader> loader = _unitLoader;
    _unitAssetManager->load(this, [loader](double ratio) {
        if (loader)
            loader->setPercent(ratio);
    });
}

UnitContainer::~UnitContainer() = default;

void UnitContainer::getPartParameters(const QString &unitType, int unitNo)
{
    const Parameters::UnitContainerParams::Record record =
        Parameters::UnitContainerParams::getParameters(unitType, unitNo);
    // The fade timing is the screen's own, whatever the row says.
    delayTimer = FadeStepMs;
    delayTween = FadeMs / 1000.0;
    loaderVisible = record.loaderVisible;
    _unitParts.clear();
    const QList<QPointF> centres = record.partButtonsXY.value_or(QList<QPointF>{});
    const QList<double> scales = record.partButtonsScale.value_or(QList<double>{});
    for (qsizetype i = 0; i < centres.size(); ++i)
        _unitParts.append({nullptr, centres.at(i), scales.value(i, 1.0)});
    inactiveParts = record.inactiveParts.value_or(QList<int>{});
}

int UnitContainer::coverIndex() const
{
    return bgShape ? childIndex(bgShape) : numChildren();
}

void UnitContainer::addToStage()
{
    if (_unloaded)
        return;
    _built = true;
    if (Main::topBar)
        Main::topBar->handleTopBar();
    const platform::display::Texture picture = _unitAssetManager->texture(UnitPicture);
    if (picture.isNull()) {
        Console::line(name() + QStringLiteral(", missing picture : ") + UnitPicture);
    } else {
        _unitBG = new Image(picture);
        _unitBG->setXY(0, 0);
        addChildAt(_unitBG, 0);
    }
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
    for (int partNo = 1; partNo <= _unitParts.size(); ++partNo) {
        UnitPart &part = _unitParts[partNo - 1];
        const platform::display::Texture texture = _unitAssetManager->texture(partPicture(partNo));
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", missing picture : ") + partPicture(partNo));
        part.image = new Image(texture);
        part.image->setName(partPicture(partNo));
        part.image->alignPivotToCenter();
        part.image->setScale(part.scale);
        part.image->setXY(part.centre.x(), part.centre.y());
        part.image->setAlpha(0);
        part.image->setSmoothing(true);
        addChildAt(part.image, coverIndex());
    }
    platform::anim::FrameClock::instance().repeat(this, delayTimer, static_cast<int>(_unitParts.size()),
                                                  [this](int tick) { fadeInButton(tick); },
                                                  [this] { finishFadeIn(); });
}

void UnitContainer::openOnlyPart()
{
    if (HomeContainer *home = Main::homeContainer) {
        home->partNo = 1;
        home->partsNo = 1;
    }
    openPartScreen(UnitPicture, 1);
}

void UnitContainer::fadeInButton(int tick)
{
    if (tick < 1 || tick > _unitParts.size())
        return;
    if (Image *button = _unitParts.at(tick - 1).image)
        platform::anim::FrameClock::instance().tween(button, FadeMs, {{"alpha", 1.0}});
}

void UnitContainer::finishFadeIn()
{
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
    try {
        auto *button = qobject_cast<Image *>(event.currentTarget());
        callerID = findCaller(button);
        if (callerID < 0)
            return;
        const double scale = _unitParts.at(callerID).scale;
        button->setScale(event.interactsWith(button) ? scale * HoverScale : scale);
        const platform::display::Touch *ended = event.touch(button, TouchPhase::Ended);
        if (!ended || ended->tapCount >= 2)
            return;
        const int partNo = callerID + 1;
        Console::line(QStringLiteral("UnitContainer, part %1 clicked").arg(partNo));
        Utilities::Tools::playButtonSound();
        loadPart(partNo);
    } catch (...) {
        // A part that cannot be opened leaves the unit screen as it is.
    }
}

void UnitContainer::loadPart(int partNo)
{
    if (_unloaded)
        return;
    if (partContainer) {
        try {
            partContainer->unload();
        } catch (...) {
            // The new part opens whatever the old one left.
        }
    }
    if (HomeContainer *home = Main::homeContainer) {
        home->partNo = partNo;
        home->partsNo = static_cast<int>(_unitParts.size());
    }
    openPartScreen(PartBackground, partNo);
}

void UnitContainer::openPartScreen(const QString &background, int partNo)
{
    auto *part = new PartContainer(_unitAssetManager->texture(background), _unitAssetManager->texture(partPicture(partNo)));
    partContainer = part;
    addChild(part);
}

void UnitContainer::resetPartButtonsScale()
{
    for (const UnitPart &part : _unitParts)
        if (part.image)
            part.image->setScale(part.scale);
}

void UnitContainer::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    Utilities::unloadStep(name(), [this] {
        if (partContainer)
            partContainer->unload();
    });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::displayObj(bgShape); });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::image(_unitBG); });
    Utilities::unloadStep(name(), [this] {
        for (UnitPart &part : _unitParts)
            Utilities::Dispose::image(part.image);
    });
    Utilities::unloadStep(name(), [this] { _unitAssetManager->cancel(); });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::assets(_unitAssetManager.get()); });
    Utilities::unloadStep(name(), [this] {
        if (_unitLoader)
            _unitLoader->unload();
    });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::sprite(this); });
}

} // namespace screens
