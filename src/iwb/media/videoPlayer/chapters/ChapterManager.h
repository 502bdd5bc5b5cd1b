#pragma once

#include "iwb/media/videoPlayer/chapters/VideoChapter.h"

#include <QDomDocument>
#include <QPointer>
#include <QRectF>

#include <optional>

namespace iwb::media::videoPlayer::chapters {

class ChapterPlayback;
class IChapterButton;

// The chapters of one video and its two chapter buttons: which chapter "previous" and "next"
// lead to from the play position, which buttons are enabled there, and the click-skip chapter
// that a click on the picture jumps to. A description without chapters makes an invalid manager
// that does nothing at all.
//
// The owning player tells it when the video is ready (`ready`), when the play position moves
// while playing (`updateButtons`) and when a button or the picture is pressed. It lives exactly
// as long as its player, which owns the playback. The buttons may be freed before it (their layer
// can go while the engine still reports positions): it holds them weakly and leaves a freed one alone.
class ChapterManager
{
public:
    enum class Direction { Previous, Next };

    static constexpr double DEFAULT_PREVIOUS_TIME_OFFSET = 1.2;

    ChapterManager(const QDomDocument &xml, ChapterPlayback *player, IChapterButton *previousButton = nullptr,
                   IChapterButton *nextButton = nullptr, double previousTimeOffset = DEFAULT_PREVIOUS_TIME_OFFSET);

    bool isInvalid() const { return _isInvalid; }
    const std::optional<VideoChapter> &clickSkip() const { return _clickSkip; }
    const VideoChapterList &chapters() const { return _chapters; }
    double previousTimeOffset() const { return _previousTimeOffset; }

    bool previousButtonIsInvalid() const { return _previousButtonIsInvalid; }
    bool nextButtonIsInvalid() const { return _nextButtonIsInvalid; }
    // Where the button stands in its parent; an empty rectangle when its geometry is invalid.
    QRectF previousButtonGeometry() const { return _previousGeometry; }
    QRectF nextButtonGeometry() const { return _nextGeometry; }
    IChapterButton *previousButton() const { return _previousButton.get(); }
    IChapterButton *nextButton() const { return _nextButton.get(); }
    // Kept, placed and given the press listener only when its geometry is valid.
    void setPreviousButton(IChapterButton *button);
    void setNextButton(IChapterButton *button);

    // The chapter that starts more than the offset before the play position, the latest such.
    std::optional<VideoChapter> previousChapter() const;
    // The chapter that starts strictly after the play position, the earliest such.
    std::optional<VideoChapter> nextChapter() const;

    // Keeps only the chapters that start at or after 0 and before `duration` seconds.
    void validateChapters(double duration);
    // The video can play: its chapters are checked against its duration and the buttons shown.
    void ready(double duration);
    // Previous is enabled while the position is after the first chapter of the list, next while it
    // is before the last one.
    void updateButtons();
    // Both buttons enabled as their chapters exist, then a jump to the pressed one's chapter.
    void press(Direction direction);
    // A click on the picture: a jump to the click-skip chapter.
    void clickSkipHandler();

private:
    // A button while it lives; none once it is freed.
    class HeldButton
    {
    public:
        HeldButton() = default;
        explicit HeldButton(IChapterButton *button);
        IChapterButton *get() const { return _alive ? _button : nullptr; }

    private:
        IChapterButton *_button = nullptr;
        QPointer<QObject> _alive;
    };

    void keep(IChapterButton *button, const QRectF &geometry, bool invalid, Direction direction, HeldButton &slot);
    double position() const;

    VideoChapterList _chapters;
    bool _isInvalid = true;
    std::optional<VideoChapter> _clickSkip;
    ChapterPlayback *_player = nullptr;
    HeldButton _previousButton;
    HeldButton _nextButton;
    bool _previousButtonIsInvalid = true;
    bool _nextButtonIsInvalid = true;
    QRectF _previousGeometry;
    QRectF _nextGeometry;
    double _previousTimeOffset;
};

} // namespace iwb::media::videoPlayer::chapters
