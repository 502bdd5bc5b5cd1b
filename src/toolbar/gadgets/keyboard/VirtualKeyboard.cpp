/*
 * Builds an on-screen keyboard from a parameters and a layouts document and types into the current
 * text input. The constructor reads the documents, makes the background, preview line, sliders,
 * row container and language pop-up, and lets applyLayout fill the rows. A pressed key dispatches
 * KEY_PRESSED, which onKeyPressed turns into an edit, while held keys report to onModifierChanged,
 * which keeps the flags and labels. The current input and the preview line are static, so
 * keyboards share them. Changing the layout replaces keys and rows; the rest stays.
 */
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"

#include "toolbar/gadgets/keyboard/KeyboardDocuments.h"
#include "toolbar/gadgets/keyboard/KeyboardSkins.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardKey.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyEvent.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardLanguagePopUp.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardSlider.h"
#include "toolbar/utilities/Dispose.h"

#include "ToolbarAssetsBase.h"
#include "platform/console/Console.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/runtime/StaticResets.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace toolbar::gadgets::keyboard {

using platform::console::Console;
using platform::controls::TextInput;
using State = VirtualKeyboardKeyStateParams;

namespace {

const QString &ParamsName = KeyboardDocuments::PARAMS;
const QString &LayoutsName = KeyboardDocuments::LAYOUTS;
// The standard key location of the key-up event sent before a character is typed.
constexpr int StandardKeyLocation = 0;
// The flag on the language key is this much narrower than the key.
constexpr double FlagInset = 8;
constexpr double PreviewBackgroundGrow = 4;

// Shared by the program's keyboards. A QPointer turns null when its object is destroyed, so a
// closed input simply stops being the target.
QPointer<TextInput> s_currentTextInput;
QPointer<platform::controls::Label> s_previewLine;

const platform::runtime::StaticReset registered(QStringLiteral("VirtualKeyboard"), &VirtualKeyboard::resetStatics);

QDomDocument builtInDocument(const QString &name)
{
    QDomDocument document;
    document.setContent(KeyboardDocuments::builtIn(name));
    return document;
}

// Keeps negative numbers, which positions may need; sizeOrZero turns those into 0 as well.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

double sizeOrZero(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

// A value that is neither start nor end centres, on a whole number: a room of 15 gives 7.
double alignedOffset(const QString &align, double room, const QString &start, const QString &end)
{
    if (align == start)
        return 0;
    if (align == end)
        return room;
    return std::floor(room / 2);
}

void showInPreview(const TextInput *input)
{
    if (s_previewLine)
        s_previewLine->setText(input ? input->text() : QString());
}

} // namespace

VirtualKeyboard::VirtualKeyboard(ToolbarAssetsBase *assets, std::function<void()> windowResizeHandler)
    : _assets(assets), _windowResizeHandler(std::move(windowResizeHandler))
{
    setName(QStringLiteral("VirtualKeyboard"));
    // Comes first, since the rest of the constructor reads _params and _layouts.
    readDocuments();
    const VirtualKeyboardParams &params = *_params;
    setScale(finiteOr(params.scale().initValue(), 1));

    addChild(KeyboardSkins::nineSlice(_assets, QStringLiteral("keyboard_background"), params.backgroundRectangle(),
                                      params.width(), params.height()));

    auto *line = params.previewTextCopy().toTextRenderer();
    line->setTouchable(false);
    if (params.addPreviewText()) {
        const params::TextParams &preview = params.previewText();
        platform::display::DisplayObject *lineBackground =
            KeyboardSkins::nineSlice(_assets, QStringLiteral("keyboard_previewText"), params.keysRectangle(),
                                     finiteOr(preview.width(), 0) + PreviewBackgroundGrow,
                                     finiteOr(preview.height(), 0) + PreviewBackgroundGrow);
        lineBackground->setXY(finiteOr(preview.x(), 0) - 2, finiteOr(preview.y(), 0) - 4);
        lineBackground->setTouchable(false);
        addChild(lineBackground);
        addChild(line);
    } else {
        // The line is class-wide state whether or not it is shown; this keyboard owns it.
        line->setVisible(false);
        addChild(line);
    }
    // A line left by another keyboard is emptied, since it gets no more updates from here on.
    if (s_previewLine && s_previewLine != line)
        s_previewLine->setText({});
    s_previewLine = line;
    // An input may have been chosen before this keyboard was built; its text shows at once.
    showInPreview(s_currentTextInput.data());

    const auto sliderListener = [this](VirtualKeyboardSlider &slider) { onSliderChanged(slider); };
    const platform::display::Texture track = _assets ? _assets->getTexture(QStringLiteral("keyboard_slider_track")) : platform::display::Texture();
    const platform::display::Texture thumb = _assets ? _assets->getTexture(QStringLiteral("keyboard_slider_thumb")) : platform::display::Texture();
    const auto icon = [this](const char *name) {
        return _assets ? _assets->getTexture(QLatin1String(name)) : platform::display::Texture();
    };
    _alphaSlider = new VirtualKeyboardSlider(params.alpha(), track, thumb, sliderListener, icon("keyboard_icon_alpha"));
    // onSliderChanged tells the two sliders apart by their names.
    _alphaSlider->setName(QStringLiteral("alpha"));
    addChild(_alphaSlider);
    _scaleSlider = new VirtualKeyboardSlider(params.scale(), track, thumb, sliderListener, icon("keyboard_icon_scale"));
    _scaleSlider->setName(QStringLiteral("scale"));
    addChild(_scaleSlider);

    _rowContainer = new platform::display::Sprite(this);
    _rowContainer->setName(QStringLiteral("rowContainer"));
    _rowContainer->setXY(0, KeysTop);

    _popUp = new VirtualKeyboardLanguagePopUp(params, _assets, _layouts, _layoutIDs,
                                              [this](const QString &id) { changeLayout(id); });
    addChild(_popUp);
    _popUp->setVisible(false);

    // The keys dispatch this event on themselves and it rises to the keyboard, so one listener
    // also serves the keys of later layouts.
    addEventListener(VirtualKeyboardKeyEvent::KEY_PRESSED, this, &VirtualKeyboard::onKeyPressed);

    QString first = params.defaultLayout();
    if (!_layouts.contains(first)) {
        Console::line(QStringLiteral("VirtualKeyboard, the default layout \"%1\" is not among the layouts; \"%2\" is used")
                          .arg(first, _layoutIDs.value(0)));
        first = _layoutIDs.value(0);
    }
    // Comes last, because it needs the row container and hands the layout's texts to the pop-up.
    applyLayout(first);
}

VirtualKeyboard::~VirtualKeyboard()
{
    // The focus watch captures this, so it must not outlive the keyboard.
    platform::anim::FrameClock::instance().cancelOwner(this);
}

// Sets _params in either case, as the constructor dereferences it without a check. The parameters
// are judged by the name of their root element, the layouts by whether a layout came out of them.
void VirtualKeyboard::readDocuments()
{
    // The documents may come from an asset folder rather than the program: a document that is
    // not there or holds nothing usable gives way to the built-in one, with a line that says so.
    KeyboardDocuments::initResources();
    std::optional<QDomDocument> paramsDocument = _assets ? _assets->getXml(ParamsName) : std::nullopt;
    if (!paramsDocument || paramsDocument->documentElement().tagName() != QLatin1String("params")) {
        Console::line(QStringLiteral("VirtualKeyboard, no usable \"%1\" document; the built-in parameters are used").arg(ParamsName));
        paramsDocument = builtInDocument(ParamsName);
    }
    _params = std::make_unique<VirtualKeyboardParams>(paramsDocument->documentElement());

    std::optional<QDomDocument> layoutsDocument = _assets ? _assets->getXml(LayoutsName) : std::nullopt;
    if (layoutsDocument)
        _layouts = VirtualKeyboardLayout::dictionaryFromXML(*layoutsDocument, &_layoutIDs);
    if (_layouts.isEmpty()) {
        Console::line(QStringLiteral("VirtualKeyboard, no layout in the \"%1\" document; the built-in layouts are used").arg(LayoutsName));
        // Drops whatever the first reading left, so that the IDs match the built-in layouts; the
        // first ID is the fallback layout.
        _layoutIDs.clear();
        _layouts = VirtualKeyboardLayout::dictionaryFromXML(builtInDocument(LayoutsName), &_layoutIDs);
    }
}

TextInput *VirtualKeyboard::currentTextInput()
{
    return s_currentTextInput.data();
}

// Null gets past the check even when the pointer is null already: a destroyed input clears the
// QPointer by itself but leaves its text in the preview line.
void VirtualKeyboard::setCurrentTextInput(TextInput *input)
{
    if (input && input == s_currentTextInput)
        return;
    s_currentTextInput = input;
    showInPreview(input);
}

platform::controls::Label *VirtualKeyboard::previewLine()
{
    return s_previewLine.data();
}

void VirtualKeyboard::resetStatics()
{
    s_currentTextInput = nullptr;
    s_previewLine = nullptr;
}

// Repeated calls keep a single watch: a new one is scheduled if there is none or the clock no
// longer holds it. An ID of 0 means no watch.
void VirtualKeyboard::setFocusSearchActive(bool active)
{
    auto &clock = platform::anim::FrameClock::instance();
    if (!active) {
        if (_focusWatch)
            clock.cancel(_focusWatch);
        _focusWatch = 0;
        return;
    }
    if (!_focusWatch || !clock.isScheduled(_focusWatch))
        _focusWatch = clock.onFrame(this, [this](double) { watchFocus(); });
}

// Losing focus does not clear the target, so a key still has its input if the press takes the
// focus away.
void VirtualKeyboard::watchFocus()
{
    const platform::display::Stage *onStage = stage();
    if (!onStage)
        return;
    TextInput *focused = TextInput::focusedInput(*onStage);
    if (focused && focused != s_currentTextInput)
        setCurrentTextInput(focused);
}

// Points into _layouts, so the result is good while that hash is unchanged; null until a layout
// has been applied.
const VirtualKeyboardLayout *VirtualKeyboard::currentLayout() const
{
    const auto layout = _layouts.constFind(_currentLayout);
    return layout == _layouts.constEnd() ? nullptr : &*layout;
}

// Empty for a code that a single key carries, since _multipleKeys holds codes with two or more
// keys.
QList<VirtualKeyboardKey *> VirtualKeyboard::linkedKeys(quint32 keyCode) const
{
    QList<VirtualKeyboardKey *> linked;
    for (const QPointer<VirtualKeyboardKey> &key : _multipleKeys.value(keyCode))
        if (key)
            linked.append(key.data());
    return linked;
}

// Worked out from the parameters and not measured, so an open pop-up does not change it: 800 at
// scale 0.5 gives 400.
double VirtualKeyboard::drawnWidth() const
{
    return sizeOrZero(_params->width()) * scale();
}

double VirtualKeyboard::drawnHeight() const
{
    return sizeOrZero(_params->height()) * scale();
}

// Adds keys without removing old ones, so changeLayout calls clearKeys first. An unknown ID
// changes nothing, not even _currentLayout.
void VirtualKeyboard::applyLayout(const QString &layoutID)
{
    const auto found = _layouts.constFind(layoutID);
    if (found == _layouts.constEnd()) {
        Console::line(QStringLiteral("VirtualKeyboard, there is no layout \"%1\"").arg(layoutID));
        return;
    }
    const VirtualKeyboardLayout &layout = *found;
    _currentLayout = layout.id();
    if (_popUp)
        _popUp->setValues(layout.id(), layout.headerTitle(), layout.okLabel(), layout.cancelLabel());

    const VirtualKeyboardParams &params = *_params;
    // The event lives on the stack for the length of the dispatch, so a listener must not keep its
    // address.
    const auto pressHandling = [](VirtualKeyboardKey &key) {
        VirtualKeyboardKeyEvent event(VirtualKeyboardKeyEvent::KEY_PRESSED, &key);
        key.dispatchEvent(event);
    };
    const auto modifierHandling = [this](VirtualKeyboardKey &key) { onModifierChanged(key); };
    QHash<quint32, int> codeCounts;
    for (const QList<VirtualKeyboardKeyParams> &rowKeys : layout.rows()) {
        auto *row = new platform::display::Sprite(_rowContainer);
        row->setName(QStringLiteral("row"));
        _rows.append(row);
        for (const VirtualKeyboardKeyParams &record : rowKeys) {
            // Skipped before it is counted: such a key takes no room in the row and links with no
            // other.
            if (!record.getInitState()) {
                Console::line(QStringLiteral("VirtualKeyboard, a key of code %1 in layout \"%2\" has neither a normal nor a pressed state; it is left out")
                                  .arg(record.keyCode())
                                  .arg(layout.id()));
                continue;
            }
            auto *key = new VirtualKeyboardKey(_assets, params.keysRectangle(), record, pressHandling,
                                               params.defaultTextFormatParams(), params.pressedTextFormat(),
                                               params.secondStateTextFormatParams());
            _keys.append(key);
            row->addChild(key);
            // Caps gets the listener even as a single key; other codes get it in the loop at the
            // end, when two or more keys share them.
            if (record.keyCode() == KEY_CAPS)
                key->setHeldStateListener(modifierHandling);
            if (record.keyCode() == KEY_LANGUAGE) {
                if (platform::display::Image *flag = KeyboardSkins::image(_assets, QStringLiteral("keyboard_flag_") + layout.id())) {
                    // A key 60 wide gives a flag 52 wide, so a picture of 104 is scaled by 0.5.
                    // Scaling comes before the centring, which reads the flag's size.
                    const double width = std::max(0.0, sizeOrZero(record.width()) - FlagInset);
                    if (flag->width() > 0)
                        flag->setScale(width / flag->width());
                    flag->setXY((sizeOrZero(record.width()) - flag->width()) / 2,
                                (sizeOrZero(record.height()) - flag->height()) / 2);
                    key->setIcon(flag);
                }
                key->setLabel(layout.label(), layout.labelColor(), VirtualKeyboardLayout::getFilters(layout.labelFilters()));
            }
            // The group is built anew from _keys, which already holds this key: with three keys of
            // one code, the second stores a group of two and the third replaces it with three.
            if (++codeCounts[record.keyCode()] >= 2) {
                QList<QPointer<VirtualKeyboardKey>> sharing;
                for (const QPointer<VirtualKeyboardKey> &each : std::as_const(_keys))
                    if (each && each->params().keyCode() == record.keyCode())
                        sharing.append(each);
                _multipleKeys.insert(record.keyCode(), sharing);
            }
        }
    }
    for (const QList<QPointer<VirtualKeyboardKey>> &group : std::as_const(_multipleKeys))
        for (const QPointer<VirtualKeyboardKey> &key : group)
            if (key)
                key->setHeldStateListener(modifierHandling);
    layOutKeys();
}

// Works in two passes, because a row's offset depends on the widest row. Sizes come from the key
// records and not from the drawn keys, so labels and icons do not shift the layout.
void VirtualKeyboard::layOutKeys()
{
    const VirtualKeyboardParams &params = *_params;
    const double padding = sizeOrZero(params.buttonsPadding());
    const double horizontalGap = sizeOrZero(params.buttonsHorGap());
    const double verticalGap = sizeOrZero(params.buttonsVerGap());
    const auto left = QStringLiteral("left");
    const auto right = QStringLiteral("right");
    const auto top = QStringLiteral("top");
    const auto bottom = QStringLiteral("bottom");

    QList<QSizeF> rowSizes;
    for (const QPointer<platform::display::Sprite> &row : std::as_const(_rows)) {
        double width = 0;
        double height = 0;
        const QList<platform::display::DisplayObject *> keys = row ? row->children() : QList<platform::display::DisplayObject *>();
        for (platform::display::DisplayObject *child : keys) {
            const auto *key = qobject_cast<VirtualKeyboardKey *>(child);
            if (!key)
                continue;
            // No gap before the first key: widths 40, 40 and 60 with a gap of 5 give 150, and the
            // keys then stand at 0, 45 and 90.
            width += (width > 0 ? horizontalGap : 0) + sizeOrZero(key->params().width());
            height = std::max(height, sizeOrZero(key->params().height()));
        }
        // Keys of a row stand side by side, each aligned against the row's tallest.
        double x = 0;
        for (platform::display::DisplayObject *child : keys) {
            auto *key = qobject_cast<VirtualKeyboardKey *>(child);
            if (!key)
                continue;
            const double keyHeight = sizeOrZero(key->params().height());
            key->setXY(x, alignedOffset(params.horLayoutVerAlign(), height - keyHeight, top, bottom));
            x += sizeOrZero(key->params().width()) + horizontalGap;
        }
        // A row that is gone adds 0 by 0, which keeps the indexes of rowSizes and _rows in step.
        rowSizes.append({width, height});
    }
    double widest = 0;
    for (const QSizeF &size : std::as_const(rowSizes))
        widest = std::max(widest, size.width());
    double y = padding;
    for (int index = 0; index < _rows.size(); ++index) {
        if (!_rows[index])
            continue;
        const QSizeF size = rowSizes[index];
        // With padding 10 and centring, a row 100 wide where the widest is 150 starts at x 35;
        // rows 40 high with a gap of 5 start at y 10, 55 and 100.
        _rows[index]->setXY(padding + alignedOffset(params.verLayoutHorAlign(), widest - size.width(), left, right), y);
        y += size.height() + verticalGap;
    }
}

// Both checks come before clearKeys, so an unknown ID cannot leave the keyboard empty, and
// choosing the current layout keeps its keys.
void VirtualKeyboard::changeLayout(const QString &layoutID)
{
    if (layoutID == _currentLayout || !_layouts.contains(layoutID))
        return;
    clearKeys();
    applyLayout(layoutID);
}

// Keys are unloaded while their rows still exist. The lists must end empty, since applyLayout
// appends to them and searches _keys for shared codes.
void VirtualKeyboard::clearKeys()
{
    for (const QPointer<VirtualKeyboardKey> &key : std::as_const(_keys))
        if (key)
            key->unload();
    _keys.clear();
    _multipleKeys.clear();
    for (const QPointer<platform::display::Sprite> &row : std::as_const(_rows))
        if (row)
            utilities::Dispose::dispose(row.data());
    _rows.clear();
}

void VirtualKeyboard::onKeyPressed(VirtualKeyboardKeyEvent &event)
{
    VirtualKeyboardKey *key = event.key();
    if (!key)
        return;
    const quint32 code = key->params().keyCode();
    if (code == KEY_LANGUAGE) {
        if (_popUp)
            _popUp->setVisible(true);
        return;
    }
    // The language key above works without a target; the keys from here on need one.
    TextInput *input = s_currentTextInput.data();
    if (!input)
        return;
    if (key->params().type() != VirtualKeyboardKeyParams::TYPE_SPECIAL)
        typeCharacter(*key, *input);
    else
        applySpecialKey(code, *input);
    showInPreview(input);
    // Gives the focus back in case the press took it from the input.
    input->setFocus();
}

// Types what the key shows now, so shift and caps act through the label that refreshLabels chose.
// A longer label gives its first character: ab types a. The key-up event goes out before the text
// changes, with charCode 65 for a label A.
void VirtualKeyboard::typeCharacter(const VirtualKeyboardKey &key, TextInput &input)
{
    const QString label = key.label();
    if (label.isEmpty())
        return;
    const QString character = label.left(1);
    QVariantMap keyData{{QStringLiteral("charCode"), static_cast<int>(character.at(0).unicode())},
                        {QStringLiteral("keyCode"), key.params().keyCode()},
                        {QStringLiteral("keyLocation"), StandardKeyLocation},
                        {QStringLiteral("ctrlKey"), _ctrlPressed},
                        {QStringLiteral("altKey"), _altPressed},
                        {QStringLiteral("shiftKey"), _shiftPressed}};
    input.dispatchEventWith(KEY_UP, false, keyData);
    input.replaceSelectedText(character);
}

void VirtualKeyboard::applySpecialKey(quint32 keyCode, TextInput &input)
{
    // These edit the end of the text, wherever the caret stands; the caret then stands at the end.
    // An appended character keeps to the input's length limit and allowed characters, as typing does.
    const QString text = input.text();
    // A limit of 0 or less means no limit; with a limit of 10, a text of 10 characters takes no
    // more.
    const auto appendable = [&input, &text](QChar character) {
        return (input.maxLength() <= 0 || text.size() < input.maxLength()) && input.restriction().allows(character);
    };
    switch (keyCode) {
    case KEY_BACKSPACE:
        if (!text.isEmpty())
            input.setText(text.chopped(1));
        break;
    case KEY_TAB:
        if (appendable(QLatin1Char('\t')))
            input.setText(text + QLatin1Char('\t'));
        break;
    case KEY_ENTER:
        // In a single-line input enter adds nothing, though the caret still goes to the end.
        if (input.isMultiline() && appendable(QLatin1Char('\n')))
            input.setText(text + QLatin1Char('\n'));
        break;
    case KEY_ESCAPE:
        input.setText({});
        break;
    default:
        // Codes not handled above return before the caret is moved.
        return;
    }
    input.setCaretPosition(static_cast<int>(input.text().size()));
}

// Passes the held state to the keys of the same code, then records it: shift, ctrl and alt are
// reported in the key-up event, while shift and caps change labels.
void VirtualKeyboard::onModifierChanged(VirtualKeyboardKey &key)
{
    const quint32 code = key.params().keyCode();
    const bool held = key.isSelected();
    // Linked keys follow; their own handling then finds the group already matching.
    for (const QPointer<VirtualKeyboardKey> &other : _multipleKeys.value(code))
        if (other && other != &key)
            other->setSelected(held);
    switch (code) {
    case KEY_SHIFT:
        _shiftPressed = held;
        refreshLabels(State::TYPE_SHIFT, held);
        break;
    case KEY_CTRL:
        _ctrlPressed = held;
        break;
    case KEY_ALT:
        _altPressed = held;
        break;
    case KEY_CAPS:
        _capsPressed = held;
        refreshLabels(State::TYPE_CAPS, held);
        break;
    default:
        break;
    }
}

// Keys without a state of this kind are left alone. The comparison with keyState makes a repeated
// call do nothing, as when linked keys report the same change.
void VirtualKeyboard::refreshLabels(const QString &kind, bool held)
{
    for (const QPointer<VirtualKeyboardKey> &key : std::as_const(_keys)) {
        if (!key || !key->params().getState(kind))
            continue;
        if (held && key->keyState() != kind)
            key->changeStates(kind, State::TYPE_NORMAL);
        else if (!held && key->keyState() != State::TYPE_NORMAL)
            key->changeStates(State::TYPE_NORMAL, kind);
    }
}

void VirtualKeyboard::onSliderChanged(VirtualKeyboardSlider &slider)
{
    if (slider.name() == QLatin1String("alpha")) {
        setAlpha(slider.value());
    } else if (slider.name() == QLatin1String("scale")) {
        // The scale is set before the handler runs, since drawnWidth and drawnHeight depend on it.
        setScale(slider.value());
        if (_windowResizeHandler)
            _windowResizeHandler();
    }
}

} // namespace toolbar::gadgets::keyboard
