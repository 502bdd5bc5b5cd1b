#include "harness/SoundServerSetUp.h"

#include <QByteArray>
#include <QtGlobal>

namespace harness {

void useNoSoundServer()
{
    // Below a file, never a folder: no server can ever listen there.
    qputenv("PULSE_SERVER", QByteArrayLiteral("unix:/dev/null/no-sound-server"));
}

} // namespace harness
