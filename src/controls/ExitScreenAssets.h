#pragma once

#include "platform/assets/AssetSet.h"

namespace controls {

// The exit screen's pictures, built into the program: the backdrop "exit_BG" and the atlas
// "exit_atlas" with the two looks of its buttons, "exit_ok_0/1" and "exit_cancel_0/1".
class ExitScreenAssets
{
public:
    ExitScreenAssets() = delete;

    static platform::assets::AssetSet set();
};

} // namespace controls
