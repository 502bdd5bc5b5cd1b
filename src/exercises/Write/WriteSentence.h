#pragma once

#include "exercises/Write/WriteParams.h"

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"

#include <QList>
#include <QPointer>

namespace exercises::components {
class ExerciseCheckButton;
}

namespace exercises::Write {

class WriteTextField;

// One sentence of a write exercise: its fields in order and its check button above them. A
// sentence whose fields are all free shows no button and is never judged.
class WriteSentence : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("exercises.Write::WriteSentence");

    WriteSentence(int num, const QList<WriteFieldParams> &texts, components::ExerciseCheckButton *check);

    // Runs after each change of a field: the button follows whether anything is written, and
    // the exercise recounts.
    void inputHandler();
    void setOnInput(std::function<void()> onInput) { _onInput = std::move(onInput); }

    bool isSolved() const;
    bool isOccupied() const { return _isOccupied; }
    bool isChecked() const { return _isChecked; }
    void setChecked(bool checked) { _isChecked = checked; }
    bool showAnswers() const { return _isShowed; }
    void setShowAnswers(bool show);
    bool isFree() const { return _isFree; }
    components::ExerciseCheckButton *checkButton() const;
    int num() const { return _num; }
    int answersNum() const { return static_cast<int>(_texts.size()); }
    QList<WriteTextField *> fields() const;

    // Colours the fields that are not free by their answers: correct when solved, else wrong.
    void answersColor(quint32 correct, quint32 wrong);
    void answersColorReset();
    void givenAnswers();

    void unload() override;

private:
    int _num;
    QList<QPointer<WriteTextField>> _texts;
    QPointer<components::ExerciseCheckButton> _check;
    bool _isOccupied = false;
    bool _isChecked = false;
    bool _isShowed = false;
    bool _isFree = true;
    bool _unloaded = false;
    std::function<void()> _onInput;
};

} // namespace exercises::Write
