#pragma once

#include <QByteArray>

#include <optional>

namespace toolbar::savesystem::utils {

// zlib's own stream format (a two-byte header and an Adler-32 check), which the notes files use;
// Qt's qCompress adds a length prefix of its own and so cannot read or write them.
class ZlibStream
{
public:
    static QByteArray compress(const QByteArray &bytes);
    // None unless the bytes are one whole, intact stream (bytes after its end are ignored).
    static std::optional<QByteArray> uncompress(const QByteArray &bytes);
};

} // namespace toolbar::savesystem::utils
