#pragma once

#include <QByteArray>
#include <QString>

namespace platform::net {

// What one HTTP request came to. `error` is set when the request failed before or outside an
// HTTP answer (no connection, a timeout, a refused redirect); an HTTP error status alone leaves
// it empty, and `status` is 0 when no HTTP answer came.
struct HttpResponse
{
    int status = 0;
    QByteArray body;
    QString error;

    bool ok() const { return status >= 200 && status <= 299 && error.isEmpty(); }
};

} // namespace platform::net
