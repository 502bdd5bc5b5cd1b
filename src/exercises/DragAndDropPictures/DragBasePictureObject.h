#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Image.h"

namespace exercises::DragAndDropPictures {

// The faded picture that marks where a source picture lives; it takes taps only on its drawn
// pixels, so a tap through a hole of the picture reaches what lies below.
class DragBasePictureObject : public platform::display::Image, public Utilities::Unloadable
{
    Q_OBJECT
public:
    DragBasePictureObject(const platform::display::Texture &texture, int picture, int times, double x, double y,
                          double scale, double alpha = 0.4);

    int i() const { return _picture; }
    int times() const { return _times; }

    void unload() override;

private:
    int _picture;
    int _times;
    bool _unloaded = false;
};

} // namespace exercises::DragAndDropPictures
