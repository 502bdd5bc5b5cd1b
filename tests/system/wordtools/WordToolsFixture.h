#pragma once

#include "Application.h"
#include "harness/AppTest.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/display/DisplayObject.h"

#include <QString>

namespace wordtools::testing {

// The word tools on the demo book's media, with the fake clock and the fake sound.
class WordToolsFixture : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        useProgramFolder(QStringLiteral(EBOOK_PROGRAM_DIR));
    }

    void useProgramFolder(const QString &folder)
    {
        runtime().setProgramFolder(folder);
        Application::setApplicationDirectory(folder);
    }

    void tapOn(const platform::display::DisplayObject *object)
    {
        ASSERT_NE(object, nullptr);
        const QPointF centre = object->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // The plays asked of the fake sound whose file ends so.
    int playsOf(const QString &pathEnd)
    {
        int count = 0;
        for (const auto &play : audio().plays())
            if (play.filePath.endsWith(pathEnd) || play.name == pathEnd)
                ++count;
        return count;
    }
};

} // namespace wordtools::testing
