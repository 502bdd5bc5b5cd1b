#pragma once

#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVariantList>
#include <QVariantMap>

namespace components::videoPlayer::stageVideo {

// The metadata of a video stream as one record: every key's name in the order walked, and the
// values of the keys a video player knows, each in its own type. A key it does not know is
// named on the console and only listed.
class MetaDataObject
{
public:
    MetaDataObject(const QVariantMap &metadata, QString url);

    const QVariantMap &metadata() const { return _metadata; }
    const QString &url() const { return _url; }
    const QStringList &values() const { return _values; }

    qint32 width() const { return _width; }
    qint32 height() const { return _height; }
    qint32 moovposition() const { return _moovposition; }
    const QVariantList &seekpoints() const { return _seekpoints; }
    const QVariantList &trackHeaderBoxMatrix() const { return _trackHeaderBoxMatrix; }
    qint32 aacaot() const { return _aacaot; }
    const QVariantList &trackinfo() const { return _trackinfo; }
    qint32 avclevel() const { return _avclevel; }
    qint32 avcprofile() const { return _avcprofile; }
    const QString &videocodecid() const { return _videocodecid; }
    qint32 videoframerate() const { return _videoframerate; }
    const QTransform &movieHeaderBoxMatrix() const { return _movieHeaderBoxMatrix; }
    qint32 audiosamplerate() const { return _audiosamplerate; }
    const QString &audiocodecid() const { return _audiocodecid; }
    qint32 audiochannels() const { return _audiochannels; }
    double duration() const { return _duration; }

private:
    bool store(const QString &key, const QVariant &value);

    QVariantMap _metadata;
    QString _url;
    QStringList _values;
    qint32 _width = 0;
    qint32 _height = 0;
    qint32 _moovposition = 0;
    QVariantList _seekpoints;
    QVariantList _trackHeaderBoxMatrix;
    qint32 _aacaot = 0;
    QVariantList _trackinfo;
    qint32 _avclevel = 0;
    qint32 _avcprofile = 0;
    QString _videocodecid;
    qint32 _videoframerate = 0;
    QTransform _movieHeaderBoxMatrix;
    qint32 _audiosamplerate = 0;
    QString _audiocodecid;
    qint32 _audiochannels = 0;
    double _duration = 0;
};

} // namespace components::videoPlayer::stageVideo
