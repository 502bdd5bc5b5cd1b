#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>

// What every fuzz target shares: one application object for the whole run, console lines kept
// in memory instead of printed (a run tries millions of inputs), and the event loop turned until
// a reader's answer has come.
namespace fuzz {

// What a target's reader needs of the application: the core event loop, or the GUI one (fonts,
// text layout) on the offscreen platform.
enum class ApplicationKind { Core, Gui };

// Starts the application once; call from LLVMFuzzerInitialize.
void startApplication(ApplicationKind kind = ApplicationKind::Core);

// The fuzzer's bytes as they are, not copied and with no terminating zero after them, so that a
// read one past the end lands outside the fuzzer's buffer, where AddressSanitizer sees it.
QByteArray bytesOf(const std::uint8_t *data, std::size_t size);

// Runs posted calls and finished background work until `done` holds; gives up after a bound
// far past the fuzzer's own time limit, so a lost answer shows as a timeout, not a hang.
void turnEventLoopUntil(const std::function<bool()> &done);

// Deletes what was handed to deleteLater and drops the console lines of one input; returns the
// number of characters those lines held, so that a target uses what its reader printed.
qsizetype endInput();

// Hands a value computed from a reader's result to the outside, so the work that made it stays.
void keep(qsizetype value);

} // namespace fuzz
