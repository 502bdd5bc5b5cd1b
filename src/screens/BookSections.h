#pragma once

namespace screens {

// The section numbers of the book's two halves: the pupil's book and the activity book hold the
// same units, and the book-switch button moves between twins.
constexpr bool isPupilsBookSection(int section)
{
    return (section >= 2 && section <= 9) || section == 23;
}

constexpr bool isActivityBookSection(int section)
{
    return (section >= 10 && section <= 17) || section == 24;
}

// Sections of one unit each, which open that unit at once: going back skips their section screen.
constexpr bool isSingleUnitSection(int section)
{
    return section >= 2 && section <= 17;
}

} // namespace screens
