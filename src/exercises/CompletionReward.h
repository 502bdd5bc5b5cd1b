#pragma once

namespace exercises {

class ExerciseBase;

// The reward of the types that finish on their own (colouring, circle, follow): when their last
// item is done they play the page's reward and disable the bar's show-all button, but only on a
// page that holds that one exercise or, where the type honours it, when `forceBravo` is set.
// Returns whether the reward was asked for.
bool rewardCompletion(const ExerciseBase &exercise, bool forced);

} // namespace exercises
