#pragma once

#include <QString>

#include <optional>

namespace Utilities {

// A unit key such as "unit12" taken apart: its letters ("unit") and its digits (12), if any.
struct UnitTypeAndNumber
{
    QString type;
    std::optional<int> number;

    bool operator==(const UnitTypeAndNumber &other) const = default;
};

} // namespace Utilities
