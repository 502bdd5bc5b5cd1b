#pragma once

#include "exercises/DragAndDropPictures/DragAndDropPicture.h"

namespace exercises::DragAndDropPictures {

// The faded picture that marks where a source picture lives; it takes taps only on its drawn
// pixels, so a tap through a hole of the picture reaches what lies below.
class DragBasePictureObject : public DragAndDropPicture
{
    Q_OBJECT
public:
    DragBasePictureObject(const platform::display::Texture &texture, int picture, int times, double x, double y,
                          double scale, double alpha = 0.4);

    int i() const { return _picture; }
    int times() const { return _times; }

private:
    int _picture;
    int _times;
};

} // namespace exercises::DragAndDropPictures
