#pragma once

#include "Main.h"
#include "demo-book/DemoBookWriter.h"
#include "harness/AppTest.h"
#include "platform/runtime/FakeRuntime.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"

namespace demobook {
void homeAssets(DemoBookWriter &writer);
}

namespace screens::testing {

// A book menu under the root's home container, in a program folder that holds the demo book's
// home and book-menu pictures. The home container has no navigation bar, so the menu is tested
// on its own.
class BookContainerFixture : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::homeAssets(writer);
        _home = new HomeContainer();
        Main::homeContainer = _home;
        stage().addChild(_home);
    }

    static BookContainer::Table bookOneTable() { return Parameters::BookContainerParams::getParameters(1); }

    BookContainer *openBook(int num, const BookContainer::Table &table, bool coverVisible = false)
    {
        _home->bookNo = num;
        auto *book = new BookContainer(_home, num, coverVisible, table);
        _home->bookContainer = book;
        _home->addChild(book);
        return book;
    }

    // The menu once its folder has loaded and its buttons are made (not yet faded in).
    BookContainer *builtBook(int num, const BookContainer::Table &table)
    {
        BookContainer *book = openBook(num, table);
        EXPECT_TRUE(waitUntil([book] { return book->unitButton(0) || book->workButton(0) || book->isReady(); }));
        return book;
    }

    // The menu once the last button has faded in.
    BookContainer *readyBook(int num, const BookContainer::Table &table)
    {
        BookContainer *book = builtBook(num, table);
        advance(3000);
        EXPECT_TRUE(book->isReady());
        return book;
    }

    // A stage point of the page area (the home container stands 70 points down).
    void tapPage(const QPointF &point, int tapCount = 1) { tap(point.x(), point.y() + HomeContainer::Y, tapCount); }

    static int consoleCount(const QString &line) { return static_cast<int>(consoleLines().count(line)); }

    HomeContainer *_home = nullptr;
};

} // namespace screens::testing
