/*
 * Keeps the pupil's answer apart from the text on display. _currentAnswer changes only in
 * onChange, while text set by the code goes through replaceText, which mutes that handler. The
 * field can therefore show an accepted answer and later give the typed one back, and solved()
 * judges the typed one whatever is visible.
 */
#include "exercises/Write/WriteTextField.h"

#include "exercises/Write/WriteSentence.h"

namespace exercises::Write {

namespace {

using platform::display::HorizontalAlign;
using platform::display::VerticalAlign;

// An unknown align falls back to left and an unknown vAlign to centre. The mask keeps the low 24
// bits: 0xFF33CC33 becomes 0x33CC33.
platform::display::TextFormat formatOf(const WriteFieldParams &params)
{
    platform::display::TextFormat format;
    format.fontName = params.font;
    format.size = params.size;
    format.color = QColor::fromRgb(params.color & 0xFFFFFF);
    format.bold = params.bold;
    format.align = params.align == QLatin1String("center")  ? HorizontalAlign::Center
                   : params.align == QLatin1String("right") ? HorizontalAlign::Right
                                                            : HorizontalAlign::Left;
    format.verticalAlign = params.vAlign == QLatin1String("top")      ? VerticalAlign::Top
                           : params.vAlign == QLatin1String("bottom") ? VerticalAlign::Bottom
                                                                      : VerticalAlign::Center;
    return format;
}

const QChar StraightApostrophe(0x0027);
const QChar TypographicApostrophe(0x2019);

} // namespace

WriteTextField::WriteTextField(int sentenceNum, int answerNum, const WriteFieldParams &params)
    : TextInput(params.width, params.height, formatOf(params)), textColor(params.color & 0xFFFFFF),
      _num1(sentenceNum), _num2(answerNum), _answers(params.answers), _caseSensitive(params.case_sensitive)
{
    setName(QualifiedName + QLatin1Char('_') + QString::number(sentenceNum) + QLatin1Char('_') +
            QString::number(answerNum));
    setXY(params.x, params.y);
    // Zero and negative limits both give 25; a limit of 40 stays 40.
    setMaxLength(params.maxChars > 0 ? params.maxChars : DefaultMaxChars);
    setWordWrap(params.wordWrap);
    setMultiline(params.wordWrap);
    addEventListener(platform::display::EventType::Change, this, &WriteTextField::onChange);
    addEventListener(platform::display::EventType::FocusIn, this, &WriteTextField::onFocusIn);
}

// A Change event sent during setText must not pass for typing, or a shown answer would overwrite
// _currentAnswer.
void WriteTextField::replaceText(const QString &text)
{
    _replacing = true;
    setText(text);
    _replacing = false;
}

void WriteTextField::onChange(platform::display::Event &)
{
    if (_replacing || _unloaded)
        return;
    QString typed = text();
    _hasInput = !typed.isEmpty();
    if (typed.contains(StraightApostrophe)) {
        typed.replace(StraightApostrophe, TypographicApostrophe);
        replaceText(typed);
    }
    // Stored before the sentence is told, because its handler leads to a recount that calls
    // solved().
    _currentAnswer = typed;
    if (_sentence)
        _sentence->inputHandler();
}

// Only the colour goes back; the sentence stays checked until the text changes.
void WriteTextField::onFocusIn(platform::display::Event &)
{
    colorReset();
}

// A free field counts as solved once it holds any text. Otherwise the whole text must equal one
// answer: "paris" matches "Paris" unless case matters, but "Paris " with a trailing space does
// not.
bool WriteTextField::solved() const
{
    if (freeAnswer())
        return !_currentAnswer.isEmpty();
    for (const QString &answer : _answers) {
        if (_caseSensitive ? _currentAnswer == answer : _currentAnswer.toLower() == answer.toLower())
            return true;
    }
    return false;
}

void WriteTextField::setColor(quint32 color)
{
    platform::display::TextFormat shown = format();
    shown.color = QColor::fromRgb(color & 0xFFFFFF);
    setFormat(shown);
}

void WriteTextField::colorReset()
{
    setColor(textColor);
}

void WriteTextField::givenAnswer()
{
    colorReset();
    replaceText(_currentAnswer);
}

void WriteTextField::setShowAnswer(bool show)
{
    if (show) {
        // constFirst() needs a non-empty list, which the freeAnswer() test guarantees.
        replaceText(freeAnswer() ? QString() : _answers.constFirst());
        setEditable(false);
    } else {
        replaceText(_currentAnswer);
        setEditable(true);
    }
}

void WriteTextField::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    removeEventListeners();
    if (parentSprite())
        removeFromParent();
    dispose();
    // Deletion waits for the event loop, so a handler of this field still on the call stack can
    // finish.
    deleteLater();
}

} // namespace exercises::Write
