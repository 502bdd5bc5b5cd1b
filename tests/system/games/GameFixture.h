#pragma once

#include "system/exercises/ExerciseFixture.h"

#include "Utilities/Tools.h"
#include "demo-book/AtlasRegion.h"
#include "demo-book/DemoBookWriter.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/display/DisplayObject.h"

#include <QStringList>

// The exercise fixture with what the games' tests share: atlases written into the object
// folder, taps on the middle of an object, the reward requests counted, sounds of set lengths.
class GameFixture : public ExerciseFixture
{
protected:
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++bravoRequests; });
    }

    QString folder() const { return objectFolder(1); }

    void writeAtlas(const QString &name, const QList<demobook::AtlasRegion> &regions)
    {
        demobook::DemoBookWriter writer(runtime().programFolder());
        writer.writeAtlas(folder() + name, regions);
    }

    void writeSounds(const QStringList &names)
    {
        for (const QString &name : names)
            writeSound(folder() + name + QStringLiteral(".wav"));
    }

    // Every sound of the name plays this long on the fake backend.
    void soundLasts(const QString &name, double ms) { audio().setLengthMs(name, ms); }

    static QPointF centreOf(const platform::display::DisplayObject *object)
    {
        return object->bounds(nullptr).center();
    }

    void tapOn(const platform::display::DisplayObject *object)
    {
        const QPointF point = centreOf(object);
        tap(point.x(), point.y());
    }

    int playCount(const QString &name)
    {
        return static_cast<int>(audio().playedNames().count(name));
    }

    int bravoRequests = 0;
};
