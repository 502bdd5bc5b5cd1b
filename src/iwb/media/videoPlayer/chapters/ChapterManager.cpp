/*
 * Turns the chapters of a video description into seeks of the player. The constructor reads the
 * chapters, the previous offset and the button rectangles; `ready` later drops the chapters that
 * don't fit the video's duration and shows the buttons. No current chapter is stored: targets are
 * worked out afresh from the player's position and the chapter times whenever they are asked for.
 * An invalid manager holds neither player nor buttons, so calls on it change nothing.
 */
#include "iwb/media/videoPlayer/chapters/ChapterManager.h"

#include "components/videoPlayer/Tools/XMLTools.h"
#include "iwb/media/videoPlayer/chapters/ChapterPlayback.h"
#include "iwb/media/videoPlayer/chapters/IChapterButton.h"

#include <QDomElement>

#include <cmath>

namespace iwb::media::videoPlayer::chapters {

namespace {

using components::videoPlayer::Tools::XMLTools;

// A missing attribute gives NAN, which callers detect with `std::isfinite`; 0 could not serve,
// since it is a valid coordinate.
double numberAttribute(const QDomElement &element, const char *name)
{
    const QString attribute = QString::fromLatin1(name);
    return element.hasAttribute(attribute) ? XMLTools::leadingNumber(element.attribute(attribute)) : NAN;
}

// The button's rectangle, or nothing when one of its four numbers is missing.
std::optional<QRectF> geometry(const QDomElement &chapters, const char *prefix)
{
    // The prefix "prev" reads the attributes prevX, prevY, prevW and prevH.
    const QByteArray p(prefix);
    const double x = numberAttribute(chapters, (p + "X").constData());
    const double y = numberAttribute(chapters, (p + "Y").constData());
    const double width = numberAttribute(chapters, (p + "W").constData());
    const double height = numberAttribute(chapters, (p + "H").constData());
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    return QRectF(x, y, width, height);
}

} // namespace

ChapterManager::ChapterManager(const QDomDocument &xml, ChapterPlayback *player, IChapterButton *previousButton,
                               IChapterButton *nextButton, double previousTimeOffset)
    : _previousTimeOffset(previousTimeOffset)
{
    const std::optional<VideoChapterList> chapters = VideoChapter::vectorFromXML(xml);
    // Returning here leaves `_isInvalid` true and `_player` null, the two things the other methods
    // test before acting.
    if (!chapters || chapters->isEmpty())
        return;
    _isInvalid = false;
    _chapters = *chapters;
    // Each match overwrites the one before, so with several click-skip chapters the last in
    // document order is the target.
    for (const VideoChapter &chapter : _chapters)
        if (chapter.clickSkip())
            _clickSkip = chapter;
    _player = player;

    // Offset and rectangles come from the first `chapters` element only, while the chapter list
    // gathers those of every such element.
    const QDomElement element = xml.documentElement().firstChildElement(QStringLiteral("chapters"));
    const double offset = numberAttribute(element, "previousTimeOffset");
    if (std::isfinite(offset))
        _previousTimeOffset = offset;

    // The rectangle and its flag must be stored before the button is set, because
    // `setPreviousButton` passes both on to `keep`.
    const std::optional<QRectF> previous = geometry(element, "prev");
    _previousButtonIsInvalid = !previous;
    _previousGeometry = previous.value_or(QRectF());
    if (previousButton)
        setPreviousButton(previousButton);
    const std::optional<QRectF> next = geometry(element, "next");
    _nextButtonIsInvalid = !next;
    _nextGeometry = next.value_or(QRectF());
    if (nextButton)
        setNextButton(nextButton);
}

void ChapterManager::setPreviousButton(IChapterButton *button)
{
    keep(button, _previousGeometry, _previousButtonIsInvalid, Direction::Previous, _previousButton);
}

void ChapterManager::setNextButton(IChapterButton *button)
{
    keep(button, _nextGeometry, _nextButtonIsInvalid, Direction::Next, _nextButton);
}

// The QPointer becomes null when the button's object is destroyed, and `get` then stops handing
// out the raw pointer. `button` is dereferenced here, so it must not be null; `keep` checks that
// first.
ChapterManager::HeldButton::HeldButton(IChapterButton *button) : _button(button), _alive(button->object())
{
}

void ChapterManager::keep(IChapterButton *button, const QRectF &geometry, bool invalid, Direction direction,
                          HeldButton &slot)
{
    if (_isInvalid || invalid || !button)
        return;
    slot = HeldButton(button);
    button->setX(geometry.x());
    button->setY(geometry.y());
    button->setWidth(geometry.width());
    button->setHeight(geometry.height());
    button->setClickListener([this, direction] { press(direction); });
}

double ChapterManager::position() const
{
    return _player ? _player->playheadTime() : 0;
}

// The offset lets a press shortly after a chapter's start go to the one before. With chapters at
// 0, 10 and 20 and an offset of 1.2, position 10.5 gives -9.3, 0.7 and 10.7, so chapter 0 is
// found; at 12 chapter 10 gives -0.8 and wins.
std::optional<VideoChapter> ChapterManager::previousChapter() const
{
    const double now = position();
    std::optional<VideoChapter> found;
    double best = 0;
    for (const VideoChapter &chapter : _chapters) {
        const double distance = chapter.time().toSecs() - now + _previousTimeOffset;
        if (distance < 0 && (!found || distance > best)) {
            found = chapter;
            best = distance;
        }
    }
    return found;
}

std::optional<VideoChapter> ChapterManager::nextChapter() const
{
    const double now = position();
    std::optional<VideoChapter> found;
    double best = 0;
    for (const VideoChapter &chapter : _chapters) {
        const double distance = chapter.time().toSecs() - now;
        // Keeps the smallest positive distance, so the list needn't be sorted; of chapters with
        // equal times the first one stays.
        if (distance > 0 && (!found || distance < best)) {
            found = chapter;
            best = distance;
        }
    }
    return found;
}

void ChapterManager::validateChapters(double duration)
{
    _chapters.removeIf([duration](const VideoChapter &chapter) { return !chapter.validate(duration); });
}

void ChapterManager::ready(double duration)
{
    if (_isInvalid)
        return;
    validateChapters(duration);
    for (IChapterButton *button : {_previousButton.get(), _nextButton.get()})
        if (button)
            button->setVisible(true);
}

void ChapterManager::updateButtons()
{
    // `first` and `last` below need a list that isn't empty, and `ready` may have removed every
    // chapter.
    if (_isInvalid || _chapters.isEmpty())
        return;
    const double now = position();
    if (IChapterButton *previous = _previousButton.get())
        previous->setEnabled(now > _chapters.first().time().toSecs());
    if (IChapterButton *next = _nextButton.get())
        next->setEnabled(now < _chapters.last().time().toSecs());
}

void ChapterManager::press(Direction direction)
{
    if (_isInvalid)
        return;
    // Both targets are taken before the seek, so the enabled looks and the jump rest on the same
    // position, the one at the moment of the press.
    const std::optional<VideoChapter> previous = previousChapter();
    const std::optional<VideoChapter> next = nextChapter();
    if (IChapterButton *button = _previousButton.get())
        button->setEnabled(previous.has_value());
    if (IChapterButton *button = _nextButton.get())
        button->setEnabled(next.has_value());
    const std::optional<VideoChapter> &target = direction == Direction::Previous ? previous : next;
    if (target && _player)
        _player->seekSeconds(target->time().toSecs());
}

void ChapterManager::clickSkipHandler()
{
    // No validity test is needed: an invalid manager has neither a click-skip chapter nor a
    // player.
    if (_clickSkip && _player)
        _player->seekSeconds(_clickSkip->time().toSecs());
}

} // namespace iwb::media::videoPlayer::chapters
