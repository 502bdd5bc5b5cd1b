/*
 * Runs the word search screen: four tabs (all, lesson, letter, search) that filter one scrolling
 * list, and a detail area for the tapped word. The constructor starts loading the atlas, and
 * build() lays everything out once loading completes. The rows are borrowed from WordSearchData,
 * so each filter empties the list and adds the matching rows again instead of making new ones. A
 * row tap fills in the texts, picture and sounds; unload() hands the rows back without this
 * screen's handler and releases the rest.
 */
#include "components/WordSearch/WordSearchWindow.h"

#include "components/TapEnds.h"
#include "components/AtlasImage.h"
#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "components/MyScrollPane.h"
#include "components/ShellNavigation.h"
#include "components/WordSearch/FilterByLesson.h"
#include "components/WordSearch/LessonSelector.h"
#include "components/WordSearch/MyButton.h"
#include "components/WordSearch/WordSearchAssets.h"
#include "components/WordSearch/WordSearchData.h"
#include "components/WordSearch/WordSearchScrollButton.h"
#include "components/WordSearch/WordSearchWindowAssets.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/StaticResets.h"

namespace components::WordSearch {

using platform::console::Console;
using platform::display::Event;
using platform::display::HorizontalAlign;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::TouchEvent;
using platform::display::VerticalAlign;
namespace EventType = platform::display::EventType;

namespace {

const QString kAll = QStringLiteral("all");
const QString kLesson = QStringLiteral("lesson");
const QString kLetter = QStringLiteral("letter");
const QString kSearch = QStringLiteral("search");

// The name ties a tab together: it is the button's name, the key under which setPanel() files the
// panel, and the middle of the texture names, as in "filter_letter_active".
struct TabPlace
{
    QString name;
    double x;
};
const QList<TabPlace> kTabPlaces = {{kAll, 0}, {kLesson, 114}, {kLetter, 225}, {kSearch, 336}};

constexpr double kPanelX = 20;
constexpr double kPanelY = 75;
constexpr double kLetterWidth = 34.4;
constexpr double kLetterHeight = 41.8;
constexpr double kLetterY = 24;
constexpr double kPictureWidth = 257;
constexpr double kPictureHeight = 465;

platform::display::TextFormat textFormat(const QString &font, double size, quint32 color, bool bold,
                                         VerticalAlign vertical = VerticalAlign::Top)
{
    platform::display::TextFormat format;
    format.fontName = font;
    format.size = size;
    format.color = QColor::fromRgb(color);
    format.bold = bold;
    format.align = HorizontalAlign::Left;
    format.verticalAlign = vertical;
    return format;
}

void resetStatics()
{
    WordSearchWindow::wsImage.clear();
    WordSearchWindow::sprLesson.clear();
    WordSearchWindow::byLessonParams.clear();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("WordSearchWindow"), &resetStatics);

} // namespace

// There is no entry for x, so the letter tab makes 25 buttons; the step from w at 801.3 to y at
// 866.3 is about twice the usual one. The letters are lower case because onLetterTriggered()
// compares them with a lower-cased first character.
const QList<WordSearchWindow::LetterArea> &WordSearchWindow::letterAreas()
{
    static const QList<LetterArea> areas = {
        {u'a', 48.3},  {u'b', 83.3},  {u'c', 117.3}, {u'd', 152.3}, {u'e', 185.3}, {u'f', 219.3}, {u'g', 254.3},
        {u'h', 288.3}, {u'i', 322.3}, {u'j', 356.3}, {u'k', 388.3}, {u'l', 422.3}, {u'm', 460.3}, {u'n', 493.3},
        {u'o', 525.3}, {u'p', 559.3}, {u'q', 593.3}, {u'r', 628.3}, {u's', 662.3}, {u't', 696.3}, {u'u', 729.3},
        {u'v', 763.3}, {u'w', 801.3}, {u'y', 866.3}, {u'z', 900.3}};
    return areas;
}

WordSearchWindow::WordSearchWindow() : _assets(std::make_unique<platform::assets::AssetQueue>())
{
    // The rows must exist before build() gives them their handlers, so a word list still being
    // read in the background is finished here.
    WordSearchData::ensureLoaded();
    setName(DisplayName);
    Console::line(QStringLiteral("wordsearch screen entered."));
    setXY(0, 0);
    _assets->enqueue(WordSearchWindowAssets::set());
    _assets->load(this, [this](double ratio) {
        // The callback reports progress, so build() waits for a ratio of 1; a screen unloaded in
        // the meantime must not be built.
        if (ratio >= 1 && !_unloaded)
            build();
    });
}

// Defined here, where AssetQueue.h is included, because std::unique_ptr needs the complete type to
// delete the queue.
WordSearchWindow::~WordSearchWindow() = default;

// Splits a key by character, not by position: digits go to the number and everything else to the
// type, each in its original order. "unit12" gives "unit" and "12", and "a1b2" would give "ab" and
// "12". A key without digits leaves the number empty.
UnitKeyParts WordSearchWindow::getUnitAndNumber(const QString &key)
{
    UnitKeyParts parts;
    for (const QChar character : key) {
        if (character >= u'0' && character <= u'9')
            parts.unitNumber.append(character);
        else
            parts.unitType.append(character);
    }
    return parts;
}

Image *WordSearchWindow::addImage(Sprite *layer, const QString &texture, double x, double y)
{
    return components::addAtlasImage(*layer, _atlas, texture, x, y);
}

// The order matters: buildBackdrop() creates the tab entries that the panel builders fill through
// setPanel(), and activate() comes last because it needs the tabs, panels and list in place.
void WordSearchWindow::build()
{
    _atlas = _assets->atlas(WordSearchWindowAssets::AtlasName);
    if (_atlas.isNull()) {
        // Without its pictures the screen still shows its exit, so it can be left.
        Console::line(QStringLiteral("WordSearchWindow, the screen atlas is missing."));
    }
    _transparentBtn = _atlas.texture(QStringLiteral("transparentBtn"));
    buildBackdrop();
    buildSearchPanel();
    buildAllPanel();
    buildLetterPanel();
    buildLessonPanel();
    buildListArea();
    initClickableSprite();
    _selector = new LessonSelector(_atlas.texture(QStringLiteral("selector_1")),
                                   _atlas.texture(QStringLiteral("transparent")));
    _selector->setName(QStringLiteral("LessonClickable"));
    _selector->setXY(20, 125);
    _selector->setVisible(false);
    addChild(_selector);

    // Each row keeps a single handler, so this replaces whatever an earlier screen set.
    for (const QPointer<WordSearchScrollButton> &row : WordSearchData::buttonsArray()) {
        if (!row)
            continue;
        WordSearchScrollButton *target = row;
        // The rows outlive the screen, hence the guarded pointer to it. The row itself can be
        // captured as a plain pointer because the handler is stored in that same row.
        const QPointer<WordSearchWindow> screen(this);
        row->setOnClickFunction([screen, target](TouchEvent &event) {
            if (screen)
                screen->onRowTouch(target, event);
        });
    }
    _built = true;
    activate(kAll);
}

void WordSearchWindow::buildBackdrop()
{
    _backdrop = new Sprite();
    _backdrop->setName(QStringLiteral("backdrop"));
    addChild(_backdrop);
    addImage(_backdrop, QStringLiteral("background"), 0, 0);
    addImage(_backdrop, QStringLiteral("filter_line"), 40, 71);
    addImage(_backdrop, QStringLiteral("lesson_line"), 40, 165);

    _wordText = new TextField(250, 30, {}, textFormat(QStringLiteral("Arial"), 20, 0x000000, true));
    _wordText->setAutoSize(platform::display::AutoSize::Vertical);
    _wordText->setXY(390, 240);
    _backdrop->addChild(_wordText);
    _translationText = new TextField(250, 30, {}, textFormat(QStringLiteral("Arial"), 20, HighlightColor, false));
    _translationText->setAutoSize(platform::display::AutoSize::Vertical);
    _translationText->setXY(390, 290);
    _backdrop->addChild(_translationText);

    auto *tabRow = new Sprite();
    tabRow->setXY(68, 40);
    _backdrop->addChild(tabRow);
    for (const TabPlace &place : kTabPlaces) {
        const QString prefix = QStringLiteral("filter_") + place.name;
        const platform::display::Texture up = _atlas.texture(prefix + QStringLiteral("_active"));
        // The entry is appended even when its texture is missing and the button stays null;
        // otherwise setPanel() would find no entry and the panel could never be shown.
        Tab tab{place.name, nullptr, nullptr};
        if (!up.isNull()) {
            tab.button = new MyButton(up, {}, _atlas.texture(prefix + QStringLiteral("_pressed")));
            tab.button->setName(place.name);
            tab.button->setX(place.x);
            tab.button->addEventListener(EventType::Triggered, this, &WordSearchWindow::onTabTriggered);
            tabRow->addChild(tab.button);
        }
        _tabs.append(tab);
    }

    // The transparent texture stands for "no picture". The width and height set here matter beyond
    // this moment, since word pictures are drawn at the image's size.
    _picture = new Image(_atlas.texture(QStringLiteral("transparent")));
    _picture->setName(QStringLiteral("wsImage"));
    _picture->setXY(684, 90);
    _picture->setWidth(kPictureWidth);
    _picture->setHeight(kPictureHeight);
    _backdrop->addChild(_picture);
    // Shared with code outside this object through the static pointer; unload() clears it again if
    // it still points at this picture.
    wsImage = _picture;

    _exit = addImage(_backdrop, QStringLiteral("exit"), 979, 0);
    _exit->setUseHandCursor(true);
    _exit->addEventListener(EventType::Touch, this, &WordSearchWindow::onExitTouch);
}

void WordSearchWindow::buildSearchPanel()
{
    auto *panel = new Sprite();
    panel->setName(kSearch);
    panel->setXY(kPanelX, kPanelY);
    panel->setVisible(false);
    addChild(panel);
    addImage(panel, QStringLiteral("search_bg"), 45, 20);
    _searchInput = new platform::controls::TextInput(
        450, 40, textFormat(QStringLiteral("JuniorMyriadFont"), 24, 0x333333, true, VerticalAlign::Center));
    _searchInput->setXY(52, 20);
    _searchInput->setMaxLength(SearchMaxChars);
    // Typing is allowed only while the search tab is active; activate() turns it on and
    // switchSearchOff() turns it off.
    _searchInput->setEditable(false);
    panel->addChild(_searchInput);
    setPanel(kSearch, panel);
}

void WordSearchWindow::buildAllPanel()
{
    auto *panel = new Sprite();
    panel->setName(kAll);
    panel->setXY(kPanelX, kPanelY);
    panel->setVisible(false);
    addChild(panel);
    auto *label = new TextField(100, 40, QStringLiteral("All"), textFormat(QStringLiteral("Verdana"), 23, 0x3399CC, true));
    label->setAutoSize(platform::display::AutoSize::Horizontal);
    label->setXY(45, 56);
    panel->addChild(label);
    setPanel(kAll, panel);
}

void WordSearchWindow::buildLetterPanel()
{
    auto *panel = new Sprite();
    panel->setName(kLetter);
    panel->setXY(kPanelX, kPanelY);
    panel->setVisible(false);
    addChild(panel);
    addImage(panel, QStringLiteral("letters"), 41, 14);
    const platform::display::Texture transparent = _atlas.texture(QStringLiteral("transparent"));
    // Without this texture the panel still appears, but has no letter buttons to press.
    if (!transparent.isNull()) {
        for (const LetterArea &area : letterAreas()) {
            auto *button = new MyButton(transparent);
            // The name carries the letter: onLetterTriggered() and letterButton() both read it
            // back from there.
            button->setName(QString(area.letter));
            button->setXY(area.x, kLetterY);
            button->setWidth(kLetterWidth);
            button->setHeight(kLetterHeight);
            button->addEventListener(EventType::Triggered, this, &WordSearchWindow::onLetterTriggered);
            panel->addChild(button);
            _letters.append(button);
        }
    }
    setPanel(kLetter, panel);
}

void WordSearchWindow::buildLessonPanel()
{
    byLessonParams = ByLessonParams::groups();
    _lessonPanel = new FilterByLesson(this, byLessonParams);
    _lessonPanel->setName(kLesson);
    _lessonPanel->setXY(kPanelX, kPanelY);
    _lessonPanel->setVisible(false);
    addChild(_lessonPanel);
    sprLesson = _lessonPanel;
    _lessonPanel->init();
    setPanel(kLesson, _lessonPanel.data());
}

// The sound buttons sit in the list area but line up with the texts on the backdrop: the area
// starts at (40, 170), so the first button lands at (340, 237), beside the word text at (390,
// 240), and the second at (340, 287), beside the translation at (390, 290).
void WordSearchWindow::buildListArea()
{
    _listArea = new Sprite();
    _listArea->setXY(40, 170);
    addChild(_listArea);
    _wordSoundButton = addImage(_listArea, QStringLiteral("audio"), 300, 67);
    _wordSoundButton->setUseHandCursor(true);
    _wordSoundButton->setVisible(false);
    _wordSoundButton->addEventListener(EventType::Touch, this, &WordSearchWindow::onWordSoundTouch);
    _translationSoundButton = addImage(_listArea, QStringLiteral("audio"), 300, 117);
    _translationSoundButton->setUseHandCursor(true);
    _translationSoundButton->setVisible(false);
    _translationSoundButton->addEventListener(EventType::Touch, this, &WordSearchWindow::onTranslationSoundTouch);
    _container = new MyScrollPane(0, 0, 270, 330, true, 0);
    _container->setScrollable(true);
    _listArea->addChild(_container);
}

// Files a panel under an existing tab entry; a name without an entry is ignored, so the tabs must
// be created first.
void WordSearchWindow::setPanel(const QString &name, Sprite *panel)
{
    for (Tab &entry : _tabs)
        if (entry.name == name)
            entry.panel = panel;
}

MyButton *WordSearchWindow::tab(const QString &name) const
{
    for (const Tab &entry : _tabs)
        if (entry.name == name)
            return entry.button;
    return nullptr;
}

Sprite *WordSearchWindow::panel(const QString &name) const
{
    for (const Tab &entry : _tabs)
        if (entry.name == name)
            return entry.panel;
    return nullptr;
}

MyButton *WordSearchWindow::letterButton(QChar letter) const
{
    for (const QPointer<MyButton> &button : _letters)
        if (button && button->name() == QString(letter))
            return button;
    return nullptr;
}

// Returns the rows now in the list, in the list's order; items of another type are passed over,
// and before the list is built the result is empty.
QList<WordSearchScrollButton *> WordSearchWindow::listedRows() const
{
    QList<WordSearchScrollButton *> rows;
    if (!_container)
        return rows;
    for (platform::display::DisplayObject *item : _container->items())
        if (auto *row = qobject_cast<WordSearchScrollButton *>(item))
            rows.append(row);
    return rows;
}

void WordSearchWindow::addRow(WordSearchScrollButton *row)
{
    if (_container && row)
        _container->addToContainer(row);
}

void WordSearchWindow::addAllRows()
{
    for (const QPointer<WordSearchScrollButton> &row : WordSearchData::buttonsArray())
        addRow(row);
}

// Clears the details of the tapped word but leaves the list alone. It is separate from
// initClickableSprite() because a row tap must reset the details while keeping the rows listed.
void WordSearchWindow::initBackgroundSprite()
{
    if (_wordText)
        _wordText->setText({});
    if (_translationText)
        _translationText->setText({});
    if (_picture)
        _picture->setTexture(_atlas.texture(QStringLiteral("transparent")), Image::TextureSize::Keep);
}

void WordSearchWindow::initClickableSprite()
{
    // The rows belong to the store and the next filter lists them again, so they may only leave
    // the list here, not be freed.
    if (_container)
        _container->removeAllItems(false);
    if (_wordSoundButton)
        _wordSoundButton->setVisible(false);
    if (_translationSoundButton)
        _translationSoundButton->setVisible(false);
    // The same row object appears under several filters, so without this it would come back still
    // highlighted in the next list.
    if (_highlighted)
        _highlighted->setColor(QColor::fromRgb(RowColor));
    _highlighted.clear();
    if (_container)
        _container->scrollTo(0);
}

// Returns the search field to its idle state; calling it when search was never on is harmless, as
// the flag guards the listener.
void WordSearchWindow::switchSearchOff()
{
    if (!_searchInput)
        return;
    // The listener goes before the text is cleared: a change event from the clearing would
    // otherwise reach onSearchChanged(), where empty text lists every word.
    if (_searchListening)
        _searchInput->removeEventListener(EventType::Change, this, &WordSearchWindow::onSearchChanged);
    _searchListening = false;
    _searchInput->setText({});
    _searchInput->clearFocus();
    _searchInput->setEditable(false);
}

// Closes everything first and then opens one tab, so choosing the tab already active resets it. An
// unknown name leaves all panels hidden, the list empty and _activeTab as it was.
void WordSearchWindow::activate(const QString &name)
{
    switchSearchOff();
    initBackgroundSprite();
    initClickableSprite();
    if (_selector)
        _selector->setVisible(false);
    for (const Tab &entry : std::as_const(_tabs)) {
        if (entry.button)
            entry.button->setPressed(false);
        if (entry.panel)
            entry.panel->setVisible(false);
    }
    const auto show = [this](const QString &tabName) {
        for (const Tab &entry : std::as_const(_tabs)) {
            if (entry.name != tabName)
                continue;
            if (entry.panel)
                entry.panel->setVisible(true);
            if (entry.button)
                entry.button->setPressed(true);
        }
        _activeTab = tabName;
    };
    if (name == kAll) {
        show(kAll);
        addAllRows();
    } else if (name == kLetter) {
        // The letter tab opens with an empty list; rows are added once a letter is pressed.
        show(kLetter);
    } else if (name == kSearch) {
        show(kSearch);
        addAllRows();
        if (_searchInput) {
            _searchInput->setEditable(true);
            // Added only after switchSearchOff() has emptied the field and removed any earlier
            // listener, so there is one registration at a time and search starts with all words
            // listed.
            _searchInput->addEventListener(EventType::Change, this, &WordSearchWindow::onSearchChanged);
            _searchListening = true;
        }
    } else if (name == kLesson) {
        show(kLesson);
    } else {
        Console::line(QStringLiteral("WordSearchWindow, activate default!"));
    }
}

void WordSearchWindow::onTabTriggered(Event &event)
{
    auto *button = qobject_cast<MyButton *>(event.currentTarget());
    if (!button)
        return;
    Utilities::Tools::playButtonSound();
    activate(button->name());
}

void WordSearchWindow::onLetterTriggered(Event &event)
{
    auto *button = qobject_cast<MyButton *>(event.currentTarget());
    if (!button || button->name().isEmpty())
        return;
    Utilities::Tools::playButtonSound();
    initBackgroundSprite();
    initClickableSprite();
    const QChar letter = button->name().front();
    for (const QPointer<WordSearchScrollButton> &row : WordSearchData::buttonsArray()) {
        // A row that is gone yields an empty definition, which the next test skips; that test must
        // also come before front(), which needs a non-empty string.
        const QString &definition = row ? row->item().definition() : QString();
        if (!definition.isEmpty() && definition.front().toLower() == letter)
            addRow(row);
    }
}

// Rebuilds the list from scratch on every change, matching the start of the definition without
// regard to case: "ca" finds "Cat" and "car" but not "scale". This also drops the highlight and
// the details of the word chosen before.
void WordSearchWindow::onSearchChanged(Event &)
{
    if (!_searchInput)
        return;
    initBackgroundSprite();
    initClickableSprite();
    const QString typed = _searchInput->text().toLower();
    for (const QPointer<WordSearchScrollButton> &row : WordSearchData::buttonsArray()) {
        if (!row)
            continue;
        // left() returns the whole definition when more was typed than it holds, so a longer
        // search text cannot match a shorter word.
        if (typed.isEmpty() || row->item().definition().left(typed.size()).toLower() == typed)
            addRow(row);
    }
}

// Stops what is playing and builds the file path from the unit key: unit "unit3" with file "cat"
// gives "unit/3/cat.mp3" below AudioFolder. Nothing is played yet; that waits for a tap on a sound
// button.
platform::audio::Sound WordSearchWindow::prepareSound(const QString &unit, const QString &file)
{
    stopSound();
    const UnitKeyParts parts = getUnitAndNumber(unit);
    return platform::audio::Sound::fromFile(Utilities::Tools::appFilePath(
        AudioFolder + parts.unitType + QLatin1Char('/') + parts.unitNumber + QLatin1Char('/') + file
        + QStringLiteral(".mp3")));
}

void WordSearchWindow::stopSound()
{
    if (_soundChannel)
        _soundChannel->stop();
    _soundChannel.clear();
}

// Acts only when a tap ends on the row. The text fields and sound buttons are used without null
// checks because build() creates them before it gives any row this handler.
void WordSearchWindow::onRowTouch(WordSearchScrollButton *row, TouchEvent &event)
{
    if (!row || !tapEndsOn(event, row))
        return;
    const WordSearchItem &item = row->item();
    Utilities::Tools::playButtonSound();
    Console::line(item.data());
    // The old row is reset before the new one is coloured, so tapping the highlighted row again
    // leaves it highlighted.
    if (_highlighted)
        _highlighted->setColor(QColor::fromRgb(RowColor));
    initBackgroundSprite();
    _highlighted = row;
    row->setColor(QColor::fromRgb(HighlightColor));
    _wordText->setText(item.word());
    _translationText->setText(item.translation());
    // Both buttons are hidden first because _wordSound and _translationSound keep their earlier
    // values: a word without a recording must not offer the previous word's sound.
    _wordSoundButton->setVisible(false);
    _translationSoundButton->setVisible(false);
    if (!item.sound().isEmpty()) {
        _wordSound = prepareSound(item.unit(), item.sound());
        _wordSoundButton->setVisible(true);
    }
    // The example field is used here as the file name of the translation's sound, not as text to
    // show.
    if (!item.example().isEmpty()) {
        _translationSound = prepareSound(item.unit(), item.example());
        _translationSoundButton->setVisible(true);
    }
    // A word without a picture keeps the transparent texture set by initBackgroundSprite() above.
    // A unit key without digits passes 0 as the unit number, since toInt() gives 0 for empty text.
    if (!item.image().isEmpty()) {
        const UnitKeyParts parts = getUnitAndNumber(item.unit());
        WordSearchAssets::setTexture(wsImage, item.image(), parts.unitType, parts.unitNumber.toInt());
    }
}

// Stopping first keeps the word and its translation from sounding together; the new channel is
// kept so that stopSound() can end it later.
void WordSearchWindow::playPrepared(const platform::audio::Sound &sound)
{
    stopSound();
    _soundChannel = platform::audio::Audio::play(sound);
}

void WordSearchWindow::onWordSoundTouch(TouchEvent &event)
{
    if (tapEndsOn(event, _wordSoundButton))
        playPrepared(_wordSound);
}

void WordSearchWindow::onTranslationSoundTouch(TouchEvent &event)
{
    if (tapEndsOn(event, _translationSoundButton))
        playPrepared(_translationSound);
}

void WordSearchWindow::onExitTouch(TouchEvent &event)
{
    if (!tapEndsOn(event, _exit))
        return;
    Utilities::Tools::playButtonSound();
    Console::line(QStringLiteral("Exit Button Clicked"));
    // The screen is taken down before the menu is requested, and no member of it is used after
    // this call.
    unload();
    ShellNavigation::current().setScreenState(screens::ScreenState::BookMenu);
}

// Can run before build() has finished, so the parts made there are checked for null. The flag is
// set first, which turns a second call into a no-op and keeps the loading callback from building
// the screen afterwards.
void WordSearchWindow::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::UnloadSteps steps(DisplayName + QStringLiteral(", unload error"));
    steps.run([this] { stopSound(); });
    // Frees the word picture and drops one still loading, before the image it was meant for goes
    // away.
    steps.run([] { WordSearchAssets::unload(); });
    steps.run([this] {
        switchSearchOff();
        // The rows belong to the store: they leave the list, black, and lose this screen's handler.
        if (_highlighted)
            _highlighted->setColor(QColor::fromRgb(RowColor));
        _highlighted.clear();
        for (const QPointer<WordSearchScrollButton> &row : WordSearchData::buttonsArray()) {
            if (!row)
                continue;
            row->setOnClickFunction({});
            // Only the rows of the current filter are in the list, so the others have just their
            // handler removed.
            if (_container && _container->itemIndex(row) >= 0)
                _container->removeItem(row);
        }
        if (_container)
            _container->unload(false);
    });
    steps.run([this] {
        if (_lessonPanel)
            _lessonPanel->unload();
    });
    steps.run([this] {
        if (_selector)
            _selector->unload();
    });
    steps.run([this] {
        // The textures are released before the queue that supplied the atlas is purged and
        // destroyed.
        _atlas.release();
        _transparentBtn.release();
        if (_assets) {
            _assets->purge();
            _assets.reset();
        }
    });
    steps.run([this] {
        // The static pointers are shared between screens: if a newer screen has already stored its
        // own picture or lesson panel there, the comparison leaves that one alone.
        if (wsImage == _picture)
            wsImage.clear();
        if (sprLesson == _lessonPanel)
            sprLesson.clear();
        ShellNavigation::current().forgetWordTool(this);
    });
    // Must stay last, as the steps above still use this object's members.
    steps.finish(this);
}

} // namespace components::WordSearch
