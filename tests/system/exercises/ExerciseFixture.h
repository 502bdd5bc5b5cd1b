#pragma once

#include "Main.h"
#include "controls/OnTopSprite.h"
#include "exercises/ExerciseBase.h"
#include "system/controls/naviBar/NaviBarFixture.h"

#include "platform/runtime/FakeRuntime.h"

#include <QDir>
#include <QFile>
#include <QImage>

// The navigation bar over fake screen levels, the root overlay in place and the navigation
// position at object `objNo` of part 2 of unit 3; object folders are written by hand per test.
class ExerciseFixture : public NaviBarFixture
{
protected:
    void SetUp() override
    {
        NaviBarFixture::SetUp();
        goTo(6);
        home().naviBar = &bar();
        home().partNo = 2;
        home().objNo = 1;
        auto *overlay = new controls::OnTopSprite();
        stage().addChild(overlay);
        Main::onTopSprite = overlay;
    }

    QString objectFolder(int objNo) const
    {
        return QStringLiteral("assets/books/book1/unit/3/part2/obj%1/").arg(objNo);
    }

    QString programPath(const QString &relative) { return runtime().programFolder() + QLatin1Char('/') + relative; }

    void writePicture(const QString &relative, QSize size = QSize(40, 30))
    {
        const QString path = programPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path));
    }

    void writeSound(const QString &relative)
    {
        const QString path = programPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(QStringLiteral(EBOOK_FIXTURES_DIR "/audio/tone-16bit.wav"), path));
    }

    void writeFile(const QString &relative, const QByteArray &content)
    {
        const QString path = programPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Every extra an object folder can hold: text panel, grammar, video, main audio, tapescript.
    void writeRichFolder(int objNo)
    {
        const QString folder = objectFolder(objNo);
        writePicture(folder + QStringLiteral("showText.png"));
        writePicture(folder + QStringLiteral("grammar.png"));
        writePicture(folder + QStringLiteral("tapescript.png"));
        writeFile(folder + QStringLiteral("video.xml"), videoDescription(objNo));
        writeSound(folder + QStringLiteral("obj%1.wav").arg(objNo));
    }

    static QByteArray videoDescription(int objNo)
    {
        return QStringLiteral("<videos><video videoX=\"0\">../assets/clip%1.mp4</video></videos>").arg(objNo).toUtf8();
    }

    // A page object on the stage that the bar sees, holding the exercises in order.
    UnitTypes::UnitTypeBase *pageWith(const QList<exercises::ExerciseBase *> &list)
    {
        auto *page = new UnitTypes::UnitTypeBase();
        for (exercises::ExerciseBase *exercise : list)
            page->addChild(exercise);
        page->initUnitTypeBase(false, false);
        stage().addChild(page);
        screens().page = page;
        return page;
    }

    bool presented(const exercises::ExerciseBase *exercise)
    {
        return waitUntil([exercise] { return exercise->isPresented(); });
    }

    QString stateOf(const controls::naviBar::NaviBarButton *button) const
    {
        return button ? button->state() : QStringLiteral("none");
    }
};

// A checkable exercise whose counters a test sets; it builds nothing of its own.
class CountedExercise : public exercises::ExerciseBase
{
public:
    CountedExercise(int total, int score, bool free = false) : ExerciseBase(staticMetaObject), _free(free)
    {
        _isCheckable = true;
        _totalNum = total;
        _score = score;
        loadAssets();
    }
    bool isFree() const override { return _free; }
    void setScore(int score) { _score = score; }
    void setCheckable(bool checkable) { _isCheckable = checkable; }

protected:
    void addToStage() override
    {
        setParameters(assets());
        presentExercise();
    }

private:
    bool _free;
};
