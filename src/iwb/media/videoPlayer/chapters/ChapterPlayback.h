#pragma once

namespace iwb::media::videoPlayer::chapters {

// What the chapter manager reads of a playing video and does to it: the play position and a seek,
// both in seconds.
class ChapterPlayback
{
public:
    virtual ~ChapterPlayback() = default;

    virtual double playheadTime() const = 0;
    virtual void seekSeconds(double seconds) = 0;
};

} // namespace iwb::media::videoPlayer::chapters
