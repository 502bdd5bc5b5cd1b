#pragma once

namespace platform::display {
class Stage;
}

namespace toolbar::core {

// Prints the shown stage on one page, scaled to fit; a cancelled print dialog prints nothing.
void printStage(platform::display::Stage *shown);

} // namespace toolbar::core
