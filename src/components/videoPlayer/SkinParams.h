#pragma once

#include <QString>

namespace components::videoPlayer {

// The skin of a video: which skin movie draws its controls, in which colour, and whether it has
// an exit button.
class SkinParams
{
public:
    SkinParams(QString name, QString url, quint32 color = 0xFFFFFF, bool removeExit = false,
               QString domain = QStringLiteral("child"), bool autoPlay = false);

    const QString &name() const { return _name; }
    const QString &url() const { return _url; }
    quint32 color() const { return _color; }
    bool removeExit() const { return _removeExit; }
    const QString &domain() const { return _domain; }
    bool autoPlay() const { return _autoPlay; }

    bool operator==(const SkinParams &other) const = default;

private:
    QString _name;
    QString _url;
    quint32 _color;
    bool _removeExit;
    QString _domain;
    bool _autoPlay;
};

} // namespace components::videoPlayer
