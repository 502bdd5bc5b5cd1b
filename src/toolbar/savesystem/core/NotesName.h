#pragma once

#include <QString>

namespace toolbar::savesystem::core {

// A notes name becomes the name of one folder inside the save folder, so only names that every
// file system keeps as they are may pass: no path separators, no "." or "..", none of the
// characters or device names that some systems refuse or change.
class NotesName
{
public:
    static bool isAcceptable(const QString &name);
};

} // namespace toolbar::savesystem::core
