/*
 * Builds the screen of one section, with a background and one button per entry of _sectionUnits,
 * and opens the unit whose button is tapped. The constructor records the section in the home
 * screen and starts loading its folder; after that addToStage() places the background, and
 * initUnitButtons() makes the buttons and fades them in. Centres must be set before links, and
 * both before initUnitButtons(), because each step fills entries made by the one before. A tap
 * goes from onButtonTouch() through openTappedUnit(), which reads the unit from the image name, to
 * loadUnit(), which replaces the open unit.
 */
#include "screens/SectionContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "controls/TopBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/Sections/SectionRow.h"
#include "screens/UnitContainer.h"

namespace screens {

using platform::console::Console;
using platform::display::Image;
using platform::display::TouchEvent;

// Book 2, section 3 gives "assets/books/book2/section/3".
QString SectionContainer::folderFor(int bookNo, int sectionNo)
{
    return QStringLiteral("assets/books/book%1/section/%2").arg(bookNo).arg(sectionNo);
}

SectionContainer::SectionContainer(HomeContainer *home, int _num, bool _onTopShapeVisible)
    : BranchScreen(Parameters::Sections::SectionRow::classNameFor(_num), home)
    , currentSection(_num)
{
    if (home) {
        home->sectionNo = _num;
        home->state = ScreenState::Section;
    }

    // A section opened under its cover (the book switch) leaves the top bar to its own record.
    if (!_onTopShapeVisible && Main::topBar)
        Main::topBar->handleTopBar(topBarParams);
    if (home && home->naviBar)
        home->naviBar->handleNaviBar();
    // finishFadeIn() switches the navigation bar's listeners on again once the buttons are in.
    switchNaviBarListeners(false);

    addLoader(false);
    addCover(_onTopShapeVisible);
    loadFolder(folderFor(home ? home->bookNo : 0, _num));
}

SectionContainer::~SectionContainer() = default;

// Starts the list afresh with null images and empty links, so it must not follow
// setUnitButtonsLink() or initUnitButtons().
void SectionContainer::setUnitButtonsXY(const QList<QPointF> &centres)
{
    _sectionUnits.clear();
    for (const QPointF &centre : centres)
        _sectionUnits.append({nullptr, centre, {}});
}

void SectionContainer::setUnitButtonsLink(const QStringList &links)
{
    // The shorter list sets the limit: surplus links are ignored, and with three centres and two
    // links the third entry keeps an empty link.
    for (qsizetype i = 0; i < links.size() && i < _sectionUnits.size(); ++i)
        _sectionUnits[i].link = links.at(i);
}

void SectionContainer::addToStage()
{
    addBackground();
}

void SectionContainer::addBackground()
{
    if (isUnloaded())
        return;
    _atlas = assets().atlas(QStringLiteral("section_atlas"));
    // A missing atlas is logged but does not stop the build, because initUnitButtons() can still
    // find single pictures in the queue.
    if (_atlas.isNull())
        Console::line(name() + QStringLiteral(", missing atlas : section_atlas"));
    const platform::display::Texture texture = assets().texture(QStringLiteral("section_BG"));
    if (texture.isNull()) {
        Console::line(name() + QStringLiteral(", missing picture : section_BG"));
    } else {
        _background = new Image(texture);
        _background->setXY(0, 0);
        addBeneathCover(_background);
    }
    // The book menu's cover is left alone while the section loads and is hidden only here, after
    // the background step.
    if (BookContainer *book = home() ? home()->bookContainer.data() : nullptr; book && book->bgShape)
        book->bgShape->setVisible(false);
}

void SectionContainer::initUnitButtons()
{
    if (isUnloaded())
        return;
    QList<QPointer<platform::display::DisplayObject>> buttons;
    for (SectionUnit &unit : _sectionUnits) {
        const QString buttonName = Parameters::Sections::SectionRow::buttonName(unit.link);
        // The atlas is tried first, then the queue. When neither has the picture, the button is
        // still made and added, so places in the list keep matching the numbers in
        // inactiveUnitButtons.
        platform::display::Texture texture = _atlas.texture(buttonName);
        if (texture.isNull())
            texture = assets().texture(buttonName);
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", missing picture : ") + buttonName);
        unit.image = new Image(texture);
        unit.image->setName(buttonName);
        // With the pivot in the middle, the position set next is the button's centre, and the
        // hover scale grows it evenly around that point.
        unit.image->alignPivotToCenter();
        unit.image->setXY(unit.centre.x(), unit.centre.y());
        unit.image->setAlpha(0);
        unit.image->setSmoothing(true);
        addBeneathCover(unit.image);
        buttons.append(unit.image.data());
    }
    // With nothing to fade the screen is ready at once.
    fadeIn(buttons, inactiveUnitButtons, [this] { finishFadeIn(); });
}

void SectionContainer::finishFadeIn()
{
    // Places count from 1, so inactiveUnitButtons {2} leaves _sectionUnits[1] without a listener
    // or hand cursor. Listeners are attached only after the last fade step, so a button cannot be
    // tapped while others still wait their turn.
    for (int place = 1; place <= _sectionUnits.size(); ++place) {
        Image *button = _sectionUnits.at(place - 1).image;
        if (!button)
            continue;
        const bool active = !inactiveUnitButtons.contains(place);
        if (active)
            button->addEventListener(platform::display::EventType::Touch, this, &SectionContainer::onButtonTouch);
        else
            button->removeEventListener(platform::display::EventType::Touch, this, &SectionContainer::onButtonTouch);
        button->setUseHandCursor(active);
    }
    unloadLoader();
    switchNaviBarListeners(true);
}

void SectionContainer::onButtonTouch(TouchEvent &event)
{
    auto *button = qobject_cast<Image *>(event.currentTarget());
    if (!button)
        return;
    followPointer(event, *button);
    if (acceptsTap(event, *button))
        openTappedUnit(*button);
}

void SectionContainer::openTappedUnit(const Image &button)
{
    Utilities::Tools::playButtonSound();
    // A name of the form "x_game_3" gives the type "game" and the number 3. With fewer than three
    // pieces the tap opens nothing, though the sound has already played. A last piece that is not
    // a number becomes 0.
    const QStringList pieces = button.name().split(QLatin1Char('_'));
    if (pieces.size() < 3)
        return;
    const QString &unitType = pieces.at(1);
    const QString &number = pieces.at(2);
    Console::line(QStringLiteral("Section No : %1, %2 %3 Clicked").arg(currentSection).arg(unitType, number));
    loadUnit(unitType, number.toInt());
}

void SectionContainer::loadUnit(const QString &_type, int _num)
{
    if (isUnloaded())
        return;
    HomeContainer *home = this->home();
    // Songs and grammar videos share unit 1, and the tapped number picks the object inside it:
    // ("song", 4) records unitNo 1 and objOverride 4, while ("game", 4) records unitNo 4.
    const bool oneUnitOfObjects = _type == QStringLiteral("song") || _type == QStringLiteral("grammarVideo");
    const int unitNo = oneUnitOfObjects ? 1 : _num;
    if (home) {
        home->unitType = _type;
        home->unitNo = unitNo;
        if (oneUnitOfObjects)
            home->objOverride = _num;
    }

    // The unit opens on the section the book container holds, which is this one unless the
    // book switch has just put another in its place.
    SectionContainer *holder = this;
    if (BookContainer *book = home ? home->bookContainer.data() : nullptr; book && book->sectionContainer)
        holder = book->sectionContainer;
    // The open unit is unloaded first, because its pointer is overwritten below and the holder
    // keeps track of one unit only.
    if (holder->unitContainer)
        holder->unitContainer->unload();
    auto *unit = new UnitContainer(home, home ? home->unitType : _type, home ? home->unitNo : unitNo);
    holder->unitContainer = unit;
    holder->addChild(unit);
}

void SectionContainer::unloadChild()
{
    if (unitContainer)
        unitContainer->unload();
}

void SectionContainer::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // Background, atlas and each button are separate steps, so a failure in one does not keep the
    // others from being freed.
    steps.run([this] { Utilities::Dispose::image(_background); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    for (SectionUnit &unit : _sectionUnits)
        steps.run([&unit] { Utilities::Dispose::image(unit.image); });
}

} // namespace screens
