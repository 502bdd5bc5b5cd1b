#pragma once

#include <QString>

namespace toolbar::savesystem::utils {

// The identifiers that tie a live object on the whiteboard to its notes records: 36 characters,
// unique among all notes (random UUIDs without braces).
class UniqueIdentifier
{
public:
    static constexpr int LENGTH = 36;

    static QString create();
};

} // namespace toolbar::savesystem::utils
