#include "screens/BookContainer.h"

#include "Main.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "components/FlashCards/FlashCardsWindow.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "controls/Loader.h"
#include "controls/TopBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "screens/HomeContainer.h"
#include "screens/SectionContainer.h"
#include "screens/SectionLoader.h"
#include "Utilities/UnloadStep.h"

namespace screens {

using platform::anim::FrameClock;
using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using Parameters::BookContainerParams;

namespace {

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

BookContainer::BookContainer(int num, bool _onTopShapeVisible)
    : BookContainer(num, _onTopShapeVisible, BookContainerParams::getParameters(num))
{
}

BookContainer::BookContainer(int num, bool _onTopShapeVisible, const Table &table)
    : unitTitles(table.unitTitles), unitDetails(table.unitDetails), _unitGroup(groupFrom(table.unitButtons)),
      _workGroup(groupFrom(table.workButtons)), _assets(std::make_unique<platform::assets::AssetQueue>())
{
    setName(DisplayName);
    controls::TopBar::bookUnitTitles = unitTitles;
    controls::TopBar::bookUnitDetails = unitDetails;
    if (Main::homeContainer)
        Main::homeContainer->state = 2;
    setXY(0, 0);

    _loader = new controls::Loader([this] { build(); });
    addChild(_loader);
    _loader->setVisible(false);

    bgShape = new platform::display::Quad(PageWidth, PageHeight, QColor::fromRgb(0xFFFFFF));
    bgShape->setVisible(_onTopShapeVisible);
    addChildAt(bgShape, childIndex(_loader));

    _assets->setScale(1);
    _assets->setVerbose(false);
    _assets->enqueueFolder(Utilities::Tools::appFilePath(BookContainerParams::assetFolder(num)));
    QPointer<controls::Loader> loader = _loader;
    _assets->load(this, [loader](double ratio) {
        if (loader)
            loader->setPercent(ratio);
    });
}

BookContainer::~BookContainer() = default;

BookContainer::ButtonGroup BookContainer::groupFrom(const BookContainerParams::ButtonGroup &table)
{
    ButtonGroup group;
    group.inactive = table.inactive;
    for (int index = 0; index < table.xy.size(); ++index)
        group.buttons.append({nullptr, table.xy[index], table.links.value(index)});
    return group;
}

Image *BookContainer::unitButton(int index) const
{
    return index >= 0 && index < _unitGroup.buttons.size() ? _unitGroup.buttons[index].image.data() : nullptr;
}

Image *BookContainer::workButton(int index) const
{
    return index >= 0 && index < _workGroup.buttons.size() ? _workGroup.buttons[index].image.data() : nullptr;
}

int BookContainer::coverIndex() const
{
    const int index = bgShape ? childIndex(bgShape) : -1;
    return index >= 0 ? index : numChildren();
}

void BookContainer::build()
{
    if (_unloaded)
        return;
    if (Main::homeContainer)
        Main::homeContainer->setVisible(true);
    if (Main::topBar)
        Main::topBar->setVisible(true);

    _atlas = _assets->atlas(BookContainerParams::AtlasName);
    if (_atlas.isNull())
        Console::line(DisplayName + QStringLiteral(", missing atlas : ") + BookContainerParams::AtlasName);
    const auto backgroundTexture = _assets->texture(BookContainerParams::BackgroundTexture);
    if (!backgroundTexture.isNull()) {
        _background = new Image(backgroundTexture);
        _background->setXY(0, 0);
        addChildAt(_background, coverIndex());
    }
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
        if (!_atlas.isNull() && !_atlas.contains(textureName))
            Console::line(DisplayName + QStringLiteral(", missing texture : ") + textureName);
        auto *image = new Image(_atlas.texture(textureName));
        image->setName(textureName);
        image->alignPivotToCenter();
        image->setXY(button.position.x(), button.position.y());
        image->setSmoothing(true);
        image->setAlpha(0);
        addChildAt(image, coverIndex());
        button.image = image;
    }
}

// One button every step, each fading in over the fade time; an empty group is done at once.
void BookContainer::fadeIn(ButtonGroup &group, std::function<void()> onDone)
{
    const int count = static_cast<int>(group.buttons.size());
    if (count == 0) {
        onDone();
        return;
    }
    _fadeTimer = FrameClock::instance().repeat(
        this, FadeStepMs, count,
        [&group](int tick) {
            Image *image = group.buttons.value(tick - 1).image;
            if (!image)
                return;
            FrameClock::instance().tween(image, FadeMs, {{"alpha", 1.0}});
            if (group.inactive.contains(tick))
                image->setColor(QColor::fromRgb(InactiveTint));
        },
        [this, onDone = std::move(onDone)] {
            _fadeTimer = 0;
            onDone();
        });
}

void BookContainer::finishBuild()
{
    listenTo(_unitGroup);
    listenTo(_workGroup);
    _ready = true;
    if (_loader)
        _loader->unload();
    if (Main::homeContainer && Main::homeContainer->naviBar)
        Main::homeContainer->naviBar->handleNaviBar();
}

void BookContainer::listenTo(ButtonGroup &group)
{
    for (const MenuButton &button : group.buttons) {
        if (!button.image)
            continue;
        button.image->addEventListener(EventType::Touch, this, &BookContainer::onButtonTouch);
        button.image->setUseHandCursor(true);
    }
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
    try {
        auto *button = dynamic_cast<Image *>(event.currentTarget());
        if (!button)
            return;
        const auto *touch = event.touch(button);
        button->setScale(touch && touch->phase != TouchPhase::Ended ? HoverScale : 1.0);
        if (!touch || touch->phase != TouchPhase::Ended || touch->tapCount >= 2)
            return;
        Utilities::Tools::playButtonSound();
        openLink(button->name());
    } catch (...) {
    }
}

void BookContainer::openLink(const QString &buttonName)
{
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
    if (flashCards)
        return;
    flashCards = new components::FlashCards::FlashCardsWindow();
    addChild(flashCards);
}

void BookContainer::openWordSearch()
{
    if (wordSearch)
        return;
    if (Main::homeContainer)
        Main::homeContainer->state = 11;
    wordSearch = new components::WordSearch::WordSearchWindow();
    addChild(wordSearch);
}

void BookContainer::startWordGame()
{
    auto &runtime = platform::runtime::Runtime::instance();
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
    if (Main::homeContainer)
        Main::homeContainer->sectionNo = num;
    // A section still loading under the menu is replaced, never left behind.
    if (sectionContainer) {
        try {
            sectionContainer->unload();
        } catch (...) {
        }
    }
    [[maybe_unused]] const SectionLoader loader(num, _onTopShapeVisible);
}

void BookContainer::unloadGroup(ButtonGroup &group)
{
    for (MenuButton &button : group.buttons) {
        Utilities::unloadStep(DisplayName, [&button] {
            if (button.image)
                button.image->setUseHandCursor(false);
            Utilities::Dispose::image(button.image);
        });
        button.image.clear();
    }
}

void BookContainer::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    _ready = false;
    FrameClock::instance().cancelOwner(this);
    _fadeTimer = 0;
    Utilities::unloadStep(DisplayName, [this] {
        if (sectionContainer)
            sectionContainer->unload();
    });
    Utilities::unloadStep(DisplayName, [this] {
        if (_loader)
            _loader->unload();
    });
    Utilities::unloadStep(DisplayName, [this] { Utilities::Dispose::atlas(_atlas); });
    Utilities::unloadStep(DisplayName, [this] { Utilities::Dispose::image(_background); });
    Utilities::unloadStep(DisplayName, [this] { Utilities::Dispose::displayObj(bgShape); });
    unloadGroup(_unitGroup);
    unloadGroup(_workGroup);
    Utilities::unloadStep(DisplayName, [this] { Utilities::Dispose::assets(_assets.get()); });
    Utilities::unloadStep(DisplayName, [this] {
        if (wordSearch)
            wordSearch->unload();
    });
    Utilities::unloadStep(DisplayName, [this] {
        if (flashCards)
            flashCards->unload();
    });
    Utilities::unloadStep(DisplayName, [this] { Utilities::Dispose::sprite(this); });
}

} // namespace screens
