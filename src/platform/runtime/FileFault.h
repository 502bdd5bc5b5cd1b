#pragma once

#include <QString>

namespace platform::runtime {

// Why a file that a reader asked for gave no bytes, in words for a console line: "is missing",
// "is a folder, not a file", "cannot be read (no permission)". Reads of outside files see all
// three as nothing to read; the console line should still tell them apart.
QString whyNotRead(const QString &path);

} // namespace platform::runtime
