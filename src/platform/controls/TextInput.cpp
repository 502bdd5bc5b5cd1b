/*
 * Keeps an editable string with a caret and an optional selection, and draws it through a cached
 * text renderer. Typed and pasted text goes from eventFilter through handleKey to
 * replaceSelectedText, which filters and trims it; changeText then stores the result, moves the
 * caret and sends Change. setFocus hooks the input into the scene and the stage, and clearFocus
 * takes both hooks away. A setter that affects the layout must store its value before it calls
 * invalidate, because that may rebuild the renderer at once.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <QClipboard>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::controls {

using display::DisplayObject;
using display::TextRenderer;
using display::TouchPhase;
namespace EventType = display::EventType;

// Negative sizes become 0. The disabled colour starts as the format's colour, so a disabled input
// looks the same until setDisabledColor is called; a later setFormat does not carry it along.
TextInput::TextInput(double width, double height, const display::TextFormat &format, DisplayObject *parent)
    : DisplayObject(parent), _format(format), _disabledColor(format.color), _width(std::max(0.0, width)),
      _height(std::max(0.0, height))
{
    addEventListener(EventType::Touch, this, &TextInput::onTouch);
    addEventListener(EventType::RemovedFromStage, this, [this](display::Event &) { clearFocus(); });
}

TextInput::~TextInput()
{
    // No events from a dying object: only undo what focusing installed elsewhere. Without its
    // scene the stage is being destroyed itself, and is no longer safe to call.
    if (_keySource) {
        _keySource->removeEventFilter(this);
        if (_focusStage)
            _focusStage->removeEventListener(EventType::Touch, this);
    }
}

void TextInput::setText(const QString &text)
{
    // Must be read before the text changes. With "abc" and the caret at 3, setting "hello" moves
    // the caret to 5; from 1 it stays at 1, or is clamped when the new text is shorter.
    const bool caretAtEnd = _caret >= _text.size();
    changeText(text, caretAtEnd ? static_cast<int>(text.size()) : _caret);
}

void TextInput::setPrompt(const QString &prompt)
{
    if (prompt == _prompt)
        return;
    _prompt = prompt;
    invalidate();
}

void TextInput::setFormat(const display::TextFormat &format)
{
    if (format == _format)
        return;
    _format = format;
    invalidate();
}

void TextInput::setDisabledColor(const QColor &color)
{
    _disabledColor = color;
    invalidate();
}

void TextInput::setBackgroundColor(const QColor &color)
{
    _background = color;
    update();
}

void TextInput::setMultiline(bool multiline)
{
    _multiline = multiline;
    invalidate();
}

void TextInput::setWordWrap(bool wrap)
{
    _wordWrap = wrap;
    invalidate();
}

void TextInput::setMaxLength(int length)
{
    // A negative length means no limit, like 0. Text already longer than the limit is not cut.
    _maxLength = std::max(0, length);
}

void TextInput::setRestrict(const QString &pattern)
{
    _restriction = CharacterRestriction(pattern);
}

void TextInput::setEditable(bool editable)
{
    if (editable == _editable)
        return;
    if (!editable)
        clearFocus();
    _editable = editable;
    invalidate();
}

void TextInput::setFocus()
{
    if (_focused || !_editable || isDisposed())
        return;
    display::Stage *onStage = stage();
    if (!onStage)
        return;
    if (TextInput *other = focusedInput(*onStage))
        other->clearFocus();
    _focused = true;
    _focusStage = onStage;
    _keySource = onStage->scene();
    _keySource->installEventFilter(this);
    // The first `this` is the key by which clearFocus removes the listener; the last one guards
    // it, so it is skipped once this input has died.
    onStage->addEventListener(EventType::Touch, this, [this](display::Event &event) { onStageTouch(event); }, this);
    restartBlink();
    invalidate();
    dispatchEventWith(EventType::FocusIn);
}

void TextInput::clearFocus()
{
    if (!_focused)
        return;
    // Cleared before anything else so that a nested call returns early, and before invalidate so
    // that the renderer can bring back the prompt of an empty input.
    _focused = false;
    if (_keySource)
        _keySource->removeEventFilter(this);
    if (_focusStage)
        _focusStage->removeEventListener(EventType::Touch, this);
    _keySource = nullptr;
    _focusStage = nullptr;
    anim::FrameClock::instance().cancel(_blink);
    _blink = 0;
    invalidate();
    dispatchEventWith(EventType::FocusOut);
}

TextInput *TextInput::focusedInput(const display::Stage &stage)
{
    for (QGraphicsItem *item : stage.scene()->items())
        if (auto *input = dynamic_cast<TextInput *>(item->toGraphicsObject()); input && input->hasFocus())
            return input;
    return nullptr;
}

void TextInput::setCaretPosition(int position)
{
    _selectionAnchor = -1;
    _caret = std::clamp(position, 0, static_cast<int>(_text.size()));
    keepCaretInView();
    restartBlink();
    update();
}

void TextInput::insertText(const QString &text)
{
    replaceSelectedText(text);
}

void TextInput::setSelection(int begin, int end)
{
    const int last = static_cast<int>(_text.size());
    _selectionAnchor = std::clamp(std::min(begin, end), 0, last);
    _caret = std::clamp(std::max(begin, end), 0, last);
    // An empty range counts as no selection. On a text of 4 characters, (6, 2) gives anchor 2 and
    // caret 4, while (4, 9) clamps to 4 and 4 and selects nothing.
    if (_selectionAnchor == _caret)
        _selectionAnchor = -1;
    keepCaretInView();
    restartBlink();
    update();
}

int TextInput::selectionBeginIndex() const
{
    return _selectionAnchor >= 0 ? std::min(_selectionAnchor, _caret) : _caret;
}

int TextInput::selectionEndIndex() const
{
    return _selectionAnchor >= 0 ? std::max(_selectionAnchor, _caret) : _caret;
}

void TextInput::replaceSelectedText(const QString &text)
{
    const int begin = selectionBeginIndex();
    const int end = selectionEndIndex();
    QString accepted;
    for (const QChar character : text) {
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r')) {
            if (_multiline)
                accepted.append(QLatin1Char('\n'));
        } else if (character.isPrint() && _restriction.allows(character)) {
            accepted.append(character);
        }
    }
    const QString kept = _text.left(begin) + _text.mid(end);
    // The limit counts what stays around the selection. With a limit of 5 and "bc" selected in
    // "abcd", 2 characters are kept, so "WXYZ" is cut to "WXY" and gives "aWXYd" with the caret at
    // 4.
    if (_maxLength > 0)
        accepted.truncate(std::max<qsizetype>(0, _maxLength - kept.size()));
    // With a selection, an empty result still goes on, since it deletes the selected characters.
    if (accepted.isEmpty() && begin == end)
        return;
    changeText(kept.left(begin) + accepted + kept.mid(begin), begin + static_cast<int>(accepted.size()));
}

void TextInput::backspace()
{
    if (_caret > 0)
        changeText(_text.left(_caret - 1) + _text.mid(_caret), _caret - 1);
}

void TextInput::deleteForward()
{
    if (_caret < _text.size())
        changeText(_text.left(_caret) + _text.mid(_caret + 1), _caret);
}

void TextInput::changeText(const QString &text, int caret)
{
    _selectionAnchor = -1;
    const bool changed = text != _text;
    _text = text;
    // The caret is clamped before invalidate, which may ask the new renderer for the caret's place
    // and must not pass an index beyond the new text.
    _caret = std::clamp(caret, 0, static_cast<int>(_text.size()));
    if (changed)
        invalidate();
    keepCaretInView();
    restartBlink();
    if (changed)
        dispatchEventWith(EventType::Change);
}

bool TextInput::handleKey(const QKeyEvent &event)
{
    if (!_focused || !_editable)
        return false;
    switch (event.key()) {
    case Qt::Key_Backspace:
        backspace();
        return true;
    case Qt::Key_Delete:
        deleteForward();
        return true;
    case Qt::Key_Left:
        setCaretPosition(_caret - 1);
        return true;
    case Qt::Key_Right:
        setCaretPosition(_caret + 1);
        return true;
    case Qt::Key_Home:
        setCaretPosition(0);
        return true;
    case Qt::Key_End:
        setCaretPosition(static_cast<int>(_text.size()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!_multiline)
            return false;
        insertText(QStringLiteral("\n"));
        return true;
    default:
        break;
    }
    if (event.matches(QKeySequence::Paste)) {
        if (const QClipboard *clipboard = QGuiApplication::clipboard())
            insertText(clipboard->text());
        return true;
    }
    const QString typed = event.text();
    if (typed.isEmpty() || !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); }))
        return false;
    insertText(typed);
    return true;
}

bool TextInput::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key press from reaching the scene; a key the input did not use goes
    // on to it.
    if (watched == _keySource && event->type() == QEvent::KeyPress)
        return handleKey(*static_cast<QKeyEvent *>(event));
    return DisplayObject::eventFilter(watched, event);
}

void TextInput::onTouch(display::TouchEvent &event)
{
    const display::Touch *touch = event.touch(this, TouchPhase::Ended);
    if (!touch || !_editable)
        return;
    const QPointF local = touch->locationIn(this);
    if (!localBounds().contains(local))
        return;
    // The focus comes first because it swaps the prompt of an empty input for its text; the
    // position must be looked up in the text, not in the prompt.
    setFocus();
    setCaretPosition(renderer().positionAt(local - textOrigin()));
}

void TextInput::onStageTouch(display::Event &event)
{
    const auto *touchEvent = dynamic_cast<display::TouchEvent *>(&event);
    if (touchEvent && touchEvent->touch().phase == TouchPhase::Began && !touchEvent->interactsWith(this))
        clearFocus();
}

void TextInput::invalidate()
{
    _renderer.reset();
    keepCaretInView();
    update();
}

QColor TextInput::shownColor() const
{
    return _editable ? _format.color : _disabledColor;
}

const TextRenderer &TextInput::renderer() const
{
    if (!_renderer) {
        display::TextFormat format = _format;
        format.color = shownColor();
        // A focused empty input lays out its empty text, so the prompt vanishes as soon as the
        // focus arrives.
        const bool showsPrompt = _text.isEmpty() && !_focused;
        const bool wraps = _multiline && _wordWrap;
        _renderer.emplace(showsPrompt ? _prompt : _text, display::TextMarkup::Plain, format, _width,
                          wraps ? display::TextWrap::Wrap : display::TextWrap::NoWrap);
    }
    return *_renderer;
}

QPointF TextInput::textOrigin() const
{
    // Negative when the text is taller than the box. A box of 40 with a text of 30 leaves 10, so
    // centred text starts at 5.
    const double free = _height - renderer().size().height();
    double top = 0;
    if (_format.verticalAlign == display::VerticalAlign::Center)
        top = free / 2;
    else if (_format.verticalAlign == display::VerticalAlign::Bottom)
        top = free;
    return {-_scrollX, top};
}

void TextInput::keepCaretInView()
{
    if (_multiline && _wordWrap) {
        _scrollX = 0;
        return;
    }
    // One long line scrolls sideways so that the caret stays inside the box.
    const double caretX = renderer().cursorRect(_caret).x();
    const double inner = _width - TextRenderer::Gutter;
    // The scroll moves just far enough. If Gutter were 2 in a box 100 wide, a caret at 150 would
    // set the scroll to 52, which shows the caret at 98.
    if (caretX - _scrollX > inner)
        _scrollX = caretX - inner;
    else if (caretX - _scrollX < TextRenderer::Gutter)
        _scrollX = caretX - TextRenderer::Gutter;
    const double overflow = std::max(0.0, renderer().neededSize().width() - _width);
    // The upper bound cannot fall below 0, as clamp requires. It shrinks with the text, which
    // pulls the scroll back, yet leaves room for a caret at the line's end.
    _scrollX = std::clamp(_scrollX, 0.0, std::max(overflow, caretX + TextRenderer::Gutter - _width));
}

void TextInput::restartBlink()
{
    _caretOn = true;
    if (!_focused)
        return;
    // A restart replaces the running blink, so that two do not toggle the caret at once and it
    // stays lit right after an edit.
    anim::FrameClock::instance().cancel(_blink);
    _blink = anim::FrameClock::instance().repeat(this, CaretBlinkMs, 0, [this](int) {
        _caretOn = !_caretOn;
        update();
    });
    update();
}

void TextInput::setWidth(double value)
{
    // The value is in the parent's units, and the box is resized rather than scaled: 200 at a
    // scale of 2 gives a box 100 wide. A scale near 0 counts as 1.
    const double scale = std::abs(scaleX()) > 1e-12 ? std::abs(scaleX()) : 1;
    // Comes before _width changes, because Qt must be told of a geometry change while the old
    // bounds still hold.
    contentChanged();
    _width = std::max(0.0, value / scale);
    invalidate();
}

void TextInput::setHeight(double value)
{
    const double scale = std::abs(scaleY()) > 1e-12 ? std::abs(scaleY()) : 1;
    contentChanged();
    _height = std::max(0.0, value / scale);
    invalidate();
}

QRectF TextInput::localBounds() const
{
    return {0, 0, _width, _height};
}

void TextInput::dispose()
{
    // Must precede the base class, which clears the listeners: FocusOut would otherwise reach
    // nobody.
    clearFocus();
    DisplayObject::dispose();
}

void TextInput::draw(QPainter *painter)
{
    const QRectF box = localBounds();
    if (_background.alpha() > 0)
        painter->fillRect(box, _background);
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    const QPointF origin = textOrigin();
    if (_selectionAnchor >= 0) {
        const QRectF from = renderer().cursorRect(selectionBeginIndex()).translated(origin);
        const QRectF to = renderer().cursorRect(selectionEndIndex()).translated(origin);
        // qFuzzyCompare is relative and fails near 0, so both sides are raised by 1.
        if (qFuzzyCompare(from.y() + 1, to.y() + 1))
            painter->fillRect(QRectF(from.topLeft(), QPointF(to.x(), to.bottom())), QColor(0x99, 0xCC, 0xFF));
    }
    renderer().draw(*painter, origin);
    if (isCaretShown()) {
        const QRectF caret = renderer().cursorRect(_caret).translated(origin);
        painter->fillRect(QRectF(caret.x(), caret.y(), 1.5, caret.height()), shownColor());
    }
    painter->restore();
}

} // namespace platform::controls
