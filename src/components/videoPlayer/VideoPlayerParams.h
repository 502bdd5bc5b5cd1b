#pragma once

#include "components/videoPlayer/SkinParams.h"
#include "components/videoPlayer/subtitles/SubtitleFormat.h"

#include <QDomDocument>
#include <QRectF>
#include <QString>

#include <optional>

namespace components::videoPlayer {

// The description of one video, read once from its XML: where the file lies, where and how large
// it is shown, how it starts, its skin and its caption style. Two forms are read: `data` (the
// pages' "video.xml") and `videos` (the intro). A document of neither form keeps every initial
// value, so it names no video.
class VideoPlayerParams
{
public:
    // The extension of a skin movie file, for skin paths built from a skin name.
    static inline const QString SKIN_EXTENSION = QStringLiteral("xml");
    static inline const QString SKIN_FOLDER = QStringLiteral("assets/videoPlayer/skins/");

    // How much of a description file is read, and how deep its elements may nest.
    static constexpr qsizetype MAX_DESCRIPTION_BYTES = 64 * 1024;
    static constexpr int MAX_DESCRIPTION_DEPTH = 16;

    // `source` names the description's file in console lines.
    explicit VideoPlayerParams(QDomDocument xml, QString source = {});

    // The bytes of a description file as a document; nothing when they are too many, nest too
    // deep or are not well-formed XML, with one console line that names `source`.
    static std::optional<QDomDocument> readDescription(const QByteArray &bytes, const QString &source);

    const QDomDocument &xml() const { return _xml; }
    const QString &videoURL() const { return _videoURL; }
    quint32 bgColor() const { return _bgColor; }
    bool autoPlay() const { return _autoPlay; }
    bool autoRewind() const { return _autoRewind; }
    bool isIntro() const { return _isIntro; }
    bool disableStageVideo() const { return _disableStageVideo; }
    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    const std::optional<SkinParams> &skin() const { return _skin; }
    // The caption style; the default style when the description gives none.
    const subtitles::SubtitleFormat &subtitles() const { return _subtitles; }
    // A new rectangle each time: changing it leaves the description as it is.
    QRectF viewportRectangle() const;

    void setSize(double width, double height);
    // A platform that forbids stage video forbids it for this video; one that allows it leaves
    // the description's own value.
    void overrideDisableStageVideoSetting(bool disable);

private:
    void loaderTypeXML(const QDomElement &root);
    void flvPlayerXML(const QDomElement &root);
    void readCommonFlags(const QDomElement &video);
    void readArea(const QDomElement &video, const QString &x, const QString &y, const QString &width,
                  const QString &height);
    // The number of `attribute`, held to what the stage can show; not a number when absent.
    double boundedNumber(const QDomElement &video, const QString &attribute, double highest, double fallback) const;
    void reportFault(const QString &what, const QString &problem) const;

    QDomDocument _xml;
    QString _source;
    QString _videoURL;
    quint32 _bgColor = 0xFFFFFF;
    bool _autoPlay = true;
    bool _autoRewind = true;
    bool _isIntro = true;
    bool _disableStageVideo = true;
    double _x;
    double _y;
    double _width;
    double _height;
    std::optional<SkinParams> _skin;
    subtitles::SubtitleFormat _subtitles;
};

} // namespace components::videoPlayer
