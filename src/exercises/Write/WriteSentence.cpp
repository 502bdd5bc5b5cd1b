/*
 * Groups the fields of one sentence and stands between them and the exercise. A changed field
 * calls inputHandler, which refreshes the flags and the button before it runs the callback;
 * colouring, showing and restoring answers go the other way, out to the fields.
 */
#include "exercises/Write/WriteSentence.h"
#include "exercises/components/LivingItems.h"

#include "exercises/Write/WriteTextField.h"
#include "exercises/components/ExerciseCheckButton.h"

namespace exercises::Write {

using components::ExerciseCheckButton;

WriteSentence::WriteSentence(int num, const QList<WriteFieldParams> &texts, ExerciseCheckButton *check)
    : _num(num), _check(check)
{
    setName(QualifiedName + QLatin1Char('_') + QString::number(num));
    int number = 0;
    for (const WriteFieldParams &params : texts) {
        auto *field = new WriteTextField(num, ++number, params);
        field->setSentence(this);
        addChild(field);
        _texts.append(field);
        // _isFree starts true and one field with accepted answers clears it, so the button can be
        // placed only after the loop.
        if (!field->freeAnswer())
            _isFree = false;
    }
    if (_check && !_isFree)
        addChild(_check);
}

QList<WriteTextField *> WriteSentence::fields() const
{
    return components::livingItems(_texts);
}

ExerciseCheckButton *WriteSentence::checkButton() const
{
    return _check.data();
}

// Any edit voids an earlier check. Input is worked out afresh from all fields, so emptying one of
// two filled fields keeps the sentence occupied.
void WriteSentence::inputHandler()
{
    bool anyInput = false;
    for (WriteTextField *field : fields())
        anyInput = anyInput || field->hasInput();
    _isOccupied = anyInput;
    _isChecked = false;
    if (_check) {
        if (anyInput) {
            _check->setState(ExerciseCheckButton::Enabled);
            _check->addListener();
        } else {
            _check->setState(ExerciseCheckButton::Disabled);
            _check->removeListener();
        }
    }
    // Comes last because the exercise recounts from the flags set above.
    if (_onInput)
        _onInput();
}

bool WriteSentence::isSolved() const
{
    for (WriteTextField *field : fields()) {
        if (!field->solved())
            return false;
    }
    return true;
}

void WriteSentence::setShowAnswers(bool show)
{
    _isShowed = show;
    // Fields of a free sentence have no answer to show, and setShowAnswer(true) would blank the
    // pupil's text.
    if (_isFree)
        return;
    for (WriteTextField *field : fields())
        field->setShowAnswer(show);
}

void WriteSentence::answersColor(quint32 correct, quint32 wrong)
{
    for (WriteTextField *field : fields()) {
        if (!field->freeAnswer())
            field->setColor(field->solved() ? correct : wrong);
    }
}

void WriteSentence::answersColorReset()
{
    for (WriteTextField *field : fields())
        field->colorReset();
}

void WriteSentence::givenAnswers()
{
    for (WriteTextField *field : fields())
        field->givenAnswer();
}

void WriteSentence::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // Dropped first, so that nothing during the teardown can call back into the exercise.
    _onInput = {};
    for (WriteTextField *field : fields())
        field->unload();
    _texts.clear();
    if (_check) {
        // A free sentence's button was never added: it is this sentence's to free all the same.
        _check->unload();
    }
    if (parentSprite())
        removeFromParent();
    dispose();
    deleteLater();
}

} // namespace exercises::Write
