#pragma once

#include <QString>

#include <optional>

namespace platform::audio {

// What a header reader found out about a sound's data: its length, or why it has none.
struct LengthReading
{
    std::optional<double> lengthMs;
    QString failure;

    static LengthReading length(double ms) { return {ms, {}}; }
    static LengthReading failed(const QString &why) { return {std::nullopt, why}; }
};

} // namespace platform::audio
