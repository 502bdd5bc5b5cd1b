/*
 * Keeps the settings of a video's skin, moving the strings into place; equality then compares all
 * six values.
 */
#include "components/videoPlayer/SkinParams.h"

namespace components::videoPlayer {

SkinParams::SkinParams(QString name, QString url, quint32 color, bool removeExit, QString domain, bool autoPlay)
    : _name(std::move(name)), _url(std::move(url)), _color(color), _removeExit(removeExit), _domain(std::move(domain)),
      _autoPlay(autoPlay)
{
}

} // namespace components::videoPlayer
