/*
 * Puts a home container and then an overlay sprite on the stage, registers both in Main's static
 * pointers, and builds a top bar from generated pictures on request. Loading takes time, so
 * makeBar writes the pictures first, adds the bar and only then waits for it to be built. goTo
 * merely stores a position in the home container; a test must call handleTopBar afterwards for the
 * bar to take it up.
 */
#pragma once

#include "Main.h"
#include "controls/OnTopSprite.h"
#include "controls/TopBar.h"
#include "platform/runtime/FakeRuntime.h"
#include "screens/HomeContainer.h"
#include "system/Application/ApplicationFixture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSize>

#include <utility>

// A top bar on the stage, built from pictures of known sizes in the program folder, with the
// root display's home container and overlay layer in place.
class TopBarFixture : public ApplicationFixture
{
protected:
    static constexpr QSize ExitPictureSize{40, 40};

    void SetUp() override
    {
        ApplicationFixture::SetUp();
        _home = new screens::HomeContainer();
        stage().addChild(_home);
        Main::homeContainer = _home;
        _onTop = new controls::OnTopSprite();
        stage().addChild(_onTop);
        Main::onTopSprite = _onTop;
    }

    void writeTopBarPictures()
    {
        const QString folder = runtime().programFolder() + QStringLiteral("/assets/topBar");
        QDir().mkpath(folder);
        // Expected positions rest on these sizes: a 40 high exit picture centred on the 70 high
        // background starts at (70 - 40) / 2 = 15.
        const std::pair<const char *, QSize> pictures[] = {
            {"topBar_BG", QSize(1024, 70)},     {"logo", QSize(180, 56)},
            {"URL", QSize(200, 44)},            {"minimize_btn_enabled", QSize(40, 40)},
            {"tooltip", QSize(120, 40)},        {"exit_btn_enabled", ExitPictureSize},
        };
        for (const auto &[name, size] : pictures) {
            QImage picture(size, QImage::Format_ARGB32);
            picture.fill(QColor(30, 120, 200));
            picture.save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
        }
    }

    // Adds a bar to the stage and waits until its folder has loaded.
    controls::TopBar &makeBar(bool withPictures = true)
    {
        if (withPictures)
            writeTopBarPictures();
        auto *bar = new controls::TopBar();
        stage().addChild(bar);
        Main::topBar = bar;
        // An ASSERT would need a void function, so a timeout is recorded as a failure and the
        // unbuilt bar is still returned.
        EXPECT_TRUE(waitUntil([bar] { return bar->isBuilt(); }));
        return *bar;
    }

    screens::HomeContainer &home() { return *_home; }
    controls::OnTopSprite &onTop() { return *_onTop; }

    void goTo(int state, const QString &unitType = {}, int unitNo = 0, int objNo = 0)
    {
        _home->state = static_cast<screens::ScreenState>(state);
        _home->unitType = unitType;
        _home->unitNo = unitNo;
        _home->objNo = objNo;
    }

private:
    screens::HomeContainer *_home = nullptr;
    controls::OnTopSprite *_onTop = nullptr;
};
