#pragma once

namespace UnitTypes {

class UnitTypeBase;

// The wait of the video pages: the navigation bar's video description is cleared, so that one
// left from an earlier page never starts a video, and the page checks on every frame while it
// is on the stage; the first description that its own exercise hands over starts the player,
// once. Unloading the page ends the wait.
class VideoPageWait
{
public:
    VideoPageWait() = delete;

    static inline const char *const LoadedLine = "VideoXML Loaded";

    static void start(UnitTypeBase &page);
};

} // namespace UnitTypes
