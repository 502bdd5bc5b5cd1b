/*
 * Finds the program, runs it to its end while the caller waits, and checks in turn for a failed
 * start, a time-out, a crash and a bad exit code. Output is read only after the end and serves
 * just the error messages.
 */
#include "ExternalTool.h"

#include "DemoBookError.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace demobook {

namespace {

QString lastLines(const QByteArray &output, int count)
{
    // Trimmed first, so a final newline does not count as a line. Of 50 lines with a count of 20,
    // mid(30) keeps the last 20.
    QStringList lines = QString::fromLocal8Bit(output).trimmed().split(u'\n');
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines.join(u'\n');
}

} // namespace

ExternalTool::ExternalTool(const QString &program)
    : _program(program)
{
}

QString ExternalTool::resolvedProgram() const
{
    // A bare name is looked up on the PATH; an empty result means not found in both cases.
    if (QFileInfo(_program).isAbsolute())
        return QFileInfo(_program).isExecutable() ? _program : QString();
    return QStandardPaths::findExecutable(_program);
}

void ExternalTool::run(const QStringList &arguments, std::chrono::milliseconds timeLimit) const
{
    const QString program = resolvedProgram();
    if (program.isEmpty())
        throw DemoBookError(QStringLiteral("the program \"%1\" was not found; the demo book needs it "
                                           "to make media (scripts/install-deps installs it)")
                                .arg(_program));

    // For messages only; the program receives the arguments as a list, so spaces need no quoting.
    const QString commandLine = _program + u' ' + arguments.join(u' ');
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads its input meets the end of file instead of waiting for a user.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw DemoBookError(QStringLiteral("cannot start \"%1\": %2").arg(_program, process.errorString()));
    if (!process.waitForFinished(int(timeLimit.count()))) {
        process.kill();
        process.waitForFinished();
        throw DemoBookError(QStringLiteral("\"%1\" did not finish within %2 s")
                                .arg(commandLine)
                                .arg(timeLimit.count() / 1000));
    }
    const QByteArray output = process.readAll();
    // Tested before the exit code, which is meaningful only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit)
        throw DemoBookError(QStringLiteral("\"%1\" crashed:\n%2").arg(commandLine, lastLines(output, 20)));
    if (process.exitCode() != 0)
        throw DemoBookError(QStringLiteral("\"%1\" failed with exit code %2:\n%3")
                                .arg(commandLine)
                                .arg(process.exitCode())
                                .arg(lastLines(output, 20)));
}

} // namespace demobook
