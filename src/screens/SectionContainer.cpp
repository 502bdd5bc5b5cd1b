#include "screens/SectionContainer.h"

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
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/Sections/SectionRow.h"
#include "screens/UnitContainer.h"

#include <QColor>

namespace screens {

using platform::console::Console;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

void switchNaviBarListeners(bool active)
{
    if (Main::homeContainer && Main::homeContainer->naviBar)
        Main::homeContainer->naviBar->listenersActive(active);
}

BookContainer *bookContainer()
{
    return Main::homeContainer ? Main::homeContainer->bookContainer.data() : nullptr;
}

} // namespace

QString SectionContainer::folderFor(int bookNo, int sectionNo)
{
    return QStringLiteral("assets/books/book%1/section/%2").arg(bookNo).arg(sectionNo);
}

SectionContainer::SectionContainer(int _num, bool _onTopShapeVisible)
    : currentSection(_num)
    , _assets(std::make_unique<platform::assets::AssetQueue>())
{
    HomeContainer *home = Main::homeContainer;
    if (home) {
        home->sectionNo = _num;
        home->state = 3;
    }
    setName(Parameters::Sections::SectionRow::classNameFor(_num));

    // A section opened under its cover (the book switch) leaves the top bar to its own record.
    if (!_onTopShapeVisible && Main::topBar)
        Main::topBar->handleTopBar(topBarParams);
    if (home && home->naviBar)
        home->naviBar->handleNaviBar();
    switchNaviBarListeners(false);

    setXY(0, 0);
    _loader = new controls::Loader([this] { addToStage(); });
    addChild(_loader);
    _loader->setVisible(false);
    bgShape = new platform::display::Quad(PageWidth, PageHeight, QColor(0xFFFFFF));
    addChildAt(bgShape, childIndex(_loader));
    bgShape->setVisible(_onTopShapeVisible);

    _assets->setScale(1);
    _assets->setVerbose(false);
    _assets->enqueueFolder(Utilities::Tools::appFilePath(folderFor(home ? home->bookNo : 0, _num)));
    const QPointer<controls::Loader> loader = _loader;
    _assets->load(this, [loader](double ratio) {
        if (loader)
            loader->setPercent(ratio);
    });
}

SectionContainer::~SectionContainer() = default;

void SectionContainer::setUnitButtonsXY(const QList<QPointF> &centres)
{
    _sectionUnits.clear();
    for (const QPointF &centre : centres)
        _sectionUnits.append({nullptr, centre, {}});
}

void SectionContainer::setUnitButtonsLink(const QStringList &links)
{
    for (qsizetype i = 0; i < links.size() && i < _sectionUnits.size(); ++i)
        _sectionUnits[i].link = links.at(i);
}

int SectionContainer::coverIndex() const
{
    return bgShape ? childIndex(bgShape) : numChildren();
}

void SectionContainer::addToStage()
{
    addBackground();
}

void SectionContainer::addBackground()
{
    if (_unloaded)
        return;
    _built = true;
    _atlas = _assets->atlas(QStringLiteral("section_atlas"));
    if (_atlas.isNull())
        Console::line(name() + QStringLiteral(", missing atlas : section_atlas"));
    const platform::display::Texture texture = _assets->texture(QStringLiteral("section_BG"));
    if (texture.isNull()) {
        Console::line(name() + QStringLiteral(", missing picture : section_BG"));
    } else {
        _background = new Image(texture);
        _background->setXY(0, 0);
        addChildAt(_background, coverIndex());
    }
    if (BookContainer *book = bookContainer(); book && book->bgShape)
        book->bgShape->setVisible(false);
}

void SectionContainer::initUnitButtons()
{
    if (_unloaded)
        return;
    for (SectionUnit &unit : _sectionUnits) {
        const QString buttonName = Parameters::Sections::SectionRow::buttonName(unit.link);
        platform::display::Texture texture = _atlas.texture(buttonName);
        if (texture.isNull())
            texture = _assets->texture(buttonName);
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", missing picture : ") + buttonName);
        unit.image = new Image(texture);
        unit.image->setName(buttonName);
        unit.image->alignPivotToCenter();
        unit.image->setXY(unit.centre.x(), unit.centre.y());
        unit.image->setAlpha(0);
        unit.image->setSmoothing(true);
        addChildAt(unit.image, coverIndex());
    }
    if (_sectionUnits.isEmpty()) {
        // Nothing to fade: the screen is ready at once.
        finishFadeIn();
        return;
    }
    auto &clock = platform::anim::FrameClock::instance();
    clock.repeat(this, FadeStepMs, static_cast<int>(_sectionUnits.size()), [this](int tick) { fadeInButton(tick); },
                 [this] { finishFadeIn(); });
}

void SectionContainer::fadeInButton(int tick)
{
    if (tick < 1 || tick > _sectionUnits.size())
        return;
    Image *button = _sectionUnits.at(tick - 1).image;
    if (!button)
        return;
    platform::anim::FrameClock::instance().tween(button, FadeMs, {{"alpha", 1.0}});
    if (inactiveUnitButtons.contains(tick))
        button->setColor(QColor::fromRgb(InactiveTint));
}

void SectionContainer::finishFadeIn()
{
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
    if (_loader)
        _loader->unload();
    switchNaviBarListeners(true);
}

void SectionContainer::onButtonTouch(TouchEvent &event)
{
    try {
        auto *button = qobject_cast<Image *>(event.currentTarget());
        if (!button)
            return;
        button->setScale(event.interactsWith(button) ? HoverScale : 1.0);
        const platform::display::Touch *ended = event.touch(button, TouchPhase::Ended);
        if (ended && ended->tapCount < 2)
            openTappedUnit(*button);
    } catch (...) {
        // A tap that cannot be followed leaves the screen as it is.
    }
}

void SectionContainer::openTappedUnit(const Image &button)
{
    Utilities::Tools::playButtonSound();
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
    if (_unloaded)
        return;
    HomeContainer *home = Main::homeContainer;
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
    if (BookContainer *book = bookContainer(); book && book->sectionContainer)
        holder = book->sectionContainer;
    if (holder->unitContainer) {
        try {
            holder->unitContainer->unload();
        } catch (...) {
            // The new unit opens whatever the old one left.
        }
    }
    auto *unit = new UnitContainer(home ? home->unitType : _type, home ? home->unitNo : unitNo);
    holder->unitContainer = unit;
    holder->addChild(unit);
}

void SectionContainer::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    platform::anim::FrameClock::instance().cancelOwner(this);
    Utilities::unloadStep(name(), [this] {
        if (unitContainer)
            unitContainer->unload();
    });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::displayObj(bgShape); });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::image(_background); });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::atlas(_atlas); });
    Utilities::unloadStep(name(), [this] {
        for (SectionUnit &unit : _sectionUnits)
            Utilities::Dispose::image(unit.image);
    });
    Utilities::unloadStep(name(), [this] { _assets->cancel(); });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::assets(_assets.get()); });
    Utilities::unloadStep(name(), [this] {
        if (_loader)
            _loader->unload();
    });
    Utilities::unloadStep(name(), [this] { Utilities::Dispose::sprite(this); });
}

} // namespace screens
