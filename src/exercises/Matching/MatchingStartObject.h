#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/FrameClip.h"

namespace exercises::Matching {

// One start of a matching exercise: a marker centred on its point, showing its selected look
// (frame 1) while it is the selected start and its normal look (frame 0) otherwise.
class MatchingStartObject : public platform::display::FrameClip, public Utilities::Unloadable
{
    Q_OBJECT
public:
    MatchingStartObject(const QList<platform::display::Texture> &frames, int index, double x, double y, double scale);

    int i() const { return _index; }
    bool clicked() const { return _clicked; }
    void setClicked(bool value);

    void unload() override;

private:
    int _index;
    bool _clicked = false;
    bool _unloaded = false;
};

} // namespace exercises::Matching
