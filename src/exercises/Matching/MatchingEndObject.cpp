/*
 * Keeps the links of one end marker and derives from them whether it is solved. matchWith and
 * removeMatchWith both finish in checkSolutions, which recomputes the result from the whole list
 * and sets the check button, so links, result and button change together.
 */
#include "exercises/Matching/MatchingEndObject.h"

#include "Utilities/Dispose.h"
#include "exercises/components/ExerciseCheckButton.h"

#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"

namespace exercises::Matching {

using components::ExerciseCheckButton;

MatchingEndObject::MatchingEndObject(const QList<platform::display::Texture> &frames, int index, double x, double y,
                                     double scale, QList<int> answers)
    : _index(index), _answers(std::move(answers))
{
    setName(QStringLiteral("exercises.Matching::MatchingEndObject_") + QString::number(index));
    auto *image = new platform::display::FrameClip(frames);
    image->stop();
    image->alignPivotToCenter();
    image->setScale(scale);
    addChild(image);
    _image = image;
    setXY(x, y);
}

void MatchingEndObject::setClicked(bool value)
{
    _clicked = value;
    if (_image)
        _image->setCurrentFrame(value ? 1 : 0);
}

ExerciseCheckButton *MatchingEndObject::checkBtn() const
{
    return _checkBtn.data();
}

void MatchingEndObject::setCheckBtn(ExerciseCheckButton *button)
{
    // The button's state is not touched here; it follows at the next change of the links.
    _checkBtn = button;
}

void MatchingEndObject::matchWith(int start)
{
    // A repeated start would make the list longer than the answers and spoil the size comparison
    // in checkSolutions.
    if (!_matchedTo.contains(start))
        _matchedTo.append(start);
    checkSolutions();
}

void MatchingEndObject::removeMatchWith(int start)
{
    _matchedTo.removeAll(start);
    checkSolutions();
}

void MatchingEndObject::checkSolutions()
{
    qsizetype right = 0;
    for (int start : std::as_const(_matchedTo))
        right += isCorrect(start) ? 1 : 0;
    // With answers 1 and 3, starts 0 and 2 solve the end; 0 and 1 give one right of two, and 0, 1
    // and 2 fail on the size. An end without answers is solved while it has no line.
    _solved = _matchedTo.size() == _answers.size() && right == _answers.size();
    if (_checkBtn) {
        if (matched()) {
            _checkBtn->setState(ExerciseCheckButton::Enabled);
            _checkBtn->addListener();
        } else {
            _checkBtn->setState(ExerciseCheckButton::Disabled);
            _checkBtn->removeListener();
        }
    }
    platform::console::Console::line(QStringLiteral("Matching End Object: ") + QString::number(_index) +
                                     QStringLiteral(", solved = ") +
                                     (_solved ? QStringLiteral("true") : QStringLiteral("false")));
}

void MatchingEndObject::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // The exercise adds the button as its own child, not as this marker's, so disposing this
    // sprite alone would not reach it.
    if (_checkBtn)
        _checkBtn->unload();
    Utilities::Dispose::sprite(this);
}

} // namespace exercises::Matching
