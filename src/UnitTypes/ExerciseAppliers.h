#pragma once

#include "UnitTypes/PageCase.h"

#include <functional>

namespace platform::display {
class DisplayObject;
}

namespace UnitTypes {

// An exercise or game made from its record, with what the record gives only once the exercise is
// on the page (palettes, help, a title given after adding).
struct MadeExercise
{
    platform::display::DisplayObject *object = nullptr;
    std::function<void()> afterAdd;
};

// Creates the exercise of a record and calls its setters in the order its type requires.
MadeExercise makeExercise(const ExerciseCase &exercise);

} // namespace UnitTypes
