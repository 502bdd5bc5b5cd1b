/*
 * Shows the book covers and opens a book on a tap, when a timer runs out, or unasked when a single
 * book is set to autoload. All three routes end in loadBook, which first shuts off the other
 * routes so that two books cannot open over each other. The object also holds the navigation
 * position: the screens below write their state and numbers into it, and getScreenID turns it into
 * a text ID. The open section, unit and part are found by walking down from the book, not stored
 * here.
 */
#include "screens/HomeContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "screens/BookContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

namespace screens {

using platform::anim::FrameClock;
using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::Image;
using platform::display::TouchEvent;
using Parameters::HomeContainerParams;

namespace {
const QString kCoverNamePrefix = QStringLiteral("book_");
} // namespace

HomeContainer::HomeContainer(const Table &table)
    : Screen(DisplayName), autoLoadBook1(table.autoLoadBook1), _loaderVisible(table.loaderVisible),
      _timerDelay(table.timerDelay)
{
    booksNo = table.booksNo;
    // One entry for each book, even if the position list is shorter; the entries beyond its end
    // get a default position.
    for (int index = 0; index < table.booksNo; ++index)
        _covers.append({nullptr, table.booksXY.value(index)});
    setXY(0, Y);
    state = ScreenState::Home;
    // Three books show covers whatever the autoload flag says; one book shows its cover only with
    // the flag off. Otherwise no cover assets are loaded and book 1 opens directly.
    if (booksNo > 1 || (booksNo == 1 && !autoLoadBook1)) {
        addLoader(_loaderVisible);
        loadFolder(HomeContainerParams::AssetFolder);
        return;
    }
    Console::line(QStringLiteral("Home, autoloading Book 1"));
    openBookOneOnceTheLayersExist();
}

HomeContainer::~HomeContainer() = default;

SectionContainer *HomeContainer::openSection() const
{
    // The openUnit and openPart lookups build on this one, so a level that is closed makes
    // everything below it null too.
    return bookContainer ? bookContainer->sectionContainer.data() : nullptr;
}

UnitContainer *HomeContainer::openUnit() const
{
    SectionContainer *section = openSection();
    return section ? section->unitContainer.data() : nullptr;
}

PartContainer *HomeContainer::openPart() const
{
    UnitContainer *unit = openUnit();
    return unit ? unit->partContainer.data() : nullptr;
}

// The book needs the navigation-bar layer and must be reachable from the root, and neither exists
// while start-up is still constructing this container.
void HomeContainer::openBookOneOnceTheLayersExist()
{
    _layersWait = FrameClock::instance().onFrame(this, [this](double) {
        // Checked on each frame until both hold: Main has stored this container and the
        // navigation-bar layer exists.
        if (Main::homeContainer != this || !Main::naviBarSprite)
            return;
        // Cancelled before the book opens, so the next frame cannot open it again. A handle of 0
        // means that nothing is scheduled.
        FrameClock::instance().cancel(_layersWait);
        _layersWait = 0;
        loadBook(1);
    });
}

void HomeContainer::addToStage()
{
    _atlas = assets().atlas(HomeContainerParams::AtlasName);
    const auto backgroundTexture = assets().texture(HomeContainerParams::BackgroundTexture);
    if (!backgroundTexture.isNull()) {
        _background = new Image(backgroundTexture);
        _background->setXY(0, 0);
        addBeneathCover(_background);
    }
    for (int index = 0; index < _covers.size(); ++index) {
        const QString textureName = HomeContainerParams::coverTexture(index + 1);
        const auto texture = _atlas.texture(textureName);
        if (texture.isNull()) {
            Console::line(QStringLiteral("Home, missing cover : ") + textureName);
            // The entry stays in the list with a null image, so the covers after it keep their
            // index and still open the right book.
            continue;
        }
        auto *image = new Image(texture);
        // The name counts from 0 and the texture from 1: the third cover is "book_2", shows the
        // texture for 3 and opens book 3.
        image->setName(kCoverNamePrefix + QString::number(index));
        image->alignPivotToCenter();
        image->setXY(_covers[index].position.x(), _covers[index].position.y());
        image->setSmoothing(true);
        addBeneathCover(image);
        _covers[index].image = image;
    }
    unloadLoader();
}

Image *HomeContainer::cover(int index) const
{
    return index >= 0 && index < _covers.size() ? _covers[index].image.data() : nullptr;
}

void HomeContainer::addBookListeners()
{
    // Once loadBook has silenced the covers, a late call must not make them respond again.
    if (_bookOpening || isUnloaded())
        return;
    for (const Cover &entry : _covers) {
        if (!entry.image)
            continue;
        entry.image->addEventListener(EventType::Touch, this, &HomeContainer::onCoverTouch);
        entry.image->setUseHandCursor(true);
    }
}

void HomeContainer::silenceCovers()
{
    for (const Cover &entry : _covers) {
        if (!entry.image)
            continue;
        entry.image->removeEventListener(EventType::Touch, this, &HomeContainer::onCoverTouch);
        entry.image->setUseHandCursor(false);
        // With its listener gone, a cover would keep whatever scale it had at that moment, so it
        // is put back to full size here.
        entry.image->setScale(1);
    }
}

void HomeContainer::onCoverTouch(TouchEvent &event)
{
    auto *cover = dynamic_cast<Image *>(event.currentTarget());
    if (!cover)
        return;
    followPointer(event, *cover);
    if (!acceptsTap(event, *cover))
        return;
    Utilities::Tools::playButtonSound();
    // Takes what follows the underscore: "book_2" gives 2, and the calls below add 1 to get book
    // 3.
    const int index = cover->name().section(QLatin1Char('_'), 1).toInt();
    Console::line(QStringLiteral("Home, Book ") + QString::number(index + 1) + QStringLiteral(" Clicked"));
    stopTimer();
    loadBook(index + 1);
}

void HomeContainer::startTimer()
{
    // A timer already running is left alone, not restarted. After stopTimer the armed flag is
    // false, so a later call here has no effect.
    if (!_timerArmed || _bookOpening || isUnloaded() || FrameClock::instance().isScheduled(_timer))
        return;
    // A single round of `_timerDelay`; the tick callback is empty because only the completion
    // matters.
    _timer = FrameClock::instance().repeat(this, _timerDelay, 1, [](int) {}, [this] { onTimerComplete(); });
}

void HomeContainer::stopTimer()
{
    _timerArmed = false;
    FrameClock::instance().cancel(_timer);
    _timer = 0;
}

bool HomeContainer::isTimerRunning() const
{
    return FrameClock::instance().isScheduled(_timer);
}

void HomeContainer::onTimerComplete()
{
    stopTimer();
    loadBook(1);
}

void HomeContainer::loadBook(int num)
{
    if (isUnloaded())
        return;
    // A book is opening: the covers and the timer must not open another one over it.
    _bookOpening = true;
    // Comes after the flag is set, so addBookListeners cannot give the covers their listeners
    // back.
    silenceCovers();
    stopTimer();
    // A wait still pending would otherwise open book 1 over the book chosen here.
    FrameClock::instance().cancel(_layersWait);
    _layersWait = 0;

    // The number and the bar must be in place before the book is constructed: its constructor
    // switches the state to the book menu, and it refreshes the bar once its buttons are ready.
    bookNo = num;
    addNaviBar();
    // The old book is unloaded while the pointer still refers to it; the assignment below would
    // lose it.
    if (bookContainer)
        bookContainer->unload();
    bookContainer = new BookContainer(this, num);
    addChild(bookContainer);
}

// One bar serves every book; it reads the position from here whenever it updates.
void HomeContainer::addNaviBar()
{
    if (naviBar)
        return;
    naviBar = new iwb::controls::navibar::NaviBarMigration(this);
    if (Main::naviBarSprite)
        Main::naviBarSprite->addChild(naviBar);
    else
        Console::line(QStringLiteral("Home, no navigation bar layer"));
}

void HomeContainer::unloadChild()
{
    if (bookContainer)
        bookContainer->unload();
}

void HomeContainer::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    _timer = 0;
    _layersWait = 0;
    steps.run([this] { Utilities::Dispose::image(_background); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    for (Cover &entry : _covers) {
        steps.run([&entry] {
            if (entry.image)
                entry.image->setUseHandCursor(false);
            Utilities::Dispose::image(entry.image);
        });
    }
}

QString HomeContainer::getScreenID(bool silent) const
{
    Q_UNUSED(silent);
    const QString separator = QStringLiteral("|");
    // Each piece extends the one before. Book 1, section 3, type "unit", number 2, part 4 and
    // object 5 give "0|1", "0|1|3", "0|1|3|unit|2", "0|1|3|unit|2|4" and "0|1|3|unit|2|4|5". The
    // state decides how much of this is returned; the panels opened over a page add a suffix, such
    // as "|ST".
    const QString book = QStringLiteral("0|") + QString::number(bookNo);
    const QString section = book + separator + QString::number(sectionNo);
    const QString unit = section + separator + unitType + separator + QString::number(unitNo);
    const QString part = unit + separator + QString::number(partNo);
    const QString object = part + separator + QString::number(objNo);
    switch (state) {
    case ScreenState::Home:
        return QStringLiteral("0");
    case ScreenState::BookMenu:
        return book;
    case ScreenState::Section:
        return section;
    case ScreenState::Unit:
        return unit;
    case ScreenState::Part:
        return part;
    case ScreenState::Page:
        return object;
    case ScreenState::TextPanel:
        return object + QStringLiteral("|ST");
    case ScreenState::GrammarReference:
        return object + QStringLiteral("|GR");
    case ScreenState::WordList:
        return object + QStringLiteral("|WL");
    case ScreenState::ExerciseWordSearch:
        return object + QStringLiteral("|WS");
    // The book's own word search hangs on the book piece, giving "0|1|WS", while the exercise one
    // carries the full page position.
    case ScreenState::BookWordSearch:
        return book + QStringLiteral("|WS");
    }
    // Reached only when the state holds a value that none of the cases covers; the caller then
    // gets an empty ID.
    Console::line(QStringLiteral("get ScreenID Error."));
    return {};
}

} // namespace screens
