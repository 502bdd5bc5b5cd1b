/*
 * Forwards calls to a clip held by a guarded pointer, so a skin or button can outlive its movie.
 */
#include "components/videoPlayer/skins/SkinClipSource.h"

namespace components::videoPlayer::skins {

// A null source is accepted; the name then ends after "source:". The name is fixed here and does
// not follow later renaming of the clip.
SkinClipSource::SkinClipSource(SkinClip *source, const QString &className)
    : _source(source),
      _sourceName(className + QStringLiteral(", source:") + (source ? source->name() : QString()))
{
    if (_source)
        _source->gotoAndStop(_source->currentFrame());
}

void SkinClipSource::setCurrentFrame(int frame)
{
    if (_source)
        _source->gotoAndStop(frame);
}

void SkinClipSource::setVisible(bool visible)
{
    if (_source)
        _source->setVisible(visible);
}

platform::display::DisplayObject *SkinClipSource::childByName(const QString &name) const
{
    return _source ? _source->childByName(name) : nullptr;
}

} // namespace components::videoPlayer::skins
