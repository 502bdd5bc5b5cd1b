#include "screens/HomeContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "controls/Loader.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "screens/BookContainer.h"

namespace screens {

using platform::anim::FrameClock;
using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using Parameters::HomeContainerParams;

namespace {
const QString kCoverNamePrefix = QStringLiteral("book_");
} // namespace

HomeContainer::HomeContainer(const Table &table)
    : autoLoadBook1(table.autoLoadBook1), _loaderVisible(table.loaderVisible), _timerDelay(table.timerDelay),
      _assets(std::make_unique<platform::assets::AssetQueue>())
{
    setName(DisplayName);
    booksNo = table.booksNo;
    for (int index = 0; index < table.booksNo; ++index)
        _covers.append({nullptr, table.booksXY.value(index)});
    setXY(0, Y);
    state = 1;
    if (booksNo > 1 || (booksNo == 1 && !autoLoadBook1)) {
        loadHomeFolder();
        return;
    }
    Console::line(QStringLiteral("Home, autoloading Book 1"));
    openBookOneOnceTheLayersExist();
}

HomeContainer::~HomeContainer() = default;

void HomeContainer::loadHomeFolder()
{
    _loader = new controls::Loader([this] { build(); });
    _loader->setVisible(_loaderVisible);
    addChild(_loader);
    _assets->setScale(1);
    _assets->setVerbose(false);
    _assets->enqueueFolder(Utilities::Tools::appFilePath(HomeContainerParams::AssetFolder));
    QPointer<controls::Loader> loader = _loader;
    _assets->load(this, [loader](double ratio) {
        if (loader)
            loader->setPercent(ratio);
    });
}

// The book needs the navigation-bar layer and must be reachable from the root, and neither exists
// while start-up is still constructing this container.
void HomeContainer::openBookOneOnceTheLayersExist()
{
    _layersWait = FrameClock::instance().onFrame(this, [this](double) {
        if (Main::homeContainer != this || !Main::naviBarSprite)
            return;
        FrameClock::instance().cancel(_layersWait);
        _layersWait = 0;
        loadBook(1);
    });
}

int HomeContainer::loaderIndex() const
{
    const int index = _loader ? childIndex(_loader) : -1;
    return index >= 0 ? index : numChildren();
}

void HomeContainer::build()
{
    if (_unloaded)
        return;
    _atlas = _assets->atlas(HomeContainerParams::AtlasName);
    const auto backgroundTexture = _assets->texture(HomeContainerParams::BackgroundTexture);
    if (!backgroundTexture.isNull()) {
        _background = new Image(backgroundTexture);
        _background->setXY(0, 0);
        addChildAt(_background, loaderIndex());
    }
    for (int index = 0; index < _covers.size(); ++index) {
        const QString textureName = HomeContainerParams::coverTexture(index + 1);
        const auto texture = _atlas.texture(textureName);
        if (texture.isNull()) {
            Console::line(QStringLiteral("Home, missing cover : ") + textureName);
            continue;
        }
        auto *image = new Image(texture);
        image->setName(kCoverNamePrefix + QString::number(index));
        image->alignPivotToCenter();
        image->setXY(_covers[index].position.x(), _covers[index].position.y());
        image->setSmoothing(true);
        addChildAt(image, loaderIndex());
        _covers[index].image = image;
    }
    if (_loader)
        _loader->unload();
}

Image *HomeContainer::cover(int index) const
{
    return index >= 0 && index < _covers.size() ? _covers[index].image.data() : nullptr;
}

void HomeContainer::addBookListeners()
{
    if (_bookOpening || _unloaded)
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
        entry.image->setScale(1);
    }
}

void HomeContainer::onCoverTouch(TouchEvent &event)
{
    try {
        auto *cover = dynamic_cast<Image *>(event.currentTarget());
        if (!cover)
            return;
        const auto *touch = event.touch(cover);
        cover->setScale(touch && touch->phase != TouchPhase::Ended ? CoverHoverScale : 1.0);
        if (!touch || touch->phase != TouchPhase::Ended || touch->tapCount >= 2)
            return;
        Utilities::Tools::playButtonSound();
        const int index = cover->name().section(QLatin1Char('_'), 1).toInt();
        Console::line(QStringLiteral("Home, Book ") + QString::number(index + 1) + QStringLiteral(" Clicked"));
        stopTimer();
        loadBook(index + 1);
    } catch (...) {
    }
}

void HomeContainer::startTimer()
{
    if (!_timerArmed || _bookOpening || _unloaded || FrameClock::instance().isScheduled(_timer))
        return;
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
    if (_unloaded)
        return;
    // A book is opening: the covers and the timer must not open another one over it.
    _bookOpening = true;
    silenceCovers();
    stopTimer();
    FrameClock::instance().cancel(_layersWait);
    _layersWait = 0;

    bookNo = num;
    addNaviBar();
    if (bookContainer) {
        try {
            bookContainer->unload();
        } catch (...) {
        }
    }
    bookContainer = new BookContainer(num);
    addChild(bookContainer);
}

// One bar serves every book; it reads the position from here whenever it updates.
void HomeContainer::addNaviBar()
{
    if (naviBar)
        return;
    naviBar = new iwb::controls::navibar::NaviBarMigration();
    if (Main::naviBarSprite)
        Main::naviBarSprite->addChild(naviBar);
    else
        Console::line(QStringLiteral("Home, no navigation bar layer"));
}

void HomeContainer::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    const auto guarded = [](const auto &step) {
        try {
            step();
        } catch (...) {
        }
    };
    FrameClock::instance().cancelOwner(this);
    _timer = 0;
    _layersWait = 0;
    guarded([this] {
        if (bookContainer)
            bookContainer->unload();
    });
    guarded([this] { Utilities::Dispose::assets(_assets.get()); });
    guarded([this] { Utilities::Dispose::image(_background); });
    guarded([this] { Utilities::Dispose::atlas(_atlas); });
    for (Cover &entry : _covers) {
        guarded([&entry] {
            if (entry.image)
                entry.image->setUseHandCursor(false);
            Utilities::Dispose::image(entry.image);
        });
    }
    guarded([this] {
        if (_loader)
            _loader->unload();
    });
    guarded([this] { Utilities::Dispose::assets(_assets.get()); });
    guarded([this] { Utilities::Dispose::sprite(this); });
}

QString HomeContainer::getScreenID(bool silent) const
{
    Q_UNUSED(silent);
    const QString separator = QStringLiteral("|");
    const QString book = QStringLiteral("0|") + QString::number(bookNo);
    const QString section = book + separator + QString::number(sectionNo);
    const QString unit = section + separator + unitType + separator + QString::number(unitNo);
    const QString part = unit + separator + QString::number(partNo);
    const QString object = part + separator + QString::number(objNo);
    switch (state) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return book;
    case 3:
        return section;
    case 4:
        return unit;
    case 5:
        return part;
    case 6:
        return object;
    case 7:
        return object + QStringLiteral("|ST");
    case 8:
        return object + QStringLiteral("|GR");
    case 9:
        return object + QStringLiteral("|WL");
    case 10:
        return object + QStringLiteral("|WS");
    case 11:
        return book + QStringLiteral("|WS");
    default:
        Console::line(QStringLiteral("get ScreenID Error."));
        return {};
    }
}

} // namespace screens
