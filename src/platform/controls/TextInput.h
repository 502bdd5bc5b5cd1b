#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/controls/CharacterRestriction.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextRenderer.h"

#include <QColor>
#include <QPointer>

#include <optional>

class QGraphicsScene;
class QKeyEvent;

namespace platform::display {
class Stage;
class TouchEvent;
} // namespace platform::display

namespace platform::controls {

// A box the pupil types into, from the physical keyboard or from code (an on-screen keyboard).
// It holds the focus by itself rather than through the scene's focus item, so that it works
// whether or not a window is active: while focused it reads key presses sent to its stage's
// scene, draws a blinking caret, and gives up the focus when a touch begins elsewhere on the
// stage or it leaves the stage. Sends EventType::Change on every change of its text and
// EventType::FocusIn / FocusOut.
class TextInput : public display::DisplayObject
{
    Q_OBJECT
public:
    static constexpr double CaretBlinkMs = 500;

    TextInput(double width, double height, const display::TextFormat &format = {},
              display::DisplayObject *parent = nullptr);
    ~TextInput() override;

    const QString &text() const { return _text; }
    // Any text, unfiltered; the caret goes to its end.
    void setText(const QString &text);
    // Shown, in the text's format, while the text is empty.
    const QString &prompt() const { return _prompt; }
    void setPrompt(const QString &prompt);

    const display::TextFormat &format() const { return _format; }
    void setFormat(const display::TextFormat &format);
    // The text's colour while the input is not editable.
    void setDisabledColor(const QColor &color);
    void setBackgroundColor(const QColor &color);

    bool isMultiline() const { return _multiline; }
    void setMultiline(bool multiline);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);

    // Typing stops at this many characters; 0 means no limit.
    int maxLength() const { return _maxLength; }
    void setMaxLength(int length);
    const CharacterRestriction &restriction() const { return _restriction; }
    void setRestrict(const QString &pattern);

    // A disabled input shows its text but takes neither the focus nor keys.
    bool isEditable() const { return _editable; }
    void setEditable(bool editable);

    // Hides the graphics item's own focus on purpose (see the class comment). Works on the stage only.
    void setFocus();
    void clearFocus();
    bool hasFocus() const { return _focused; }
    // The input that holds the focus on a stage, if any.
    static TextInput *focusedInput(const display::Stage &stage);

    int caretPosition() const { return _caret; }
    void setCaretPosition(int position);
    bool isCaretShown() const { return _focused && _caretOn; }

    // Editing as typing does: restricted, within the length limit, at the caret (in place of
    // the selection when there is one).
    void insertText(const QString &text);
    // Selects the characters from `begin` up to `end`; the caret goes to the end. Moving the
    // caret or changing the text drops the selection.
    void setSelection(int begin, int end);
    // Both the caret when nothing is selected.
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    // Replaces the selection (nothing at the caret, when none) by the text, filtered as typing is.
    void replaceSelectedText(const QString &text);
    void backspace();
    void deleteForward();
    // Applies one key press; true when the input used it.
    bool handleKey(const QKeyEvent &event);

    void setWidth(double value) override;
    void setHeight(double value) override;
    QRectF localBounds() const override;
    void dispose() override;

protected:
    void draw(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTouch(display::TouchEvent &event);
    void onStageTouch(display::Event &event);
    void changeText(const QString &text, int caret);
    void invalidate();
    const display::TextRenderer &renderer() const;
    QPointF textOrigin() const;
    void keepCaretInView();
    void restartBlink();
    QColor shownColor() const;

    QString _text;
    QString _prompt;
    display::TextFormat _format;
    QColor _disabledColor;
    QColor _background = Qt::transparent;
    double _width;
    double _height;
    bool _multiline = false;
    bool _wordWrap = false;
    int _maxLength = 0;
    CharacterRestriction _restriction;
    bool _editable = true;
    bool _focused = false;
    int _caret = 0;
    int _selectionAnchor = -1;  // the other end of the selection; -1 when none
    bool _caretOn = true;
    double _scrollX = 0;
    anim::WorkId _blink = 0;
    QPointer<QGraphicsScene> _keySource;
    QPointer<display::Stage> _focusStage;
    mutable std::optional<display::TextRenderer> _renderer;
};

} // namespace platform::controls
