#pragma once

#include "exercises/DragAndDropPictures/DragAndDropPicture.h"

#include <optional>

namespace exercises::DragAndDropPictures {

// A slot that receives a copy. It takes taps over its whole rectangle, also while it is fully
// transparent over the copy it holds.
class DropPictureObject : public DragAndDropPicture
{
    Q_OBJECT
public:
    struct Occupant
    {
        int picture = 0;
        int copy = 0;
    };

    DropPictureObject(const platform::display::Texture &texture, int slot, double x, double y, double scale);

    int i() const { return _slot; }
    int answer() const { return _answer; }
    void setAnswer(int answer) { _answer = answer; }
    bool occupied() const { return _occupiedBy.has_value(); }
    const std::optional<Occupant> &occupiedBy() const { return _occupiedBy; }
    void setOccupiedBy(std::optional<Occupant> occupant) { _occupiedBy = occupant; }
    bool solved() const { return _solved; }
    void setSolved(bool value) { _solved = value; }
    bool checked() const { return _checked; }
    void setChecked(bool value) { _checked = value; }

private:
    int _slot;
    int _answer = 0;
    std::optional<Occupant> _occupiedBy;
    bool _solved = false;
    bool _checked = false;
};

} // namespace exercises::DragAndDropPictures
