#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QList>
#include <QPointer>

namespace platform::display {
class FrameClip;
}
namespace exercises::components {
class ExerciseCheckButton;
}

namespace exercises::Matching {

// One end of a matching exercise: a marker centred on its point that records which starts are
// joined to it and whether they are exactly its answers, and keeps its own check button in step
// with that (enabled while it has a line, disabled without).
class MatchingEndObject : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    // `answers` are 1-based start numbers.
    MatchingEndObject(const QList<platform::display::Texture> &frames, int index, double x, double y, double scale,
                      QList<int> answers);

    int i() const { return _index; }
    const QList<int> &answers() const { return _answers; }
    // 0-based starts, in the order their lines were drawn.
    const QList<int> &matchedTo() const { return _matchedTo; }
    bool matched() const { return !_matchedTo.isEmpty(); }
    bool solved() const { return _solved; }
    bool checked() const { return _checked; }
    void setChecked(bool value) { _checked = value; }
    bool clicked() const { return _clicked; }
    void setClicked(bool value);

    components::ExerciseCheckButton *checkBtn() const;
    void setCheckBtn(components::ExerciseCheckButton *button);

    void matchWith(int start);
    void removeMatchWith(int start);
    bool isMatchedTo(int start) const { return _matchedTo.contains(start); }
    // True when the 0-based start is one of the answers.
    bool isCorrect(int start) const { return _answers.contains(start + 1); }
    // Recomputes `solved` and sets the check button from the links.
    void checkSolutions();

    void unload() override;

private:
    int _index;
    QList<int> _answers;
    QList<int> _matchedTo;
    bool _solved = false;
    bool _checked = false;
    bool _clicked = false;
    bool _unloaded = false;
    QPointer<platform::display::FrameClip> _image;
    QPointer<components::ExerciseCheckButton> _checkBtn;
};

} // namespace exercises::Matching
