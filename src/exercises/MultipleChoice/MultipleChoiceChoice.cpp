/*
 * Ties the selected flag of a choice to the alpha of its graphic, 1 for picked and 0 for not,
 * while letting callers change the alpha alone, as the exercise does to show the answers and later
 * restore the picks.
 */
#include "exercises/MultipleChoice/MultipleChoiceChoice.h"

#include "Utilities/Dispose.h"

namespace exercises::MultipleChoice {

MultipleChoiceChoice::MultipleChoiceChoice(platform::display::DisplayObject *graphic, int sentenceNum, int choiceNum)
    : _sentenceNum(sentenceNum), _choiceNum(choiceNum), _graphic(graphic)
{
    setName(QStringLiteral("exercises.MultipleChoice::MultipleChoiceChoice_%1_%2").arg(sentenceNum).arg(choiceNum));
    if (graphic)
        addChild(graphic);
    setAlphaState(0);
}

void MultipleChoiceChoice::setSelected(bool value)
{
    _selected = value;
    setAlphaState(value ? 1 : 0);
}

double MultipleChoiceChoice::alphaState() const
{
    // A missing or destroyed graphic reads as 0, because the QPointer is then null.
    return _graphic ? _graphic->alpha() : 0;
}

void MultipleChoiceChoice::setAlphaState(double alpha)
{
    if (_graphic)
        _graphic->setAlpha(alpha);
}

platform::display::DisplayObject *MultipleChoiceChoice::graphic() const
{
    return _graphic.data();
}

void MultipleChoiceChoice::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // The nine-slice graphic frees itself by its own unload; a plain image goes with the sprite.
    Utilities::Dispose::sprite(this);
}

} // namespace exercises::MultipleChoice
