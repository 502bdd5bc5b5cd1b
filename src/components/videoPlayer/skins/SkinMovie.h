#pragma once

#include <QByteArray>
#include <QString>

namespace components::videoPlayer::skins {

class SkinClip;

// Reads a skin movie file: the main clip with its children, each found later by its instance
// name. The file is XML:
//
//   <movie>
//     <clip name="play_mc" x="10" y="545">        a clip; its frames in order, numbered from 1
//       <frame src="play_1.png"/> ...            pictures beside the movie file
//     </clip>
//     <clip name="video_mc" width="1024" height="536"/>   an area without pictures
//     <text name="subs" x="0" y="440" width="1024" height="96"/>   a text field
//   </movie>
//
// Clips nest. A movie that is too large, nests too deep, is not well formed or names a picture
// that cannot be read gives no clip, and `error` says why.
class SkinMovie
{
public:
    static constexpr qsizetype MAX_BYTES = 256 * 1024;
    static constexpr int MAX_DEPTH = 8;
    static constexpr int MAX_CLIPS = 256;
    static constexpr int MAX_FRAMES = 16;
    // Places and sizes beyond this many points either way are cut to it.
    static constexpr double MAX_EXTENT = 4096;

    // The main clip, owned by the caller, or none. Pictures are read from `folder`.
    static SkinClip *fromBytes(const QByteArray &bytes, const QString &folder, QString *error = nullptr);
    // The same for a file; its pictures lie beside it.
    static SkinClip *fromFile(const QString &path, QString *error = nullptr);
};

} // namespace components::videoPlayer::skins
