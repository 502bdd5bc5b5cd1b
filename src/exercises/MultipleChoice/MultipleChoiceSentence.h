#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"

#include <QList>
#include <QPointer>

namespace platform::display {
class FrameClip;
}

namespace exercises::MultipleChoice {

class MultipleChoiceChoice;

// One question of a multiple-choice exercise: its check clip and, above it, its choices, of which
// at most one is picked.
class MultipleChoiceSentence : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    // The frames of the check clip.
    enum Frame { Idle = 0, Ready = 1, Right = 2, Wrong = 3 };

    MultipleChoiceSentence(int num, QString type, int answer);

    int num() const { return _num; }
    // The texture family of its choices (QGraphicsItem already owns type()).
    const QString &choiceType() const { return _type; }
    int answer() const { return _answer; }
    QList<MultipleChoiceChoice *> choice() const;
    int choicesNum() const { return static_cast<int>(_choices.size()); }
    MultipleChoiceChoice *choiceAt(int choiceNum) const;

    // Adds the check clip first, so that the choices lie above it.
    void setCheck(platform::display::FrameClip *check);
    platform::display::FrameClip *check() const;
    void addChoice(MultipleChoiceChoice *choice);

    int currChoice() const { return _currChoice; }
    // Deselects every choice, then picks `choice` (1-based) unless it is 0.
    void setCurrChoice(int choice);
    bool isSolved() const { return _isSolved; }
    bool isChecked() const { return _isChecked; }
    void setChecked(bool value) { _isChecked = value; }
    bool isOccupied() const { return _isOccupied; }
    void setOccupied(bool value) { _isOccupied = value; }
    void setCheckFrame(Frame frame);
    void setCorrect(bool correct) { setCheckFrame(correct ? Right : Wrong); }

    void unload() override;

private:
    int _num;
    QString _type;
    int _answer;
    int _currChoice = 0;
    bool _isSolved = false;
    bool _isChecked = false;
    bool _isOccupied = false;
    bool _unloaded = false;
    QList<QPointer<MultipleChoiceChoice>> _choices;
    QPointer<platform::display::FrameClip> _check;
};

} // namespace exercises::MultipleChoice
