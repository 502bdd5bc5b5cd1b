/*
 * Lists the words of the open unit over its page and lets the whole English or Greek column be
 * shown or hidden at once. The constructor only starts loading the graphics; build() runs when the
 * load is complete, publishes the atlas and the example picture as statics, and then makes a
 * WordlistItem for each word of the unit. The rows read those statics and act back on the window
 * through currentItem and removeGlow(). Closing merely hides the overlay, while unload() takes it
 * apart.
 */
#include "components/Wordlist/Wordlist.h"

#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "components/MyScrollPane.h"
#include "components/ShellNavigation.h"
#include "components/WordSearch/MyButton.h"
#include "components/WordSearch/WordSearchAssets.h"
#include "components/WordSearch/WordSearchData.h"
#include "components/Wordlist/WordlistAssets.h"
#include "components/Wordlist/WordlistItem.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/runtime/StaticResets.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPage.h"

#include <algorithm>

namespace components::Wordlist {

using components::WordSearch::MyButton;
using components::WordSearch::WordSearchData;
using components::WordSearch::WordSearchItem;
using platform::console::Console;
using platform::display::Event;
using platform::display::Image;
namespace EventType = platform::display::EventType;

namespace {

constexpr double kFrameWidth = 1024;
constexpr double kFrameHeight = 768;
constexpr double kRowGap = 20;

// Entries must follow the order of enum Column: build() appends the buttons in this order and
// onColumnTriggered() reads a button's index as its column. The texture name also becomes the
// button's name.
struct ColumnPlace
{
    const char *texture;
    double x;
};
// Show English, hide English, show Greek, hide Greek: English shown and Greek hidden at first.
const ColumnPlace kColumns[] = {{"show_active", 190}, {"hide_inactive", 240}, {"show_inactive", 530}, {"hide_active", 580}};

void setWordlistButton(bool enabled)
{
    ShellNavigation::current().setWordlistButtonEnabled(enabled);
}

// These statics belong to the class and not to one overlay, so they have a reset of their own;
// unload() leaves unitType as it is.
void resetStatics()
{
    Wordlist::frameAtlas.release();
    Wordlist::imgExample.clear();
    Wordlist::unitType.clear();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("Wordlist"), &resetStatics);

} // namespace

Wordlist::Wordlist() : _assets(std::make_unique<platform::assets::AssetQueue>())
{
    WordSearchData::ensureLoaded();
    setName(DisplayName);
    setY(Y);
    _assets->enqueue(WordlistAssets::set());
    // The _unloaded test keeps a load that completes late from building into an overlay already
    // taken apart.
    _assets->load(this, [this](double ratio) {
        if (ratio >= 1 && !_unloaded)
            build();
    });
}

Wordlist::~Wordlist() = default;

// For example "work" with 3 gives "unit3" and "hello" with 1 gives "hello1". build() takes the
// empty result as the sign to list nothing.
QString Wordlist::unitKeyFor(const QString &navigationUnitType, int unitNo)
{
    if (navigationUnitType == QLatin1String("work"))
        return QStringLiteral("unit") + QString::number(unitNo);
    if (navigationUnitType == QLatin1String("unit") || navigationUnitType == QLatin1String("hello"))
        return navigationUnitType + QString::number(unitNo);
    return {};
}

platform::display::Texture Wordlist::transparent() const
{
    return frameAtlas.texture(QStringLiteral("transparent"));
}

// Returns null when the atlas lacks the texture, so callers test the result before using it.
MyButton *Wordlist::addButton(const QString &texture, double x, double y)
{
    const platform::display::Texture look = frameAtlas.texture(texture);
    if (look.isNull())
        return nullptr;
    auto *button = new MyButton(look, {}, look);
    button->setName(texture);
    button->setXY(x, y);
    addChild(button);
    return button;
}

// A missing texture leaves the button with the look it had. Up and down states share one texture,
// so pressing does not change the picture.
void Wordlist::setLook(MyButton *button, const QString &texture)
{
    const platform::display::Texture look = frameAtlas.texture(texture);
    if (!button || look.isNull())
        return;
    button->setUpState(look);
    button->setDownState(look);
}

void Wordlist::build()
{
    _loaded = true;
    // The atlas must be in place before anything below, since the buttons, the pictures and the
    // row constructors all take their textures from it.
    frameAtlas = _assets->atlas(WordlistAssets::AtlasName);
    const QString navigationType = ShellNavigation::current().unitType();
    const int unitNo = ShellNavigation::current().unitNo();
    const QString key = unitKeyFor(navigationType, unitNo);
    // An overlay that returns here has isLoaded() true and isBuilt() false, and its background,
    // list and buttons stay null.
    if (key.isEmpty()) {
        setWordlistButton(false);
        return;
    }
    unitType = navigationType == QLatin1String("work") ? QStringLiteral("unit") : navigationType;
    setWordlistButton(true);

    _background = new Image(frameAtlas.texture(QStringLiteral("background")));
    _background->setName(QStringLiteral("background"));
    _background->setXY((kFrameWidth - _background->width()) / 2, (kFrameHeight - _background->height()) / 2);
    addChild(_background);
    _list = new MyScrollPane(50, 190, 630, 450, true, kRowGap);
    _list->setScrollable(true);
    addChild(_list);
    for (const ColumnPlace &place : kColumns) {
        MyButton *button = addButton(QString::fromLatin1(place.texture), place.x, 120);
        if (button)
            button->addEventListener(EventType::Triggered, this, &Wordlist::onColumnTriggered);
        // A null button is appended too, so that the later ones keep the index enum Column gives
        // them.
        _columnButtons.append(button);
    }
    _close = addButton(QStringLiteral("close"), 0, 0);
    if (_close) {
        // Right edges are aligned, and the button straddles the top edge of the background: with
        // the top at 100 and a height of 40, y is 100 - 20 + 10 = 90.
        _close->setXY(_background->x() + _background->width() - _close->width(),
                      _background->y() - _close->height() / 2 + 10);
        _close->addEventListener(EventType::Triggered, this, &Wordlist::onCloseTriggered);
    }
    _example = new Image(transparent());
    _example->setName(QStringLiteral("imgExample"));
    _example->setSmoothing(true);
    _example->setXY(720, _background->y() + 65);
    _example->setWidth(PictureWidth);
    _example->setHeight(PictureHeight);
    addChild(_example);
    imgExample = _example;

    QList<WordSearchItem> words;
    for (const WordSearchItem &item : WordSearchData::array())
        if (item.unit() == key)
            words.append(item);
    // The sort is stable, so words with the same number keep the order they have in the data.
    std::stable_sort(words.begin(), words.end(),
                     [](const WordSearchItem &a, const WordSearchItem &b) { return a.num() < b.num(); });
    for (const WordSearchItem &item : std::as_const(words)) {
        // A negative number becomes 0 before the cast; without that, -1 would turn into a huge
        // unsigned row number.
        auto *row = new WordlistItem(static_cast<unsigned int>(std::max(0, item.num())),
                                     {item.word(), item.translation(), item.sound(), item.image(), item.example()},
                                     this, transparent());
        _list->addToContainer(row);
        _rows.append(row);
    }
    _built = true;
}

// Clears the glow of the picture buttons only; a sound button keeps its glow until its sound has
// completed.
void Wordlist::removeGlow()
{
    for (const QPointer<WordlistItem> &row : std::as_const(_rows))
        if (row && row->cmdImage())
            row->cmdImage()->setFilter({});
}

void Wordlist::onColumnTriggered(Event &event)
{
    auto *button = qobject_cast<MyButton *>(event.currentTarget());
    const int column = static_cast<int>(_columnButtons.indexOf(button));
    if (column < 0)
        return;
    Utilities::Tools::playButtonSound();
    const bool english = column == ShowEnglish || column == HideEnglish;
    const bool show = column == ShowEnglish || column == ShowGreek;
    // Both buttons of the pair are redrawn, whichever was pressed. HideGreek (3) gives english and
    // show false, so button 2 takes "show_inactive", button 3 takes "hide_active", and each row
    // gets showGreek(false).
    MyButton *showButton = _columnButtons.value(english ? ShowEnglish : ShowGreek);
    MyButton *hideButton = _columnButtons.value(english ? HideEnglish : HideGreek);
    setLook(showButton, show ? QStringLiteral("show_active") : QStringLiteral("show_inactive"));
    setLook(hideButton, show ? QStringLiteral("hide_inactive") : QStringLiteral("hide_active"));
    showAll = true;
    // Each call also makes its row the current one, so currentItem ends as the number of the last
    // row.
    for (const QPointer<WordlistItem> &row : std::as_const(_rows)) {
        if (!row)
            continue;
        if (english)
            row->showEnglish(show);
        else
            row->showGreek(show);
    }
    showAll = false;
}

void Wordlist::onCloseTriggered(Event &)
{
    Utilities::Tools::playButtonSound();
    setWordlistButton(true);
    // The overlay is hidden but keeps its rows, so each word or meaning stays covered or uncovered
    // as it was.
    setVisible(false);
    ShellNavigation::current().reactivateNaviBar();
    if (auto *page = toolbar::core::ToolbarMain::instance().toolbarPage())
        page->setVisible(true);
    ShellNavigation::current().setScreenState(screens::ScreenState::Page);
}

void Wordlist::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    steps.run([] { components::WordSearch::WordSearchAssets::unload(); });
    steps.run([this] {
        // The member list is emptied first and the rows are unloaded from a copy, so nothing
        // reached from a row's unload() finds half-unloaded rows in _rows.
        const QList<QPointer<WordlistItem>> rows = _rows;
        _rows.clear();
        for (const QPointer<WordlistItem> &row : rows)
            if (row)
                row->unload();
        if (_list)
            _list->unload(false);
    });
    steps.run([this] {
        // The static is cleared only while it still points to this overlay's picture; one set by
        // another Wordlist is left alone.
        if (imgExample == _example)
            imgExample.clear();
        frameAtlas.release();
        if (_assets) {
            _assets->purge();
            _assets.reset();
        }
    });
    steps.finish(this);
}

} // namespace components::Wordlist
