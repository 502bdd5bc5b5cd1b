/*
 * Keeps the message as UTF-8 in std::runtime_error, so what() carries it too.
 */
#include "DemoBookError.h"

namespace demobook {

DemoBookError::DemoBookError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString DemoBookError::message() const
{
    return QString::fromStdString(what());
}

} // namespace demobook
