#pragma once

namespace toolbar::mousecursor {

// Turns the toolbar's cursor pictures into the mouse cursors of the tools. For now `init` only
// marks that the cursors were asked for.
class MouseCursorSystem
{
public:
    MouseCursorSystem() = delete;

    static void init();
    static bool isInitialised();

    // Test-only.
    static void reset();
};

} // namespace toolbar::mousecursor
