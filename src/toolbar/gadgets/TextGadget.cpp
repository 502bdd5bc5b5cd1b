/*
 * Drives a multi-line text input from the font bar's ids and the gadget's selection state. Colour
 * and weight changes copy the input's format, alter it and set it back, so the input itself holds
 * the text style, while the background is kept here and drawn as a shape. Selecting moves the
 * input between the two containers and reports its current colours to the font bar; resizing
 * redraws the frame and stretches the input with it.
 */
#include "toolbar/gadgets/TextGadget.h"

#include "platform/controls/TextInput.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"
#include "toolbar/overlay/OverlayGadgets.h"
#include "toolbar/overlay/ToolSelection.h"
#include "toolbar/params/ToolbarParams.h"

namespace toolbar::gadgets {

using overlay::OverlayGadgets;

namespace {
// Id for no fill; setFontBackgroundColour treats an id missing from the colour table the same way.
const QString kTransparentBackground = QStringLiteral("fontBackgroundColour0");
}

TextGadget::TextGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, gadgetTitle(TEXT), HEADER_COLOR, HEADER_HEIGHT, true, true, 20)
{
    gadgetType = TEXT;
    _background = _createSelectedWindowBorder(Qt::black, true, false);
    _selectedBorder = _createSelectedWindowBorder(Qt::black, true, true);
    _selectedContainer->addChild(_background);
    _selectedContainer->addChild(_selectedBorder);
    platform::display::TextFormat format;
    format.fontName = core::ToolbarMain::fontName();
    format.size = START_FONT_SIZE;
    // Must exist before setFontColour below, which reads and sets its format.
    _textInput = new platform::controls::TextInput(rectangle.width(), rectangle.height(), format);
    _textInput->setMultiline(true);
    _textInput->setWordWrap(true);
    _selectedContainer->addChild(_textInput);
    // Before the font bar was first shown these are the defaults it would give the box.
    setFontColour(overlay::tools::option(QStringLiteral("defaultFontColour")));
    setFontBackgroundColour(overlay::tools::option(QStringLiteral("defaultFontBackgroundColour")));
    const params::ToolbarParams *params = core::ToolbarMain::toolbarParams();
    if (params && params->aLetterReplacement())
        _textInput->addEventListener(platform::display::EventType::Change, this, &TextGadget::onTextChanged);
}

// Swaps each "a" for U+03B1 and leaves "A" alone. One character replaces one, so a caret at 4 in
// "banana" is still right at 4 afterwards; it is read before setText, which may move it.
// _replacing makes a Change event raised by setText return at once.
void TextGadget::onTextChanged(platform::display::Event &event)
{
    Q_UNUSED(event);
    if (_replacing)
        return;
    QString text = _textInput->text();
    if (!text.contains(QLatin1Char('a')))
        return;
    // Pupils learn the printed "a" as the written one.
    text.replace(QLatin1Char('a'), QChar(0x03B1));
    const int caret = _textInput->caretPosition();
    _replacing = true;
    _textInput->setText(text);
    _textInput->setCaretPosition(caret);
    _replacing = false;
}

// Clears the keyboard's target whichever input it was, not just this box's own.
QVariant TextGadget::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemVisibleHasChanged)
        keyboard::VirtualKeyboard::setCurrentTextInput(nullptr);
    return ABaseGadget::itemChange(change, value);
}

void TextGadget::setFontColour(const QString &id)
{
    platform::display::TextFormat format = _textInput->format();
    format.color = QColor::fromRgb(OverlayGadgets::fontColours().value(id));
    _textInput->setFormat(format);
    // The text keeps its colour while the box is not selected.
    _textInput->setDisabledColor(format.color);
}

// _backgroundColor is 0 for no fill, which is also the value of black, so _backgroundTransparent
// is what tells them apart.
void TextGadget::setFontBackgroundColour(const QString &id)
{
    backgroundColor = id;
    _backgroundTransparent = id == kTransparentBackground || !OverlayGadgets::fontBackgroundColours().contains(id);
    _backgroundColor = _backgroundTransparent ? 0 : OverlayGadgets::fontBackgroundColours().value(id);
    redrawBackground(false);
}

void TextGadget::redrawBackground(bool withOutline)
{
    _updateShape(_background, QColor::fromRgb(_backgroundColor), _backgroundTransparent, 1, withOutline);
}

// Bold and italic toggle; the size moves in steps of 10. Starting at 35, one decrease reaches 25
// and 17 increases reach 205, where the limit test fails and the format is set back unchanged.
void TextGadget::setFontWeight(const QString &id)
{
    platform::display::TextFormat format = _textInput->format();
    if (id == QLatin1String("fontWeightBold"))
        format.bold = !format.bold;
    else if (id == QLatin1String("fontWeightItalic"))
        format.italic = !format.italic;
    else if (id == QLatin1String("fontWeightIncrease") && format.size < MAX_FONT_SIZE)
        format.size += FONT_SIZE_STEP;
    else if (id == QLatin1String("fontWeightDecrease") && format.size > MIN_FONT_SIZE)
        format.size -= FONT_SIZE_STEP;
    _textInput->setFormat(format);
}

void TextGadget::update(const QRectF &rectangle)
{
    const QSizeF before = _rect.size();
    ABaseGadget::update(rectangle);
    if (_rect.size() == before)
        return;
    const QString tool = overlay::tools::selectedTool();
    // The base call has already run; at or below the minimum for the selected tool, the shapes and
    // the input keep their former size.
    if (_rect.width() <= OverlayGadgets::getMinDragRectWidth(tool)
        || _rect.height() <= OverlayGadgets::getMinDragRectHeight(tool))
        return;
    _updateShape(_selectedBorder, Qt::black, true, 1, true);
    redrawBackground(true);
    _textInput->setWidth(_rect.width());
    _textInput->setHeight(_rect.height());
}

void TextGadget::selectGadget(bool selected)
{
    _textInput->setEditable(selected);
    if (selected) {
        // rgb() carries alpha in its top byte, so red reads 0xFFFF0000 and the mask leaves
        // 0xFF0000. Black becomes 0 and is passed on as no id.
        const quint32 textColour = _textInput->format().color.rgb() & 0xFFFFFF;
        overlay::tools::markFontChoices(
            textColour ? OverlayGadgets::value2id(textColour, OverlayGadgets::FONT_COLOUR) : std::nullopt,
            OverlayGadgets::value2id(_backgroundColor, OverlayGadgets::FONT_BACKGROUND_COLOUR));
        redrawBackground(false);
        placeFrame(true, _background, _selectedBorder);
        _selectedContainer->addChild(_textInput);
    } else {
        _textInput->clearFocus();
        redrawBackground(false);
        placeFrame(false, _background, _selectedBorder);
        _normalContainer->addChild(_textInput);
    }
    ABaseGadget::selectGadget(selected);
}

} // namespace toolbar::gadgets
