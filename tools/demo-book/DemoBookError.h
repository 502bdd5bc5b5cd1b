#pragma once

#include <QString>

#include <stdexcept>

namespace demobook {

// Why the demo book could not be written; the tool prints it and exits non-zero.
class DemoBookError : public std::runtime_error
{
public:
    explicit DemoBookError(const QString &message);

    QString message() const;
};

} // namespace demobook
