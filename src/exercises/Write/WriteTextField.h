#pragma once

#include "exercises/Write/WriteParams.h"

#include "Utilities/Unloadable.h"
#include "platform/controls/TextInput.h"

namespace exercises::Write {

class WriteSentence;

// One input field of a write sentence: it keeps what the pupil wrote (straight apostrophes
// turned typographic as they are typed), tests it against its accepted answers, and can show
// its first answer, read-only, in place of the pupil's text.
class WriteTextField : public platform::controls::TextInput, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("exercises.Write::WriteTextField");
    static constexpr int DefaultMaxChars = 25;

    WriteTextField(int sentenceNum, int answerNum, const WriteFieldParams &params);

    // Called after each change of the pupil's text.
    void setSentence(WriteSentence *sentence) { _sentence = sentence; }

    bool solved() const;
    bool hasInput() const { return _hasInput; }
    bool freeAnswer() const { return _answers.isEmpty(); }
    int sentenceNum() const { return _num1; }
    int answerNum() const { return _num2; }
    const QString &currentAnswer() const { return _currentAnswer; }

    void setColor(quint32 color);
    void colorReset();
    // Own colour, and the pupil's text again.
    void givenAnswer();
    // Shows the first accepted answer (nothing for a free field), read-only; false gives the
    // pupil's text back, editable.
    void setShowAnswer(bool show);

    void unload() override;

    const quint32 textColor;

private:
    void onChange(platform::display::Event &event);
    void onFocusIn(platform::display::Event &event);
    void replaceText(const QString &text);

    int _num1;
    int _num2;
    QStringList _answers;
    bool _caseSensitive;
    QString _currentAnswer;
    bool _hasInput = false;
    bool _replacing = false;
    bool _unloaded = false;
    QPointer<WriteSentence> _sentence;
};

} // namespace exercises::Write
