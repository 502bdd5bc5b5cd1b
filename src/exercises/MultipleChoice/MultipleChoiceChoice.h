#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"

#include <QPointer>

namespace exercises::MultipleChoice {

// One choice of a sentence: a mark laid over the page that shows only while it is picked (or
// while the answers are shown). Invisible, it still takes taps over its whole rectangle.
class MultipleChoiceChoice : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    // The choice takes `graphic` as its only child, at its own origin.
    MultipleChoiceChoice(platform::display::DisplayObject *graphic, int sentenceNum, int choiceNum);

    int sentenceNum() const { return _sentenceNum; }
    int choiceNum() const { return _choiceNum; }
    bool selected() const { return _selected; }
    void setSelected(bool value);
    // The graphic's alpha, set directly without changing `selected`.
    double alphaState() const;
    void setAlphaState(double alpha);
    platform::display::DisplayObject *graphic() const;

    void unload() override;

private:
    int _sentenceNum;
    int _choiceNum;
    bool _selected = false;
    bool _unloaded = false;
    QPointer<platform::display::DisplayObject> _graphic;
};

} // namespace exercises::MultipleChoice
