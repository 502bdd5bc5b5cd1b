#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Image.h"

namespace exercises::DragAndDropPictures {

// What the exercise's sources, copies and slots share: a picture that frees itself once, whatever
// its own parts did.
class DragAndDropPicture : public platform::display::Image, public Utilities::Unloadable
{
    Q_OBJECT
public:
    explicit DragAndDropPicture(const platform::display::Texture &texture);

    void unload() override;

private:
    bool _unloaded = false;
};

} // namespace exercises::DragAndDropPictures
