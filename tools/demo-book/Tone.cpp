/*
 * Builds a tone's texts: 0.35 seconds of sine from 523 to 1046 Hz gives the recipe "sine
 * 523-1046Hz 0.35s".
 */
#include "Tone.h"

namespace demobook {

QString Tone::waveName() const
{
    switch (wave) {
    case Wave::Square:
        return QStringLiteral("square");
    case Wave::Triangle:
        return QStringLiteral("triangle");
    case Wave::Sine:
        break;
    }
    return QStringLiteral("sine");
}

QString Tone::recipe() const
{
    return QStringLiteral("%1 %2-%3Hz %4s").arg(waveName()).arg(startHertz).arg(endHertz).arg(seconds);
}

} // namespace demobook
