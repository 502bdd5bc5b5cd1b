#pragma once

namespace harness {

// Every test program runs with one known sound set-up, whatever audio packages the machine has:
// no sound server. The sound client is pointed at a socket that cannot exist, so it fails at once
// instead of starting a server of its own (which a machine with the PulseAudio package installed
// would do, and which the leak checker's tracer does not survive at exit). Sounds then play with
// no device, as on a machine without a sound card. Call before the application object is made.
void useNoSoundServer();

} // namespace harness
