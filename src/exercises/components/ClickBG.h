#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Quad.h"

namespace exercises::components {

// An invisible rectangle over the page that still takes taps, laid under an exercise's objects
// so that a tap beside all of them reaches the exercise.
class ClickBG : public platform::display::Quad, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("exercises.components::ClickBG");

    explicit ClickBG(double alpha = 0, quint32 color = 0xFFFFFF, double x = 0, double y = 0, double width = 1024,
                     double height = 582);

    void unload() override;

private:
    bool _unloaded = false;
};

} // namespace exercises::components
