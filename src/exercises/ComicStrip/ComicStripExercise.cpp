/*
 * Collects page data through setters, then turns it into display objects once the assets are in
 * and shows them page by page. addToStage leads to presentExercise, which builds the objects,
 * shows the first page and registers a per-frame check. That check follows the main audio to turn
 * pages and light texts, or gives the tap areas back when the audio is not in use. Speech texts,
 * tap areas and hide pictures are tied together by list position alone, so their lists must be
 * filled in the same order. Page objects are built once and moved on and off the display, which
 * leaves the ones off it for this class to free.
 */
#include "exercises/ComicStrip/ComicStripExercise.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "exercises/PageNavigation.h"
#include "exercises/components/ItemFaces.h"
#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace exercises::ComicStrip {

namespace {

using exercises::components::ItemFaces;
using platform::console::Console;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::TextField;

const QString LinePrefix = QStringLiteral("Comic Strip Exercise, ");
const QString Before = QStringLiteral("before");
const QString After = QStringLiteral("after");

void line(const QString &text)
{
    Console::line(LinePrefix + text);
}

QColor colorOf(quint32 rgb)
{
    return QColor::fromRgb(rgb & 0xFFFFFFu);
}

// Colours may come as any number; only the 24 bits of RGB count.
quint32 rgbOf(qint64 value)
{
    // The conversion to unsigned wraps, so negative numbers are well defined too: -2 becomes
    // 0xFFFFFFFE and the mask leaves 0xFFFFFE.
    return static_cast<quint32>(value) & 0xFFFFFFu;
}

// Takes the object off the display when it is shown; one that is not is passed over.
void takeOff(platform::display::DisplayObject *object)
{
    if (object && object->parentSprite())
        object->removeFromParent();
}

PageNavigation &navigation()
{
    return PageNavigation::current();
}

} // namespace

// The loader put up here stays until addToStage takes it down.
ComicStripExercise::ComicStripExercise(const QString &font, const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text), _txtFont(font), _sound(*this)
{
    line(QStringLiteral("Created"));
    _filesPrefix = FilesPrefix;
    addLoader(true);
    loadAssets(SharedFolder);
}

ComicStripExercise::~ComicStripExercise()
{
    // What the pages took off the display has no parent to delete it; the rest belongs to this strip.
    Karaoke::deleteUnplacedTexts(txtKaraokeArray);
    // Entries are null before makeObjects has filled them and after unloadOwnParts has cleared
    // them, so the pointer is tested before its parent.
    const auto deleteUnplaced = [](platform::display::DisplayObject *object) {
        if (object && !object->parentItem())
            delete object;
    };
    for (Image *image : backgrounds())
        deleteUnplaced(image);
    for (FrameClip *clip : textAreas())
        deleteUnplaced(clip);
    for (Image *image : hideImages())
        deleteUnplaced(image);
    for (TextField *field : customTexts())
        deleteUnplaced(field);
}

// The number of parts comes from the background entries, not from the page list. presentPart
// refuses a part above it, and a part with no entry in the page list shows as an empty page.
void ComicStripExercise::setBGImagesXY(const QList<QPointF> &points)
{
    line(QStringLiteral("Set BG Images XY"));
    components::placeAt(_backgroundImages, points);
    _totalParts = static_cast<int>(_backgroundImages.size());
}

void ComicStripExercise::setBGImagesPercent(const QList<double> &factors)
{
    line(QStringLiteral("Set BG Images Percent"));
    components::setPercents(_backgroundImages, factors);
}

void ComicStripExercise::setPresentParts(const QList<PageContents> &pages)
{
    line(QStringLiteral("Set Present Parts"));
    _presentArray = pages;
}

// The windows at index i belong to page i + 1. Unusable windows are reported but stay in the list,
// so the indexes keep matching the pages.
void ComicStripExercise::setPagesTimes(const Karaoke::KaraokeTimes &times)
{
    line(QStringLiteral("Set Pages Times"));
    _pagesTimes = times;
    for (const Karaoke::TimeWindows &windows : times)
        Karaoke::reportUnusableWindows(name(), windows);
}

// Adds one speech text per call, and the call order gives its number: the third call fills index
// 2, which a page lists as text 3 and which shares index 2 with its tap area, hide picture and
// sound. The counter serves the log line alone.
void ComicStripExercise::setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                                         const QString &font, double fontSize, quint32 color, bool bold,
                                         const QString &hAlign, const QString &vAlign)
{
    line(QStringLiteral("Init Text ") + QString::number(_counter));
    txtKaraokeArray.append(
        Karaoke::KaraokeText::create(text, x, y, width, height, font, fontSize, color, bold, hAlign, vAlign));
    ++_counter;
}

void ComicStripExercise::setKaraokeTimes(const Karaoke::KaraokeTimes &times)
{
    line(QStringLiteral("Set Karaoke Times"));
    _txtKaraokeTimes = times;
    for (const Karaoke::TimeWindows &windows : times)
        Karaoke::reportUnusableWindows(name(), windows);
}

// Stores the formats without touching existing fields; setTextFormat and changeTxtColor read them
// when called. KindColor has no special meaning here: -1 would be stored as 0xFFFFFF. The after
// colour also lights the speech texts during playback and on a tap.
void ComicStripExercise::setTextsFormats(double size, const QString &align, qint64 beforeColor, bool beforeBold,
                                         bool beforeItalic, qint64 afterColor, bool afterBold, bool afterItalic)
{
    line(QStringLiteral("Set Texts Formats"));
    _size = size;
    _align = align;
    _beforeColor = rgbOf(beforeColor);
    _beforeBold = beforeBold;
    _beforeItalic = beforeItalic;
    _afterColor = rgbOf(afterColor);
    _afterBold = afterBold;
    _afterItalic = afterItalic;
}

// Rebuilds the list with sizes of 0, so setTextAreasDimensions has to be called after this, and
// again if the positions are set anew.
void ComicStripExercise::setTextAreasXY(const QList<QPointF> &points)
{
    line(QStringLiteral("Set Text Areas XY"));
    _textAreas.clear();
    for (const QPointF &point : points)
        _textAreas.append({nullptr, point.x(), point.y(), 0, 0});
}

void ComicStripExercise::setTextAreasDimensions(const QList<QSizeF> &sizes)
{
    line(QStringLiteral("Set Text Areas Dimensions"));
    // Stops at the shorter list: with three areas and two sizes the third area stays 0 by 0, and
    // with four sizes the last one is ignored.
    for (qsizetype i = 0; i < sizes.size() && i < _textAreas.size(); ++i) {
        _textAreas[i].width = sizes.at(i).width();
        _textAreas[i].height = sizes.at(i).height();
    }
}

void ComicStripExercise::setHideImagesXY(const QList<QPointF> &points)
{
    line(QStringLiteral("Set Hide Images XY"));
    components::placeAt(_hiddenImage, points);
}

void ComicStripExercise::setHideImagesPercent(const QList<double> &factors)
{
    line(QStringLiteral("Set Hide Images Percent"));
    components::setPercents(_hiddenImage, factors);
}

// Must come before makeObjects, which reads the place and scale once and then stores the button in
// the same entry; a later call would drop that pointer.
void ComicStripExercise::setHideTextButton(double x, double y, double scale)
{
    line(QStringLiteral("Set Hide Text Button"));
    _hideTextsBtn = {nullptr, x, y, scale};
}

// The first page counts only while help is on; otherwise the strip opens at page 1. presentPart
// reads the hide flag on each page it shows.
void ComicStripExercise::setHelp(bool on, int firstPage, bool hideObjects)
{
    line(QStringLiteral("Set Help"));
    _helpOn = {on, firstPage, hideObjects};
}

// Starts from the field's present format, so properties not set here are kept. Any kind other than
// "after" is treated as "before", and `color` has no effect for "after".
void ComicStripExercise::setTextFormat(TextField *field, const QString &kind, qint64 color) const
{
    if (!field)
        return;
    platform::display::TextFormat format = field->format();
    format.fontName = _txtFont;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    format.align = platform::display::horizontalAlignFromName(_align);
    format.size = _size;
    const bool after = kind == After;
    format.color = colorOf(after ? _afterColor : beforeColorOr(color));
    format.bold = after ? _afterBold : _beforeBold;
    format.italic = after ? _afterItalic : _beforeItalic;
    field->setFormat(format);
}

// KindColor must be recognised before masking, since rgbOf(-1) gives 0xFFFFFF and could not be
// told from white.
quint32 ComicStripExercise::beforeColorOr(qint64 color) const
{
    return color == KindColor ? _beforeColor : rgbOf(color);
}

// An unknown kind leaves the field as it is, unlike setTextFormat, which falls back to the before
// format.
void ComicStripExercise::changeTxtColor(TextField *field, const QString &kind, qint64 color) const
{
    if (!field)
        return;
    if (kind == After)
        field->setColor(colorOf(_afterColor));
    else if (kind == Before)
        field->setColor(colorOf(beforeColorOr(color)));
}

// Adds the operations this class overrides to those the base offers: resetAudioButtons, changePart
// and presentPart.
bool ComicStripExercise::offers(Operation operation) const
{
    switch (operation) {
    case Operation::ResetAudioButtons:
    case Operation::ChangePart:
    case Operation::PresentPart:
        return true;
    default:
        return ExerciseBase::offers(operation);
    }
}

// Keeps one entry per configured background, null where no image exists, so an index here matches
// the index in the configured list.
QList<Image *> ComicStripExercise::backgrounds() const
{
    QList<Image *> images;
    for (const Placed &placed : _backgroundImages)
        images.append(placed.item.data());
    return images;
}

QList<FrameClip *> ComicStripExercise::textAreas() const
{
    QList<FrameClip *> clips;
    for (const Area &area : _textAreas)
        clips.append(area.clip.data());
    return clips;
}

QList<Image *> ComicStripExercise::hideImages() const
{
    QList<Image *> images;
    for (const Placed &placed : _hiddenImage)
        images.append(placed.item.data());
    return images;
}

QList<TextField *> ComicStripExercise::customTexts() const
{
    QList<TextField *> fields;
    for (const QPointer<TextField> &field : _customTexts)
        fields.append(field.data());
    return fields;
}

// The entry holds its object as an Image, so the cast recovers the clip. The result is null until
// makeObjects has run and again after unloading.
FrameClip *ComicStripExercise::hideTextsButton() const
{
    return qobject_cast<FrameClip *>(_hideTextsBtn.item.data());
}

void ComicStripExercise::addToStage()
{
    Console::line(QStringLiteral("Add to stage"));
    unloadLoader();
    setParameters(assets());
    // The atlas must be in place before presentExercise, because makeObjects takes the area frames
    // and the hide picture from it.
    _atlas = atlasOrLine(AtlasName);
    presentExercise();
}

// Builds the objects without showing them, apart from the hide button; presentPart adds what a
// page needs. It must run once, since it overwrites the stored pointers.
void ComicStripExercise::makeObjects()
{
    for (qsizetype i = 0; i < _backgroundImages.size(); ++i) {
        Placed &placed = _backgroundImages[i];
        // Textures count from 0 and pages count backgrounds from 1, so background 1 of a page
        // shows cs_BG_0.
        const QString textureName = BackgroundPrefix + QString::number(i);
        if (!assets().hasTexture(textureName)) {
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
            // The entry stays in the list with no image, so later backgrounds keep their numbers
            // and presentPart passes over the gap.
            continue;
        }
        auto *image = new Image(assets().texture(textureName));
        image->setName(textureName);
        image->setSmoothing(true);
        image->setXY(placed.x, placed.y);
        ItemFaces::scaleBy(*image, placed.percent);
        placed.item = image;
    }
    for (const Karaoke::KaraokeText &text : std::as_const(txtKaraokeArray)) {
        if (text.textField) {
            text.textField->setBorder(showTextFieldBorder);
            text.textField->setTouchable(false);
        }
    }
    const QList<platform::display::Texture> areaFrames = _atlas.textures(AreaFramesPrefix);
    if (areaFrames.isEmpty() && !_textAreas.isEmpty())
        Console::line(name() + QStringLiteral(", tap area frames not found : ") + AreaFramesPrefix);
    for (qsizetype i = 0; i < _textAreas.size(); ++i) {
        Area &area = _textAreas[i];
        auto *clip = new FrameClip(areaFrames);
        clip->setLoop(false);
        // The suffix is the list index from 0, the same index that picks the speech text and the
        // tap sound.
        clip->setName(AreaPrefix + QString::number(i));
        clip->setXY(area.x, area.y);
        clip->setWidth(area.width);
        clip->setHeight(area.height);
        ItemFaces::showFace(clip, 0);
        area.clip = clip;
    }
    const platform::display::Texture hideTexture = _atlas.texture(HideTexture);
    if (hideTexture.isNull() && !_hiddenImage.isEmpty())
        Console::line(name() + QStringLiteral(", texture not found : ") + HideTexture);
    for (Placed &placed : _hiddenImage) {
        auto *image = new Image(hideTexture);
        image->setName(HideTexture);
        image->setXY(placed.x, placed.y);
        ItemFaces::scaleBy(*image, placed.percent);
        placed.item = image;
    }
    const QList<platform::display::Texture> buttonFrames = assets().textures(HideButtonPrefix);
    if (buttonFrames.isEmpty())
        Console::line(name() + QStringLiteral(", texture not found : ") + HideButtonPrefix);
    auto *button = new FrameClip(buttonFrames);
    button->setLoop(false);
    button->setName(HideButtonPrefix);
    button->setXY(_hideTextsBtn.x, _hideTextsBtn.y);
    ItemFaces::scaleBy(*button, _hideTextsBtn.percent);
    ItemFaces::showFace(button, 0);
    button->setUseHandCursor(true);
    button->addEventListener(platform::display::EventType::Touch, button,
                             [this](platform::display::Event &event) { hideButtonTouched(event); }, this);
    // The button belongs to no page: takeOffPage leaves it alone, and presentPart adds it again
    // after the page's objects.
    addChild(button);
    _hideTextsBtn.item = button;
}

// The order matters: the custom texts and the built objects must exist before setAreasAnswering
// can attach listeners and before presentPart can look them up by number.
void ComicStripExercise::presentExercise()
{
    if (isUnloaded())
        return;
    line(QStringLiteral("Comic Strip Exercise Started"));
    // Each custom text is an object of its own, which the pages take off and put back.
    for (std::unique_ptr<TextField> &field : customTxts) {
        field->setBorder(showTextFieldBorder);
        field->setTouchable(false);
        // The pointer is noted before release() empties the unique_ptr and hands the field to the
        // display. The QPointer entry keeps the field reachable while pages take it off and put it
        // back.
        _customTexts.append(field.get());
        addChild(field.release());
    }
    customTxts.clear();
    makeObjects();
    setAreasAnswering(true);
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { startComicStrip(); });
    _soundFlag = false;
    presentPart(_helpOn.on ? _helpOn.firstPage : 1);
    _player.take();
    ExerciseBase::presentExercise();
    // A strip of a single part has nowhere to turn, so its previous and next buttons are hidden.
    const bool paged = _totalParts > 1;
    navigation().setToolVisible(BarTool::PreviousPart, paged);
    navigation().setToolVisible(BarTool::NextPart, paged);
}

void ComicStripExercise::setInternalButtons(const QString &previous, const QString &next)
{
    navigation().setToolState(BarTool::PreviousPart, previous);
    navigation().setToolState(BarTool::NextPart, next);
}

// Leaves the background in place, because a page may list 0 to keep the one already shown;
// presentPart swaps it when a new number comes.
void ComicStripExercise::takeOffPage()
{
    for (TextField *field : customTexts())
        takeOff(field);
    for (const Karaoke::KaraokeText &text : std::as_const(txtKaraokeArray))
        takeOff(text.textField);
    for (FrameClip *clip : textAreas())
        takeOff(clip);
    for (Image *image : hideImages())
        takeOff(image);
}

// Shows page `part`, counted from 1. The bar's buttons are set first: with three parts, part 1
// disables previous, part 3 disables next and part 2 enables both.
void ComicStripExercise::presentPart(int part)
{
    if (isUnloaded())
        return;
    line(QStringLiteral("Present Part : ") + QString::number(part));
    line(QStringLiteral("Total Parts : ") + QString::number(_totalParts));
    setInternalButtons(part == 1 ? PageNavigation::Disabled : PageNavigation::Enabled,
                       part == _totalParts ? PageNavigation::Disabled : PageNavigation::Enabled);
    // A number out of range leaves the shown page and _currentPart as they were.
    if (part < 1 || part > _totalParts)
        return;
    takeOffPage();
    // value() yields empty contents when the page list is shorter than the number of parts, so
    // this lookup cannot run past the end.
    const PageContents contents = _presentArray.value(part - 1);
    for (int number : contents.backgrounds) {
        if (number == 0)
            continue;
        line(QStringLiteral("Active Background : ") + QString::number(number));
        // Before any background is shown the index is -1 and value() gives an empty entry, which
        // takeOff ignores. With backgrounds 2 and 3 listed, 2 is added and then taken off again
        // for 3, so the last one found remains.
        takeOff(_backgroundImages.value(_currentBGImage - 1).item);
        if (Image *background = _backgroundImages.value(number - 1).item) {
            addChild(background);
            _currentBGImage = number;
        }
    }
    for (int number : contents.texts) {
        const int index = number - 1;
        Image *hide = _hiddenImage.value(index).item;
        FrameClip *area = _textAreas.value(index).clip;
        // The toggle swaps the speech text for its hide picture at the same index; a missing
        // object is simply not added.
        if (_hiddenTexts) {
            if (hide)
                addChild(hide);
        } else if (TextField *field = txtKaraokeArray.value(index).textField) {
            addChild(field);
        }
        // Help with hidden objects adds the hide picture even when the text is shown, and gives
        // the tap area its second face.
        if (_helpOn.on && _helpOn.hideObjects) {
            if (hide)
                addChild(hide);
            ItemFaces::showFace(area, 1);
        }
        // The area goes on after the text and the hide picture it belongs to.
        if (area)
            addChild(area);
    }
    // The toggle removes custom texts in story units alone; in other unit types they stay while
    // the speech texts are hidden.
    const bool story = navigation().unitType() == StoryUnitType;
    if (!(story && _hiddenTexts)) {
        for (int number : contents.customTexts) {
            if (TextField *field = _customTexts.value(number - 1))
                addChild(field);
        }
    }
    _currentPart = part;
    if (FrameClip *button = hideTextsButton())
        addChild(button);
}

// Works out the page to turn to but does not show it. With four parts and page 2 shown, step 1
// returns 3 and step -1 returns 1; step 1 on page 4 returns -1, as does any other step value.
int ComicStripExercise::changePart(int step)
{
    line(QStringLiteral("changePart  num = ") + QString::number(step) + QStringLiteral(", currentPart = ") +
         QString::number(_currentPart) + QStringLiteral(", totalParts = ") + QString::number(_totalParts));
    setInternalButtons(PageNavigation::Enabled, PageNavigation::Enabled);
    // While the main audio is in use, the per-frame check governs the text colours, so they are
    // reset here just when it is not.
    if (!_player.inUse()) {
        stopTapSound();
        Karaoke::showOwnColors(txtKaraokeArray);
    }
    setAreasAnswering(true);
    if (step == 1 && _currentPart != _totalParts)
        return _currentPart + 1;
    if (step == -1 && _currentPart != 1)
        return _currentPart - 1;
    line(QStringLiteral("changePart Error!!!"));
    return -1;
}

// The first area speaks for the rest, because setAreasAnswering switches them together. With no
// areas, or before they are built, the answer is false.
bool ComicStripExercise::areasAnswer() const
{
    const FrameClip *first = _textAreas.isEmpty() ? nullptr : _textAreas.first().clip.data();
    return first && first->hasEventListener(platform::display::EventType::Touch);
}

// The clip itself is the key of its listener, so removal names the same key that adding used. The
// lambda captures the clip to tell areaTouched which area was hit.
void ComicStripExercise::setAreasAnswering(bool answering)
{
    for (FrameClip *clip : textAreas()) {
        if (!clip)
            continue;
        clip->setUseHandCursor(answering);
        if (answering)
            clip->addEventListener(platform::display::EventType::Touch, clip,
                                   [this, clip](platform::display::Event &event) { areaTouched(clip, event); }, this);
        else
            clip->removeEventListener(platform::display::EventType::Touch, clip);
    }
}

// Tells three states apart on each frame: main audio in use, a tap sound playing, and neither.
// areasAnswer() marks whether the switch between them has been made, so the work of switching is
// not repeated while areas exist.
void ComicStripExercise::startComicStrip()
{
    if (isUnloaded())
        return;
    // A tap sound cut off by a stop of every sound sends no end notice; it no longer plays.
    if (_soundFlag && !_sound.isPlaying()) {
        // The index must be used before it is reset to -1, since it is the one record of which
        // text the tap lit.
        txtKaraokeArray.value(_txtSoundPlaying).showOwnColor();
        _soundFlag = false;
        _txtSoundPlaying = -1;
    }
    if (_player.inUse()) {
        // Runs as the main audio takes over: the areas stop answering and the page is shown
        // afresh. A tap sound still playing delays this until it ends.
        if (!_soundFlag && areasAnswer()) {
            setAreasAnswering(false);
            presentPart(_currentPart);
        }
        const double position = _player.position();
        // Every page that holds the position is shown in turn, so a background that one of them
        // brings stays under a later one that keeps the background; the last of them ends up shown.
        for (qsizetype page = 0; page < _pagesTimes.size(); ++page) {
            const int number = static_cast<int>(page) + 1;
            for (const Karaoke::TimeDuration &window : _pagesTimes.at(page)) {
                // _currentPart changes inside the loop: from page 1, with pages 2 and 3 both
                // holding the position, 2 is shown and then 3. A position outside the windows
                // leaves the page as it is.
                if (window.holds(position) && number != _currentPart)
                    presentPart(number);
            }
        }
        Karaoke::highlightTexts(txtKaraokeArray, _txtKaraokeTimes, position, _afterColor);
    } else if (!_soundFlag && !areasAnswer()) {
        setAreasAnswering(true);
        Karaoke::showOwnColors(txtKaraokeArray);
    }
}

// Does not restore the text's colour; changePart and resetAudioButtons do that themselves right
// after calling it.
void ComicStripExercise::stopTapSound()
{
    _sound.stop();
    _soundFlag = false;
    _txtSoundPlaying = -1;
}

// Reacts when a touch ends on this area, then lights the matching text and plays its sound.
void ComicStripExercise::areaTouched(FrameClip *area, platform::display::Event &event)
{
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    if (!touch || !touch->touch(area, platform::display::TouchPhase::Ended) || isUnloaded())
        return;
    const int index = ItemFaces::indexOf(*area);
    Console::line(QStringLiteral("Area ") + QString::number(index) + QStringLiteral(" Clicked"));
    // This is a copy, and the end callback captures it by value, so restoring the colour needs no
    // second lookup in the list. An index outside the list gives a default entry.
    const Karaoke::KaraokeText text = txtKaraokeArray.value(index);
    text.showColor(_afterColor);
    const QString soundName = SoundPrefix + QString::number(index);
    // The flag, the index and the areas are set before play() is called, so the end callback and
    // the failure branch both undo a complete state. Turning the areas off keeps a second tap from
    // starting another sound.
    _soundFlag = true;
    _txtSoundPlaying = index;
    setAreasAnswering(false);
    if (!_sound.play(assets().sound(soundName), [this, text] {
            text.showOwnColor();
            _soundFlag = false;
            _txtSoundPlaying = -1;
        })) {
        // A sound that never starts leaves no tap sound playing: the areas answer again.
        Console::line(name() + QStringLiteral(", sound not found : ") + soundName);
        // Clearing the flag is enough: with the main audio not in use, the next per-frame check
        // finds the areas silent, switches them on and restores the text colours.
        _soundFlag = false;
        _txtSoundPlaying = -1;
    }
}

void ComicStripExercise::hideButtonTouched(platform::display::Event &event)
{
    FrameClip *button = hideTextsButton();
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    if (!button || !touch || !touch->touch(button, platform::display::TouchPhase::Ended) || isUnloaded())
        return;
    line(QStringLiteral("Hide Clicked"));
    // The button's face is the toggle's state: face 0 means texts are shown, so a touch there
    // hides them and moves to face 1, and the next touch reverses it. The page is then shown again
    // to apply the change.
    const bool hide = button->currentFrame() == 0;
    ItemFaces::showFace(button, hide ? 1 : 0);
    _hiddenTexts = hide;
    presentPart(_currentPart);
}

void ComicStripExercise::resetAudioButtons()
{
    stopTapSound();
    setAreasAnswering(true);
    Karaoke::showOwnColors(txtKaraokeArray);
}

void ComicStripExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The frame callback goes first, so that startComicStrip is not called on objects the later
    // steps free.
    steps.run([this] { platform::anim::FrameClock::instance().cancelOwner(this); });
    // The tap sound stops before the texts are freed, because its end callback works on one of
    // them.
    steps.run([this] { stopTapSound(); });
    steps.run([this] { _player.stop(); });
    steps.run([this] {
        for (Placed &placed : _backgroundImages) {
            Utilities::Tools::unload(placed.item);
            placed.item = nullptr;
        }
        for (QPointer<TextField> &field : _customTexts)
            Utilities::Tools::unload(field);
        _customTexts.clear();
        Karaoke::freeTexts(txtKaraokeArray);
        for (Area &area : _textAreas) {
            // Listeners are removed while the clip still exists; the entry may already be null if
            // the clip was deleted elsewhere or not built.
            if (area.clip)
                area.clip->removeEventListeners();
            Utilities::Tools::unload(area.clip);
            area.clip = nullptr;
        }
        for (Placed &placed : _hiddenImage) {
            Utilities::Tools::unload(placed.item);
            placed.item = nullptr;
        }
    });
    steps.run([this] {
        Console::line(QStringLiteral("unload"));
        if (_hideTextsBtn.item)
            _hideTextsBtn.item->removeEventListeners();
        Utilities::Tools::unload(_hideTextsBtn.item);
        _hideTextsBtn.item = nullptr;
    });
    // The atlas is disposed of after the areas and hide pictures that show its textures.
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([] {
        // The navigation bar is shared with other exercises, so this strip's page buttons are
        // disabled and hidden before it goes.
        for (const BarTool button : {BarTool::PreviousPart, BarTool::NextPart}) {
            navigation().setToolState(button, PageNavigation::Disabled);
            navigation().setToolVisible(button, false);
        }
    });
    // The base class's parts follow this class's own, which may still rely on them.
    ExerciseBase::unloadOwnParts(steps);
    steps.run([] { line(QStringLiteral("unloaded.")); });
}

} // namespace exercises::ComicStrip
