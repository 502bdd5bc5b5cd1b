#pragma once

#include "exercises/DragAndDropPictures/DragAndDropPicture.h"

namespace exercises::DragAndDropPictures {

// A movable copy of a source picture (copy number from 1), or a solution picture (copy 0). Like
// its source it takes taps only on its drawn pixels.
class DragPictureObject : public DragAndDropPicture
{
    Q_OBJECT
public:
    DragPictureObject(const platform::display::Texture &texture, int picture, int copy, double scale);

    int i() const { return _picture; }
    int j() const { return _copy; }
    bool placed() const { return _placed; }
    void setPlaced(bool value) { _placed = value; }

    void addFilter(quint32 color = 0xFFFF00, double alpha = 1, double blur = 1, double resolution = 0.5);
    void removeFilter();
    bool filterExists() const;

private:
    int _picture;
    int _copy;
    bool _placed = false;
};

} // namespace exercises::DragAndDropPictures
