#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace demobook {

// One command-line program that makes media. Runs it with an argument list (no shell) and turns
// a missing program, a crash, a time-out or a non-zero exit into a DemoBookError that says what
// was run and what the program printed.
class ExternalTool
{
public:
    explicit ExternalTool(const QString &program);

    void run(const QStringList &arguments,
             std::chrono::milliseconds timeLimit = std::chrono::minutes(5)) const;

private:
    QString resolvedProgram() const;

    QString _program;
};

} // namespace demobook
