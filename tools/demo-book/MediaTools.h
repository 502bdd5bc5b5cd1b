#pragma once

#include <QString>

namespace demobook {

// The programs that make sounds and videos. Tests replace them to see how a missing or failing
// program is reported.
struct MediaTools
{
    QString speech = QStringLiteral("espeak-ng");
    QString synthesiser = QStringLiteral("sox");
    QString encoder = QStringLiteral("ffmpeg");
};

} // namespace demobook
