#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Image.h"

namespace exercises::DragAndDropPictures {

// A movable copy of a source picture (copy number from 1), or a solution picture (copy 0). Like
// its source it takes taps only on its drawn pixels.
class DragPictureObject : public platform::display::Image, public Utilities::Unloadable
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

    void unload() override;

private:
    int _picture;
    int _copy;
    bool _placed = false;
    bool _unloaded = false;
};

} // namespace exercises::DragAndDropPictures
