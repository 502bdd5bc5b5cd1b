/*
 * Chooses which job create gives: the one a process-wide factory makes, or PrinterJob's dialog job
 * while that factory is empty.
 */
#include "platform/print/PrintJob.h"

#include "platform/print/PrinterJob.h"
#include "platform/runtime/StaticResets.h"

namespace platform::print {

namespace {

PrintJob::Factory &factory()
{
    // Built on first use, whatever order static objects start in.
    static PrintJob::Factory made;
    return made;
}

const runtime::StaticReset registeredReset(QStringLiteral("PrintJob"), [] { factory() = {}; });

} // namespace

std::unique_ptr<PrintJob> PrintJob::create()
{
    if (factory())
        return factory()();
    return PrinterJob::withDialog();
}

void PrintJob::setFactory(Factory made)
{
    factory() = std::move(made);
}

} // namespace platform::print
