#pragma once

#include "platform/assets/AssetSet.h"

namespace components {

// The notification's pictures, built into the program: the card and the four control icons.
class NotificationAssets
{
public:
    static platform::assets::AssetSet set();
};

} // namespace components
