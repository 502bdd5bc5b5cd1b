#pragma once

#include "Main.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/runtime/FakeRuntime.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/Parameters/Sections/SectionTable.h"
#include "screens/Parameters/UnitContainerParams.h"
#include "screens/SectionContainer.h"
#include "screens/SectionLoader.h"
#include "screens/UnitContainer.h"
#include "system/Application/ApplicationFixture.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <algorithm>

// The navigation bar as the screens see it: it records what they ask of it.
class NaviBarSpy : public iwb::controls::navibar::NaviBarMigration
{
public:
    using NaviBarMigration::NaviBarMigration;
    void handleNaviBar() override { ++handleCalls; }
    void listenersActive(bool active, bool navigation = true, bool exerciseBtns = true, bool rest = true) override
    {
        Q_UNUSED(navigation);
        Q_UNUSED(exerciseBtns);
        Q_UNUSED(rest);
        listenerCalls.append(active);
    }
    // The last switch of the listeners; true when nothing switched them yet.
    bool listening() const { return listenerCalls.isEmpty() || listenerCalls.constLast(); }

    int handleCalls = 0;
    QList<bool> listenerCalls;
};

// A home container with the book menu of book 1 (with no buttons of its own) and a navigation
// bar that records its calls, over a program folder that each test fills with the section and
// unit folders it needs, from the same tables the screens read.
class SectionFixture : public ApplicationFixture
{
protected:
    using SectionRow = screens::Parameters::Sections::SectionRow;

    void SetUp() override
    {
        ApplicationFixture::SetUp();
        screens::Parameters::HomeContainerParams::Record homeTable;
        homeTable.booksNo = 1;
        homeTable.booksXY = {{512, 318}};
        _home = new screens::HomeContainer(homeTable);
        _home->stopTimer();
        stage().addChild(_home);
        Main::homeContainer = _home;
        _home->bookNo = 1;
        _bar = new NaviBarSpy(_home);
        stage().addChild(_bar);
        _home->naviBar = _bar;
        _book = new screens::BookContainer(_home, 1, false, screens::BookContainer::Table{});
        _home->bookContainer = _book;
        _home->addChild(_book);
        for (int step = 0; step < 40 && !_book->isReady(); ++step) {
            pumpEvents();
            advance(150);
        }
        _bar->handleCalls = 0;
        _bar->listenerCalls.clear();
        clearConsole();
    }

    QString programPath(const QString &relative) { return runtime().programFolder() + u'/' + relative; }

    void writePicture(const QString &relativePath, const QSize &size)
    {
        const QString path = programPath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(QColor(40, 140, 90));
        picture.save(path);
    }

    // An atlas of equal regions side by side.
    void writeAtlas(const QString &relativePathWithoutExtension, const QStringList &names, const QSize &size)
    {
        const QString base = programPath(relativePathWithoutExtension);
        QDir().mkpath(QFileInfo(base).absolutePath());
        QImage sheet(QSize(std::max<int>(1, static_cast<int>(names.size())) * size.width(), size.height()),
                     QImage::Format_ARGB32);
        sheet.fill(QColor(200, 90, 40));
        sheet.save(base + QStringLiteral(".png"));
        QString xml = QStringLiteral("<TextureAtlas imagePath=\"%1.png\">").arg(QFileInfo(base).fileName());
        for (int i = 0; i < names.size(); ++i)
            xml += QStringLiteral("<SubTexture name=\"%1\" x=\"%2\" y=\"0\" width=\"%3\" height=\"%4\"/>")
                       .arg(names.at(i)).arg(i * size.width()).arg(size.width()).arg(size.height());
        xml += QStringLiteral("</TextureAtlas>");
        QFile file(base + QStringLiteral(".xml"));
        file.open(QIODevice::WriteOnly);
        file.write(xml.toUtf8());
    }

    // The section's background and an atlas with every button its row names, less `leftOut`.
    void writeSection(int number, const QStringList &leftOut = {})
    {
        const auto row = screens::Parameters::Sections::SectionTable::row(number);
        ASSERT_TRUE(row.has_value());
        const QString folder = screens::SectionContainer::folderFor(1, number);
        writePicture(folder + QStringLiteral("/section_BG.png"), {1024, 582});
        QStringList names;
        for (const SectionRow::UnitButton &button : row->unitButtons)
            if (!leftOut.contains(SectionRow::buttonName(button.link)))
                names.append(SectionRow::buttonName(button.link));
        writeAtlas(folder + QStringLiteral("/section_atlas"), names, {60, 40});
    }

    // The unit picture, the part background and a picture per part of the unit's row.
    void writeUnit(const QString &unitType, int unitNo, const QStringList &leftOut = {})
    {
        const QString folder = screens::UnitContainer::folderFor(1, unitType, unitNo) + u'/';
        const auto record = screens::Parameters::UnitContainerParams::getParameters(unitType, unitNo);
        QStringList names{screens::UnitContainer::UnitPicture, screens::UnitContainer::PartBackground};
        const auto parts = std::max<qsizetype>(1, record.partButtonsXY.value_or(QList<QPointF>{}).size());
        for (int part = 1; part <= parts; ++part)
            names.append(screens::UnitContainer::partPicture(part));
        for (const QString &name : names)
            if (!leftOut.contains(name))
                writePicture(folder + name + QStringLiteral(".png"),
                             name.startsWith(screens::UnitContainer::PartPicturePrefix) ? QSize(200, 100)
                                                                                        : QSize(1024, 582));
        clearConsole();
    }

    // Opens the section through the loader, as the book menu does, and waits for its folder.
    screens::SectionContainer *openSection(int number, bool coverShown = false)
    {
        screens::SectionLoader loader(_home, number, coverShown);
        QPointer<screens::SectionContainer> section = loader.section();
        EXPECT_TRUE(waitUntil([section] { return !section || section->isBuilt(); }));
        return section;
    }

    // Waits until the unit's folder has loaded.
    static bool waitForUnit(const screens::UnitContainer *unit)
    {
        const QPointer<const screens::UnitContainer> guard(unit);
        return waitUntil([guard] { return guard && guard->isBuilt(); });
    }

    // Runs the deferred deletions; true when the object is gone.
    template <typename T>
    static bool deletedLater(const QPointer<T> &object)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return object.isNull();
    }

    screens::HomeContainer *_home = nullptr;
    screens::BookContainer *_book = nullptr;
    NaviBarSpy *_bar = nullptr;
};
