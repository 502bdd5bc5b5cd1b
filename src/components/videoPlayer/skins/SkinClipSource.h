#pragma once

#include "components/videoPlayer/skins/SkinClip.h"

#include <QPointer>
#include <QString>

namespace components::videoPlayer::skins {

// A clip of a skin movie as skins and skin buttons hold it: its timeline stopped from the start,
// and a name for console lines. The clip may go with its movie; then every call does nothing.
class SkinClipSource
{
public:
    explicit SkinClipSource(SkinClip *source, const QString &className);
    virtual ~SkinClipSource() = default;

    SkinClip *source() const { return _source.data(); }
    const QString &sourceName() const { return _sourceName; }

    int totalFrames() const { return _source ? _source->totalFrames() : 0; }
    int currentFrame() const { return _source ? _source->currentFrame() : 0; }
    void setCurrentFrame(int frame);
    bool visible() const { return _source && _source->isVisible(); }
    void setVisible(bool visible);
    platform::display::DisplayObject *childByName(const QString &name) const;

private:
    QPointer<SkinClip> _source;
    QString _sourceName;
};

} // namespace components::videoPlayer::skins
