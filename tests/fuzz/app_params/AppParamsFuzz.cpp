#include "FuzzApplication.h"

#include "Utilities/AppParams.h"
#include "platform/runtime/FakeRuntime.h"

#include <QDir>

#include <cstdlib>
#include <memory>

using platform::runtime::Runtime;

// Any bytes in the program folder's params.xml: read, echoed to the console, its values taken.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    // Files are real, under a fresh temporary program folder.
    Runtime::setInstance(std::make_unique<platform::runtime::FakeRuntime>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Runtime &runtime = Runtime::instance();
    if (!runtime.writeFile(QDir(runtime.programFolder()).filePath(QStringLiteral("params.xml")),
                           fuzz::bytesOf(data, size)))
        std::abort();

    bool completed = false;
    Utilities::AppParams params(QStringLiteral("params.xml"), [&completed] { completed = true; },
                                /*dumpCapabilities=*/false);
    fuzz::turnEventLoopUntil([&completed] { return completed; });
    if (!completed)
        std::abort();

    qsizetype used = params.stageColor() + params.showStats() + params.help();
    for (const auto &setting : params.videoPlayerSettings())
        used += setting.toString().size();
    fuzz::keep(used + fuzz::endInput());
    return 0;
}
