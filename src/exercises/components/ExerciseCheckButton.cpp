/*
 * Keeps a state name, the clip frame that shows it and an attached tap handler in step. A state
 * name is looked up in one table to find its frame, and a name the table lacks hides the button.
 * The handler is stored apart from its attachment, so it can be swapped or detached without being
 * lost. Disabling builds on both: it remembers the current state, shows the disabled frame and
 * detaches, and enabling undoes this.
 */
#include "exercises/components/ExerciseCheckButton.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "platform/console/Console.h"

namespace exercises::components {

namespace {

struct StateFrame
{
    // A reference to the class's own constant, so the table holds no copies of the names.
    const QString &state;
    int frame;
};

const StateFrame StateFrames[] = {
    {ExerciseCheckButton::Disabled, 0},
    {ExerciseCheckButton::Enabled, 1},
    {ExerciseCheckButton::Correct, 2},
    {ExerciseCheckButton::Wrong, 3},
};

// States in which the button answers taps.
bool takesTaps(const QString &state)
{
    return state == ExerciseCheckButton::Enabled || state == ExerciseCheckButton::Correct ||
           state == ExerciseCheckButton::Wrong;
}

} // namespace

int ExerciseCheckButton::frameOf(const QString &state)
{
    for (const StateFrame &row : StateFrames) {
        if (row.state == state)
            return row.frame;
    }
    return -1;
}

ExerciseCheckButton::ExerciseCheckButton(const QList<platform::display::Texture> &textures, int number, double x,
                                         double y, double scale, Listener listener, const QString &listenerEventKind,
                                         const QString &startState, bool loop, bool autoPlay, double framesPerSecond)
    : FrameClip(textures, framesPerSecond), _id(number), _listener(std::move(listener)),
      _listenerEventKind(listenerEventKind)
{
    Q_UNUSED(loop);
    setName(QualifiedName + QLatin1Char('_') + QString::number(number));
    setXY(x, y);
    setScale(scale);
    // The start state is applied after this and after any `play`, so its frame is the last one the
    // constructor sets.
    setLoop(false);
    if (autoPlay) {
        Utilities::Tools::addToSystemJuggler(this);
        play();
    }
    setState(startState);
}

void ExerciseCheckButton::setState(const QString &state)
{
    const int frame = frameOf(state);
    if (frame < 0) {
        platform::console::Console::line(StateNotFoundLine);
        _state = Unknown;
        setVisible(false);
        return;
    }
    _state = state;
    setCurrentFrame(frame);
}

void ExerciseCheckButton::setListener(Listener listener)
{
    // The old handler is detached before it is replaced, and the new one is attached only if the
    // button was listening. An empty new handler leaves it detached, since `addListener` refuses
    // one.
    const bool wasListening = _listening;
    removeListener();
    _listener = std::move(listener);
    if (wasListening)
        addListener();
}

void ExerciseCheckButton::addListener()
{
    if (!_listener || _unloaded)
        return;
    addEventListener(_listenerEventKind, this, _listener, this);
    setUseHandCursor(true);
    _listening = true;
}

void ExerciseCheckButton::removeListener()
{
    removeEventListener(_listenerEventKind, this);
    setUseHandCursor(false);
    _listening = false;
}

void ExerciseCheckButton::setDisabled(bool disabled)
{
    if (disabled) {
        // Disabling twice must not overwrite the memory with "disabled": "correct" disabled two
        // times still comes back as "correct".
        if (_state != Disabled)
            _rememberedState = _state;
        setState(Disabled);
        removeListener();
        return;
    }
    if (_rememberedState) {
        setState(*_rememberedState);
        _rememberedState.reset();
    }
    // Without a remembered state the current one decides, so a button that started as "disabled"
    // stays so and gets no listener.
    if (takesTaps(_state))
        addListener();
}

void ExerciseCheckButton::unload()
{
    if (_unloaded)
        return;
    // Set first, because from here on `addListener` does nothing.
    _unloaded = true;
    removeListener();
    _listener = {};
    Utilities::Dispose::frameAnimation(this);
    if (parentSprite())
        removeFromParent();
    deleteLater();
}

} // namespace exercises::components
