/*
 * Shows the page picture of one part and leads from it to a page object. The constructor quiets
 * the navigation bar, reads the part's table row and starts loading the button pictures;
 * addToStage then places the images and has the buttons made. From there the unit type decides:
 * either the buttons fade in and a tap picks the object, or the object is picked at once. Both
 * ways write the choice into the shared HomeContainer and end in loadExercise, which passes that
 * container on to find the page class. Without a home the buttons still appear, but a tap opens
 * nothing.
 */
#include "screens/PartContainer.h"

#include "screens/PageReveal.h"

#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "controls/ExerciseButton.h"
#include "controls/Loader.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "screens/BookContainer.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace screens {

namespace {
using platform::console::Console;
using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::TouchEvent;

const QString kContent = QStringLiteral("content");
const QString kGame = QStringLiteral("game");

// The match is exact, so "revisionWork" does not count as "revision" and gets the centred picture.
bool picturesBesideSideColumn(const QString &unitType)
{
    return unitType == QLatin1String("unit") || unitType == QLatin1String("revision");
}

// The object number that a button's name carries: "part_obj_5" gives 5.
int objectNumberOf(const DisplayObject &button)
{
    // The number is the third piece because ButtonPrefix itself holds two underscores; a changed
    // prefix must keep that count. A name without a third piece gives 0.
    return button.name().split(QLatin1Char('_')).value(2).toInt();
}
} // namespace

PartContainer::PartContainer(HomeContainer *home, platform::display::Texture background,
                             platform::display::Texture pagePicture)
    : BranchScreen(DisplayName, home), _background(std::move(background)), _pagePicture(std::move(pagePicture))
{
    auto *bar = naviBar();
    if (bar)
        bar->disableNaviBar();
    if (home)
        home->state = ScreenState::Part;
    if (bar) {
        bar->handleNaviBar();
        // Nothing on the bar reacts while the folder loads and the buttons come in.
        bar->listenersActive(false);
    }

    // Must come before the two steps below: addLoader needs loaderVisible from the row, and
    // addToStage builds its buttons from the centres stored here.
    getPartParameters(home ? home->unitType : QString(), home ? home->unitNo : 0);

    addLoader(loaderVisible);
    const int bookNo = home ? home->bookNo : 0;
    loadFolder(QStringLiteral("assets/books/book%1/exButtons").arg(bookNo));
}

PartContainer::~PartContainer() = default;

Image *PartContainer::partBG() const { return _partBG.data(); }
Image *PartContainer::partImage() const { return _partImage.data(); }
controls::Loader *PartContainer::partLoader() const { return loader(); }
platform::assets::AssetQueue *PartContainer::partAssetManager() const { return &assets(); }

iwb::controls::navibar::NaviBarMigration *PartContainer::naviBar() const
{
    return home() ? home()->naviBar.data() : nullptr;
}

void PartContainer::getPartParameters(const QString &unitType, int unitNo)
{
    const Params::Record record = Params::getParameters(unitType, unitNo, home() ? home()->partNo : 0);
    loaderVisible = record.loaderVisible;
    exButtonsParams = record.exButtonsParams;
    // Emptied first, so that a second call replaces the old row instead of adding to it. This
    // drops the entries only; it does not unload buttons already made.
    exButtons.clear();
    for (const QPointF &centre : record.exButtonsXY)
        exButtons.append(ExButton{nullptr, centre.x(), centre.y()});
    exButtonsType = record.exButtonsType;
}

QString PartContainer::kindOf(qsizetype index) const
{
    // value() gives an empty string past the end of the list. With three centres and one kind,
    // buttons 2 and 3 get the default look.
    const QString kind = exButtonsType.value(index);
    return kind.isEmpty() ? Params::DefaultKind : kind;
}

void PartContainer::addToStage()
{
    HomeContainer *home = this->home();
    const QString unitType = home ? home->unitType : QString();

    auto *background = new Image(_background);
    background->setXY(0, 0);
    addBeneathCover(background);
    _partBG = background;

    auto *picture = new Image(_pagePicture);
    picture->setSmoothing(true);
    // With the pivot in the middle, the position below is that of the picture's centre, not of its
    // corner.
    picture->alignPivotToCenter();
    picture->setXY(picturesBesideSideColumn(unitType) ? NarrowPictureX : CentredPictureX, PictureY);
    addBeneathCover(picture);
    _partImage = picture;

    // A game page shows the part screen again once its class is found.
    if (unitType == kGame)
        setVisible(false);

    initExButtons();
}

void PartContainer::initExButtons()
{
    for (qsizetype i = 0; i < exButtons.size(); ++i) {
        const QString kind = kindOf(i);
        const platform::display::Texture texture = assets().texture(kind);
        // A missing picture is only reported. The button is still made, so that the count and the
        // numbering keep matching the centres.
        if (texture.isNull())
            Console::line(DisplayName + QStringLiteral(", missing button texture : ") + kind);
        auto *button = new controls::ExerciseButton(texture, kind, exButtonsParams.startScale, exButtonsParams.endScale,
                                                    exButtonsParams.zoom1DurationMS, exButtonsParams.zoom2DurationMS,
                                                    exButtonsParams.pauseDurationMS);
        // Numbered from 1, while the list counts from 0. exBtnClicked reads the object number back
        // from this name, so name and order must stay in step.
        button->setName(ButtonPrefix + QString::number(i + 1));
        button->setXY(exButtons[i].x, exButtons[i].y);
        // Starts unseen; addExButtons fades it in. For the types that open their page at once that
        // call is skipped, and the buttons stay unseen and untouchable.
        button->setAlpha(0);
        // A button takes taps once its fade has begun, never while it is still unseen.
        button->setTouchable(false);
        button->addEventListener(platform::display::EventType::Touch, this, &PartContainer::exBtnClicked);
        button->setUseHandCursor(true);
        addChild(button);
        exButtons[i].button = button;
    }

    HomeContainer *home = this->home();
    if (!home) {
        addExButtons();
        return;
    }
    // The object number depends on the type: "content" uses its unit number, "game" is always
    // object 1, and the two video types take the number left in objOverride.
    const QString &unitType = home->unitType;
    if (unitType == kContent)
        openAtOnce(home->unitNo);
    else if (unitType == kGame)
        openAtOnce(1);
    else if (unitType == QLatin1String("grammarVideo") || unitType == QLatin1String("song"))
        openAtOnce(home->objOverride);
    else
        addExButtons();
}

void PartContainer::openAtOnce(int objectNumber)
{
    // Needs a home: initExButtons has already turned away the case without one.
    HomeContainer *home = this->home();
    home->objNo = objectNumber;
    home->objsNo = static_cast<int>(exButtons.size());
    loadExercise();
}

void PartContainer::addExButtons()
{
    if (UnitContainer *unit = home() ? home()->openUnit() : nullptr) {
        platform::display::Quad *cover = unit->bgShape;
        if (cover)
            cover->setVisible(false);
    }
    // Guarded pointers, so a button destroyed in the meantime reads as null instead of dangling.
    QList<QPointer<DisplayObject>> buttons;
    for (const ExButton &entry : std::as_const(exButtons))
        buttons.append(entry.button.data());
    // Undoes two locks: the first callback wakes the bar that the constructor silenced, the second
    // lets a button take taps.
    fadeIn(
        buttons, {},
        [this] {
            if (auto *bar = naviBar())
                bar->listenersActive(true);
        },
        [](DisplayObject &button) { button.setTouchable(true); });
}

// Opens the page of the tapped button. The page check needs both halves: the pointer turns null
// only when the page object is destroyed, and a page already unloaded but not yet destroyed must
// not block the next tap.
void PartContainer::exBtnClicked(TouchEvent &event)
{
    auto *button = event.currentTarget();
    if (!button || !acceptsTap(event, *button))
        return;
    // A page still loading under its part screen is open already: the buttons wait for it.
    if (exerciseContainer && !exerciseContainer->isUnloaded())
        return;
    Utilities::Tools::playButtonSound();
    HomeContainer *home = this->home();
    if (!home)
        return;
    // The position has to be written before loadExercise, which chooses the page class from it.
    home->objNo = objectNumberOf(*button);
    home->objsNo = static_cast<int>(exButtons.size());
    Console::line(QStringLiteral("Loading, Book : %1, Section : %2, Unit Type_No : %3_%4, Part : %5, obj : %6")
                      .arg(home->bookNo)
                      .arg(home->sectionNo)
                      .arg(home->unitType)
                      .arg(home->unitNo)
                      .arg(home->partNo)
                      .arg(home->objNo));
    loadExercise();
}

void PartContainer::unloadPage()
{
    if (!exerciseContainer)
        return;
    // The pointer is not cleared here, so code that reads it afterwards must also ask
    // isUnloaded().
    exerciseContainer->unload();
}

void PartContainer::loadExercise()
{
    if (isUnloaded())
        return;
    // The old page goes before the new class is looked up. If no class is found or no page is
    // created, the part screen is left without an open page.
    unloadPage();
    const ExerciseLoader::PageClass pageClass = ExerciseLoader::getClass(home());
    if (!pageClass)
        return;
    UnitTypes::UnitTypeBase *page = pageClass.create();
    if (!page)
        return;
    // Stored before the page joins the screen, so exerciseContainer already names the new page
    // while it is being added.
    exerciseContainer = page;
    addChild(page);
    // No frame of the page's empty sheet: the part screen shows until the page can be drawn.
    PageReveal::hideUntilReady(page);
}

void PartContainer::unloadChild()
{
    // The unit screen may be gone by now, so its buttons are reset only if it is still open.
    if (UnitContainer *unit = home() ? home()->openUnit() : nullptr)
        unit->resetPartButtonsScale();
    unloadPage();
}

void PartContainer::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The images go; their textures belong to the unit screen's queue.
    steps.run([this] {
        Utilities::Dispose::image(_partBG, false);
        Utilities::Dispose::image(_partImage, false);
        _background.release();
        _pagePicture.release();
    });
    // Each button gets a step of its own. The lambda refers to the element inside exButtons, so
    // the list must not change while the steps run; a button already destroyed is skipped.
    for (const ExButton &entry : std::as_const(exButtons)) {
        steps.run([&entry] {
            if (entry.button)
                entry.button->unload();
        });
    }
}

} // namespace screens
