#pragma once

#include <QSize>
#include <QString>

namespace demobook {

// A placeholder video: its name on a coloured background, a running clock and a soft tone.
struct VideoClip
{
    double seconds = 3;
    QSize size = QSize(640, 480);

    QString recipe() const;
};

} // namespace demobook
