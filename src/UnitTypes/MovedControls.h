#pragma once

#include <QPointF>

namespace UnitTypes::MovedControls {

// Controls that the book's own layout puts on another control whatever the pictures, moved clear:
// the later of the two moves, by as little as keeps it apart.
struct Moved
{
    const char *page;     // unit type, unit, part and object
    const char *control;
    QPointF from;         // the book's place
    QPointF to;           // where it stands instead
    const char *reason;
};

inline constexpr Moved AudioButtonBesideSlotThreesCheck{
    "unit 1, part 2, object 1", "audio button 3 of the second exercise", {472.55, 446}, {510, 446},
    "the book puts it 1.5 points from the top-left corner of slot 3's check button (471.05, 450.85), "
    "so a tap meant for the check plays the sound instead"};

// The colouring page of the activity book that plays the page's audio (unit 5, part 3, object 1)
// raises its palette box above the audio bar; the box's new y follows from the bar (see
// WorkTableHelpers), the book's is 98.2.
inline constexpr Moved PaletteAboveTheAudioBar{
    "work 5, part 3, object 1", "palette box", {822, 98.2}, {822, 48.65},
    "at the book's place swatch 8 lies under the navigation bar's audio player, which this page shows"};

inline constexpr Moved all[] = {AudioButtonBesideSlotThreesCheck, PaletteAboveTheAudioBar};

} // namespace UnitTypes::MovedControls
