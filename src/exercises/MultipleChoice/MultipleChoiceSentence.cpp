/*
 * Holds the state of one question and turns a picked number into one selected mark and a solved
 * flag. The exercise adds the check clip and the choices, then drives the picks. Picking alone
 * changes neither the occupied and checked flags nor the clip's frame, so the caller sets those
 * itself.
 */
#include "exercises/MultipleChoice/MultipleChoiceSentence.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Dispose.h"
#include "exercises/MultipleChoice/MultipleChoiceChoice.h"

#include "platform/display/FrameClip.h"

namespace exercises::MultipleChoice {

MultipleChoiceSentence::MultipleChoiceSentence(int num, QString type, int answer)
    : _num(num), _type(std::move(type)), _answer(answer)
{
    setName(QStringLiteral("exercises.MultipleChoice::MultipleChoiceSentence_") + QString::number(num));
}

QList<MultipleChoiceChoice *> MultipleChoiceSentence::choice() const
{
    return components::livingItems(_choices);
}

MultipleChoiceChoice *MultipleChoiceSentence::choiceAt(int choiceNum) const
{
    // Number 1 reads index 0; a number outside the list gives null, since QList::value then
    // returns an empty QPointer.
    return _choices.value(choiceNum - 1).data();
}

void MultipleChoiceSentence::setCheck(platform::display::FrameClip *check)
{
    _check = check;
    addChildAt(check, 0);
}

platform::display::FrameClip *MultipleChoiceSentence::check() const
{
    return _check.data();
}

void MultipleChoiceSentence::addChoice(MultipleChoiceChoice *choice)
{
    addChild(choice);
    _choices.append(choice);
}

void MultipleChoiceSentence::setCurrChoice(int choice)
{
    _currChoice = choice;
    for (MultipleChoiceChoice *item : this->choice())
        item->setSelected(false);
    if (choice == 0)
        return;
    if (MultipleChoiceChoice *picked = choiceAt(choice))
        picked->setSelected(true);
    // With answer 2, picking 2 sets the flag and picking 3 afterwards clears it.
    _isSolved = choice == _answer;
}

void MultipleChoiceSentence::setCheckFrame(Frame frame)
{
    if (_check)
        _check->setCurrentFrame(frame);
}

void MultipleChoiceSentence::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    for (MultipleChoiceChoice *item : choice())
        item->unload();
    _choices.clear();
    Utilities::Dispose::sprite(this);
}

} // namespace exercises::MultipleChoice
