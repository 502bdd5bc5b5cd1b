#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Event.h"
#include "platform/display/FrameClip.h"

#include <QString>

#include <functional>
#include <optional>

namespace exercises::components {

// The per-item check button of the checkable exercises: one frame per state, a tap handler that
// the exercise attaches and detaches, and a disabled mode that hides the state it replaces until
// it is left again.
class ExerciseCheckButton : public platform::display::FrameClip, public Utilities::Unloadable
{
    Q_OBJECT
public:
    using Listener = std::function<void(platform::display::Event &)>;

    static inline const QString QualifiedName = QStringLiteral("exercises.components::ExerciseCheckButton");
    static inline const QString Disabled = QStringLiteral("disabled");
    static inline const QString Enabled = QStringLiteral("enabled");
    static inline const QString Correct = QStringLiteral("correct");
    static inline const QString Wrong = QStringLiteral("wrong");
    static inline const QString Unknown = QStringLiteral("unknown");
    static inline const QString StateNotFoundLine = QStringLiteral("CheckButton, state not found !!!");

    // The frame of each state, in every atlas that supplies check buttons; -1 for none.
    static int frameOf(const QString &state);

    // `loop` has no effect: the clip never loops. With `autoPlay` it runs its frames once.
    ExerciseCheckButton(const QList<platform::display::Texture> &textures, int number, double x, double y,
                        double scale = 1, Listener listener = {},
                        const QString &listenerEventKind = platform::display::EventType::Touch,
                        const QString &startState = Disabled, bool loop = false, bool autoPlay = false,
                        double framesPerSecond = 12);

    const QString &state() const { return _state; }
    void setState(const QString &state);

    // Replaces the stored listener (not attached by this).
    void setListener(Listener listener);

    // Attaching shows the hand cursor over the button; detaching stops it.
    void addListener();
    void removeListener();
    bool isListening() const { return _listening; }

    // True remembers the state, shows "disabled" and detaches the listener; false gives the
    // remembered state back, and the listener with it when that state takes taps.
    void setDisabled(bool disabled);

    int id() const { return _id; }
    void setId(int id) { _id = id; }

    void unload() override;

private:
    int _id;
    QString _state;
    Listener _listener;
    QString _listenerEventKind;
    std::optional<QString> _rememberedState;
    bool _listening = false;
    bool _unloaded = false;
};

} // namespace exercises::components
