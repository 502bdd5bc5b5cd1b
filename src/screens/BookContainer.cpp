/*
 * Builds a book's menu from a table of button places and links, then opens whatever a tapped
 * button's link names. The unit buttons fade in first and the work buttons after them; listeners
 * are attached only when both groups are done, so a half-built menu takes no taps. A button's
 * texture name is also its display name, and the number inside that name picks the target: a
 * window over the menu, a separate program or a section screen. Windows and sections are held by
 * weak pointers, so a null pointer means that nothing of the kind is open.
 */
#include "screens/BookContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "components/FlashCards/FlashCardsWindow.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "controls/TopBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/console/Guarded.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "screens/HomeContainer.h"
#include "screens/SectionContainer.h"
#include "screens/SectionLoader.h"
#include "platform/runtime/StaticResets.h"

namespace screens {

using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::Image;
using platform::display::TouchEvent;
using Parameters::BookContainerParams;

namespace {

// Gives the static table its first value and is called again by resetStatics, so a reset discards
// changes made to the table at run time.
QHash<QString, QString> defaultWordGamePrograms()
{
    return {
        {QStringLiteral("WIN"), QStringLiteral("Quibbletree.app/Contents/Resources/Quibbletree.exe")},
        {QStringLiteral("MAC"), QStringLiteral("Quibbletree.app/Contents/MacOS/Quibbletree")},
    };
}

} // namespace

QHash<QString, QString> BookContainer::wordGamePrograms = defaultWordGamePrograms();

void BookContainer::resetStatics()
{
    wordGamePrograms = defaultWordGamePrograms();
}

// Looks up the book's own table by number and hands over to the other constructor, which does the
// whole set-up.
BookContainer::BookContainer(HomeContainer *home, int num, bool _onTopShapeVisible)
    : BookContainer(home, num, _onTopShapeVisible, BookContainerParams::getParameters(num))
{
}

BookContainer::BookContainer(HomeContainer *home, int num, bool _onTopShapeVisible, const Table &table)
    : BranchScreen(DisplayName, home), unitTitles(table.unitTitles), unitDetails(table.unitDetails),
      _unitGroup(groupFrom(table.unitButtons)), _workGroup(groupFrom(table.workButtons))
{
    // These are statics of the top bar: the book constructed last decides the titles and details
    // held there.
    controls::TopBar::bookUnitTitles = unitTitles;
    controls::TopBar::bookUnitDetails = unitDetails;
    if (home)
        home->state = ScreenState::BookMenu;

    addLoader(false);
    addCover(_onTopShapeVisible);
    // The folder follows from `num` even when the caller passed a table of its own, so that
    // table's links must name textures of this book's atlas.
    loadFolder(BookContainerParams::assetFolder(num));
}

BookContainer::~BookContainer() = default;

BookContainer::ButtonGroup BookContainer::groupFrom(const BookContainerParams::ButtonGroup &table)
{
    ButtonGroup group;
    group.inactive = table.inactive;
    // The positions decide how many buttons there are. With three positions and two links, the
    // third button gets an empty link and its texture name is the bare prefix.
    for (int index = 0; index < table.xy.size(); ++index)
        group.buttons.append({nullptr, table.xy[index], table.links.value(index)});
    return group;
}

Image *BookContainer::unitButton(int index) const
{
    // Null for an index outside the group, and also for a button whose image has not been built
    // yet or has been unloaded.
    return index >= 0 && index < _unitGroup.buttons.size() ? _unitGroup.buttons[index].image.data() : nullptr;
}

Image *BookContainer::workButton(int index) const
{
    return index >= 0 && index < _workGroup.buttons.size() ? _workGroup.buttons[index].image.data() : nullptr;
}

void BookContainer::addToStage()
{
    if (home())
        home()->setVisible(true);
    if (Main::topBar)
        Main::topBar->setVisible(true);

    // A missing atlas or background is not fatal: the build goes on, so the menu still reaches its
    // ready state.
    _atlas = assets().atlas(BookContainerParams::AtlasName);
    if (_atlas.isNull())
        Console::line(DisplayName + QStringLiteral(", missing atlas : ") + BookContainerParams::AtlasName);
    const auto backgroundTexture = assets().texture(BookContainerParams::BackgroundTexture);
    if (!backgroundTexture.isNull()) {
        _background = new Image(backgroundTexture);
        _background->setXY(0, 0);
        addBeneathCover(_background);
    }
    // The work buttons do not exist until the unit buttons have finished fading in, so workButton
    // gives null during the first fade.
    buildGroup(_unitGroup);
    fadeIn(_unitGroup, [this] {
        buildGroup(_workGroup);
        fadeIn(_workGroup, [this] { finishBuild(); });
    });
}

// Both groups are drawn smoothed: the display list has one filtering for scaled pictures.
void BookContainer::buildGroup(ButtonGroup &group)
{
    for (MenuButton &button : group.buttons) {
        const QString textureName = BookContainerParams::ButtonTexturePrefix + button.link;
        // Reported only when there is an atlas; without one, addToStage has already written a
        // single line for the whole menu. The image is made either way, which keeps the list in
        // step with the table's places.
        if (!_atlas.isNull() && !_atlas.contains(textureName))
            Console::line(DisplayName + QStringLiteral(", missing texture : ") + textureName);
        auto *image = new Image(_atlas.texture(textureName));
        // The name carries the link to the touch handler: openLink reads the target number back
        // out of it.
        image->setName(textureName);
        image->alignPivotToCenter();
        image->setXY(button.position.x(), button.position.y());
        image->setSmoothing(true);
        // Starts fully transparent; fadeIn brings it into view.
        image->setAlpha(0);
        addBeneathCover(image);
        button.image = image;
    }
}

void BookContainer::fadeIn(ButtonGroup &group, std::function<void()> onDone)
{
    // Weak pointers, so an image destroyed while the fade is running turns null in the list and
    // does not dangle.
    QList<QPointer<platform::display::DisplayObject>> images;
    for (const MenuButton &button : std::as_const(group.buttons))
        images.append(button.image.data());
    Screen::fadeIn(images, group.inactive, std::move(onDone));
}

void BookContainer::finishBuild()
{
    // The listeners come before the ready flag, so whoever sees isReady() true finds buttons that
    // already respond.
    listenTo(_unitGroup);
    listenTo(_workGroup);
    _ready = true;
    unloadLoader();
    if (home() && home()->naviBar)
        home()->naviBar->handleNaviBar();
}

void BookContainer::listenTo(ButtonGroup &group)
{
    for (const MenuButton &button : group.buttons) {
        if (!button.image)
            continue;
        button.image->addEventListener(EventType::Touch, this, &BookContainer::onButtonTouch);
        button.image->setUseHandCursor(true);
    }
    // Places count from 1: place 3 is buttons[2]. A place outside the list, such as 0, yields a
    // default entry with a null image and is skipped. The inactive buttons lose the listener and
    // hand cursor they were given above.
    for (int place : group.inactive) {
        Image *image = group.buttons.value(place - 1).image;
        if (!image)
            continue;
        image->removeEventListener(EventType::Touch, this, &BookContainer::onButtonTouch);
        image->setUseHandCursor(false);
    }
}

void BookContainer::onButtonTouch(TouchEvent &event)
{
    auto *button = dynamic_cast<Image *>(event.currentTarget());
    if (!button)
        return;
    // Called for each touch event, before the tap test, because the pointer feedback is needed for
    // events that are not taps as well.
    followPointer(event, *button);
    if (!acceptsTap(event, *button))
        return;
    Utilities::Tools::playButtonSound();
    openLink(button->name());
}

void BookContainer::openLink(const QString &buttonName)
{
    // The target is the third piece between underscores: a name of the form "a_b_44" gives 44 and
    // opens the word search. A missing or non-numeric piece gives 0, which takes the default
    // branch like a section number.
    const QStringList pieces = buttonName.split(QLatin1Char('_'));
    const int number = pieces.value(2).toInt();
    switch (number) {
    case FlashCardsLink:
        Console::line(QStringLiteral("--FLASH CARD CLICKED--"));
        openFlashCards();
        return;
    case WordSearchLink:
        Console::line(QStringLiteral("--WORD SEARCH CLICKED--"));
        openWordSearch();
        return;
    case WordGameLink:
        Console::line(QStringLiteral("--WORD GAME CLICKED--"));
        startWordGame();
        return;
    default:
        Console::line(QStringLiteral("Book, ") + pieces.value(1) + QStringLiteral(" ") + QString::number(number)
                      + QStringLiteral(" Clicked"));
        loadSection(number);
    }
}

void BookContainer::openFlashCards()
{
    // While the window lives, another tap does nothing. Once it is destroyed the pointer is null
    // and a new window can open.
    if (flashCards)
        return;
    flashCards = new components::FlashCards::FlashCardsWindow();
    addChild(flashCards);
}

void BookContainer::openWordSearch()
{
    if (wordSearch)
        return;
    // With this state the home screen's ID for book 2 reads "0|2|WS". The flash cards leave the
    // state alone.
    if (home())
        home()->state = ScreenState::BookWordSearch;
    wordSearch = new components::WordSearch::WordSearchWindow();
    addChild(wordSearch);
}

void BookContainer::startWordGame()
{
    auto &runtime = platform::runtime::Runtime::instance();
    // A platform without an entry, a missing file or a runtime that cannot launch programs each
    // end the call quietly; the menu stays open.
    const auto program = wordGamePrograms.constFind(runtime.platformCode());
    if (program == wordGamePrograms.constEnd())
        return;
    const QString path = Utilities::Tools::appFilePath(*program);
    if (!runtime.fileExists(path) || !runtime.canLaunchNative())
        return;
    runtime.launch(path, {});
}

void BookContainer::loadSection(int num, bool _onTopShapeVisible)
{
    if (home())
        home()->sectionNo = num;
    // A section still loading under the menu is replaced, never left behind.
    if (sectionContainer)
        sectionContainer->unload();
    // A number with no section class leaves the menu as it is.
    platform::console::guarded(QStringLiteral("Book, section %1 cannot be opened.").arg(num),
                               [this, num, _onTopShapeVisible] {
                                   // Constructing the loader is the whole call; the object itself
                                   // is dropped when the lambda returns.
                                   [[maybe_unused]] const SectionLoader loader(home(), num, _onTopShapeVisible);
                               });
}

void BookContainer::unloadGroup(ButtonGroup &group, Utilities::UnloadSteps &steps)
{
    for (MenuButton &button : group.buttons) {
        steps.run([&button] {
            if (button.image)
                button.image->setUseHandCursor(false);
            Utilities::Dispose::image(button.image);
        });
        // Only the image is let go; the position and link stay in the list.
        button.image.clear();
    }
}

void BookContainer::unloadChild()
{
    if (sectionContainer)
        sectionContainer->unload();
}

void BookContainer::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // Cleared first, so isReady() is already false while the parts are being taken down.
    _ready = false;
    steps.run([this] { unloadLoader(); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([this] { Utilities::Dispose::image(_background); });
    unloadGroup(_unitGroup, steps);
    unloadGroup(_workGroup, steps);
    steps.run([this] {
        if (wordSearch)
            wordSearch->unload();
    });
    steps.run([this] {
        if (flashCards)
            flashCards->unload();
    });
}

// Constructed during static initialisation, which registers the reset. A const at namespace scope
// is local to its source file, so other files can use the same variable name.
const platform::runtime::StaticReset registeredReset(QStringLiteral("BookContainer"), &BookContainer::resetStatics);

} // namespace screens
