/*
 * Checks the helpers of Tools: random picks, paths in the program folder, conversions of numbers
 * and text, copies of nested data, text fields, tweens and unloading. The helpers are static
 * calls, so the tests first set what such a call reads elsewhere: the system description and
 * descriptor in the fake runtime, or the program folder in Application. What happens over time is
 * driven by hand, with advance for tweens and pumpEvents for deferred deletion.
 */
#include "Application.h"
#include "Utilities/OS.h"
#include "Utilities/Tools.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/FakeRuntime.h"
#include "system/Application/ApplicationFixture.h"

#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Utilities::OS;
using Utilities::Tools;
using Utilities::UnitTypeAndNumber;

namespace {

class ToolsTest : public ApplicationFixture
{
};

TEST_F(ToolsTest, RandomNumberBetweenCoversBothBoundsInEitherOrder)
{
    // The larger bound comes first in one round, so the function has to put the bounds in order
    // itself.
    for (const auto &[a, b] : {std::pair{5.0, 1.0}, std::pair{1.0, 5.0}}) {
        std::set<double> seen;
        // With five equally likely values, the chance that 500 draws miss one of them is far below
        // one in a billion, so the count of five doesn't fail by luck.
        for (int draw = 0; draw < 500; ++draw) {
            const double value = Tools::randomNumberBetween(a, b);
            ASSERT_EQ(value, std::floor(value));
            ASSERT_GE(value, 1);
            ASSERT_LE(value, 5);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), 5u) << a << ", " << b;
    }
    EXPECT_EQ(Tools::randomNumberBetween(3, 3), 3);
}

TEST_F(ToolsTest, RandomOrdersKeepTheElements)
{
    // The doubled b shows that equal elements are both kept. The argument is emptied by the call,
    // so afterwards the elements are found only in the result.
    QList<QString> given = {"a", "b", "b", "c"};
    QList<QString> result = Tools::randomiseArray(given);
    EXPECT_TRUE(given.isEmpty());
    std::sort(result.begin(), result.end());
    EXPECT_EQ(result, QList<QString>({"a", "b", "b", "c"}));

    QList<int> shuffled = Tools::generateArray(1, 10);
    Tools::shuffleArray(shuffled, 10);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, Tools::generateArray(1, 10));

    // Every position can receive every element.
    std::set<QString> firsts;
    for (int round = 0; round < 200; ++round) {
        // Made anew in the loop, since randomiseArray empties what it is given. In 200 fair rounds
        // the chance that a given letter never comes first is (2/3)^200, below 10^-35.
        QList<QString> list = {"a", "b", "c"};
        firsts.insert(Tools::randomiseArray(list).first());
    }
    EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(ToolsTest, GenerateArrayCountsFromMinToMax)
{
    EXPECT_EQ(Tools::generateArray(2, 4), QList<int>({2, 3, 4}));
    EXPECT_EQ(Tools::generateArray(5, 5), QList<int>({5}));
    // A max below min gives an empty list; it doesn't count down.
    EXPECT_TRUE(Tools::generateArray(3, 1).isEmpty());
}

TEST_F(ToolsTest, Append2AppUrlStaysInsideTheProgramFolder)
{
    Application::setApplicationDirectory(QStringLiteral("/opt/book"));
    // A double dot takes back the folder named before it and is dropped when there is none:
    // ../../x/../y.png loses both leading steps, then x, and ends as y.png. Backslashes part
    // folders as slashes do, and doubled slashes shrink to one, even those after http:.
    const QList<QPair<QString, QString>> cases = {
        {"assets/videos/intro.flv", "/opt/book/assets/videos/intro.flv"},
        {"../assets/videos/intro.flv", "/opt/book/assets/videos/intro.flv"},
        {"a/../b/c.png", "/opt/book/b/c.png"},
        {"../../x/../y.png", "/opt/book/y.png"},
        {"./assets//a.png", "/opt/book/assets/a.png"},
        // Nothing takes the path out of the folder.
        {"/etc/passwd", "/opt/book/etc/passwd"},
        {"..\\..\\secret.txt", "/opt/book/secret.txt"},
        {"a/../..", "/opt/book"},
        {"http://example.org/a.png", "/opt/book/http:/example.org/a.png"},
    };
    for (const auto &[path, expected] : cases) {
        EXPECT_EQ(Tools::appFilePath(path), expected) << path.toStdString();
        EXPECT_EQ(Tools::append2AppURL(path), QUrl::fromLocalFile(expected)) << path.toStdString();
    }
    EXPECT_TRUE(consoleLines().isEmpty());

    // With true as the second argument the URL is also written to the console; the calls in the
    // loop left it silent.
    Tools::append2AppURL(QStringLiteral("a.png"), true);
    EXPECT_EQ(consoleLines(), QStringList({"append2AppURL:file:///opt/book/a.png"}));
}

TEST_F(ToolsTest, Append2AppUrlResolvesInTheRuntimesProgramFolderBeforeStartUp)
{
    // This test sets no application directory, so the path starts at the runtime's program folder.
    // cleanPath is needed because the result comes back in cleaned form.
    EXPECT_EQ(Tools::appFilePath(QStringLiteral("x.png")), QDir::cleanPath(runtime().programFolder()) + "/x.png");
}

TEST_F(ToolsTest, GetOSReadsTheOperatingSystemDescription)
{
    // Case matters, so windows gives N/A, as an empty or unknown description does. The codes here
    // aren't the platform codes that OS reads from the runtime: Linux is LIN here and LNX there.
    const QList<QPair<QString, QString>> cases = {
        {"Windows 10", "WIN"}, {"Mac OS X 14.1", "MAC"}, {"Linux 6.1.0", "LIN"},
        // Android describes itself as Linux.
        {"Linux 5.10 (Android 13)", "LIN"}, {"iPhone OS 17", "IOS"}, {"iPad OS 17", "N/A"},
        {"FreeBSD 14", "N/A"}, {"", "N/A"}, {"windows", "N/A"},
    };
    for (const auto &[description, code] : cases) {
        runtime().setOsDescription(description);
        EXPECT_EQ(Tools::getOS(), code) << description.toStdString();
    }
}

TEST_F(ToolsTest, ExistsInArrayComparesNumbersAndTextsByValue)
{
    // Numbers and texts meet by value in both directions: the text 3 is found among numbers, and
    // 3.0 among texts. The word three isn't a number and matches none of them. Two texts have to
    // agree in case as well.
    const QVariantList numbers = {1.0, 2.0, 3.0};
    EXPECT_TRUE(Tools::existsInArray(numbers, QStringLiteral("3")));
    EXPECT_TRUE(Tools::existsInArray(numbers, 3));
    EXPECT_FALSE(Tools::existsInArray(numbers, QStringLiteral("4")));
    EXPECT_FALSE(Tools::existsInArray(numbers, QStringLiteral("three")));
    EXPECT_TRUE(Tools::existsInArray({QStringLiteral("3")}, 3.0));
    EXPECT_TRUE(Tools::existsInArray({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("b")));
    EXPECT_FALSE(Tools::existsInArray({QStringLiteral("a")}, QStringLiteral("A")));
    EXPECT_FALSE(Tools::existsInArray({}, 0));
}

TEST_F(ToolsTest, AddCustomTextRoundsPositionToNearestAndSizeUp)
{
    struct Case
    {
        double x, y, width, height;
        double fieldX, fieldY, fieldWidth, fieldHeight;
    };
    // Positions round halves upwards, also below zero: 20.5 gives 21, -0.5 gives 0 and -1.5 gives
    // -1. Sizes round up, so 0.01 becomes 1 and a box is never smaller than asked.
    const Case cases[] = {
        {10.4, 20.5, 100.2, 30, 10, 21, 101, 30},
        {-0.5, -1.5, 0.01, 29.999, 0, -1, 1, 30},
        {7, 8, 200, 40, 7, 8, 200, 40},
    };
    Utilities::CustomTexts texts;
    for (const Case &c : cases)
        Tools::addCustomText(texts, QStringLiteral("<b>Hi</b>"), c.x, c.y, c.width, c.height);

    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &field = *texts[i];
        EXPECT_DOUBLE_EQ(field.x(), cases[i].fieldX);
        EXPECT_DOUBLE_EQ(field.y(), cases[i].fieldY);
        EXPECT_DOUBLE_EQ(field.boxWidth(), cases[i].fieldWidth);
        EXPECT_DOUBLE_EQ(field.boxHeight(), cases[i].fieldHeight);
        EXPECT_EQ(field.parentSprite(), nullptr) << "not put on the display";
    }
}

TEST_F(ToolsTest, AddCustomTextFormatsAnHtmlField)
{
    Utilities::CustomTexts texts;
    Tools::addCustomText(texts, QStringLiteral("one"), 0, 0, 10, 10);
    // The returned reference is to the field just put at the end of the list, so a caller can go
    // on changing it without a search.
    auto &styled = Tools::addCustomText(texts, QStringLiteral("two <i>x</i>"), 0, 0, 10, 10, QStringLiteral("GillInfantBold"),
                                        23, 0xE5007D, true, QStringLiteral("left"), QStringLiteral("bottom"));

    const auto &defaults = texts.front()->format();
    EXPECT_TRUE(texts.front()->isHtml());
    EXPECT_EQ(defaults.fontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(defaults.size, 14);
    EXPECT_EQ(defaults.color, QColor(0, 0, 0));
    EXPECT_FALSE(defaults.bold);
    EXPECT_EQ(defaults.align, platform::display::HorizontalAlign::Center);

    EXPECT_EQ(&styled, texts.back().get());
    EXPECT_EQ(styled.text(), QStringLiteral("two <i>x</i>"));
    EXPECT_EQ(styled.format().fontName, QStringLiteral("GillInfantBold"));
    EXPECT_EQ(styled.format().color, QColor(0xE5, 0x00, 0x7D));
    EXPECT_TRUE(styled.format().bold);
    EXPECT_EQ(styled.format().align, platform::display::HorizontalAlign::Left);
    EXPECT_EQ(styled.format().verticalAlign, defaults.verticalAlign) << "vertical alignment has no effect";
}

TEST_F(ToolsTest, GetUnitTypeAndNumberSplitsLettersFromDigits)
{
    // Letters and digits are gathered separately, wherever they stand: a1b2c gives abc and 12. The
    // digits are read as a number, so 007 is 7; without digits the number is absent, which is not
    // the same as 0.
    EXPECT_EQ(Tools::getUnitTypeAndNumber("unit12"), (UnitTypeAndNumber{"unit", 12}));
    EXPECT_EQ(Tools::getUnitTypeAndNumber("a1b2c"), (UnitTypeAndNumber{"abc", 12}));
    EXPECT_EQ(Tools::getUnitTypeAndNumber("unit007"), (UnitTypeAndNumber{"unit", 7}));
    EXPECT_EQ(Tools::getUnitTypeAndNumber("singMake"), (UnitTypeAndNumber{"singMake", std::nullopt}));
    EXPECT_EQ(Tools::getUnitTypeAndNumber(""), (UnitTypeAndNumber{"", std::nullopt}));
}

TEST_F(ToolsTest, SmallTextHelpers)
{
    EXPECT_EQ(Tools::capitalizeFirstLetter("singMake"), QStringLiteral("SingMake"));
    EXPECT_EQ(Tools::capitalizeFirstLetter(""), QString());
    EXPECT_TRUE(Tools::string2boolean("true"));
    EXPECT_FALSE(Tools::string2boolean("True"));
    EXPECT_FALSE(Tools::string2boolean("1"));
    EXPECT_EQ(Tools::replace("a-b-c", "-", "+"), QStringLiteral("a+b+c"));
    // An empty search text puts the replacement between the characters, not at the ends.
    EXPECT_EQ(Tools::replace("abc", "", "."), QStringLiteral("a.b.c"));
}

TEST_F(ToolsTest, CloneCopiesNestedDataDeeply)
{
    const QVariantMap original = {{"list", QVariantList{1.0, QVariantMap{{"name", "x"}}}}, {"flag", true}};
    QVariantMap copy = Tools::clone(original).toMap();
    EXPECT_EQ(copy, original);

    // toList and toMap hand out copies, so the change has to be written back level by level to
    // reach copy. The original must still hold x afterwards.
    QVariantList list = copy["list"].toList();
    QVariantMap inner = list[1].toMap();
    inner["name"] = "changed";
    list[1] = inner;
    copy["list"] = list;
    EXPECT_EQ(original.value("list").toList().at(1).toMap().value("name"), QVariant("x"));
}

TEST_F(ToolsTest, GetObjectFromJsonParsesOrGivesNothing)
{
    const QVariant value = Tools::getObjectFromJSON(R"({"words":[{"en":"cat"}],"n":2})");
    EXPECT_EQ(value.toMap().value("words").toList().at(0).toMap().value("en"), QVariant("cat"));
    EXPECT_FALSE(Tools::getObjectFromJSON("{broken").isValid());
}

TEST_F(ToolsTest, UnloadTakesTheObjectAwayAndDeletesItLater)
{
    platform::display::Sprite parent;
    QImage bitmap(4, 4, QImage::Format_ARGB32);
    bitmap.fill(Qt::red);
    std::unique_ptr<platform::display::Sprite> made = Tools::createSprite(bitmap);
    ASSERT_EQ(made->numChildren(), 1);
    auto *image = qobject_cast<platform::display::Image *>(made->childAt(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture().width(), 4);

    // Both pointers are taken before release gives the sprite away. A QPointer turns null when its
    // object is deleted, which makes the moment of deletion visible.
    QPointer<platform::display::Sprite> child = made.get();
    QPointer<platform::display::Image> grandchild = image;
    parent.addChild(made.release());

    // At once the sprite leaves its parent, hides and is disposed, and the image inside it loses
    // its texture. The sprite itself goes only when events run, so it can still be asked about its
    // state in between.
    Tools::unload(child);
    EXPECT_EQ(parent.numChildren(), 0);
    EXPECT_FALSE(child->isVisible());
    EXPECT_TRUE(child->isDisposed());
    EXPECT_TRUE(grandchild->texture().isNull());
    pumpEvents();
    EXPECT_TRUE(child.isNull());
    Tools::unload(child);  // null: nothing happens
}

TEST_F(ToolsTest, TweenTakesSecondsAndATransitionName)
{
    platform::display::Sprite target;
    Tools::tween(&target, "x", 100, 0.5);
    // A quarter of a second into half a second of linear motion is halfway to 100. The next 300 ms
    // pass the end by 50, and the value stays at 100.
    advance(250);
    EXPECT_NEAR(target.x(), 50, 1e-6);
    advance(300);
    EXPECT_DOUBLE_EQ(target.x(), 100);

    Tools::tween(&target, "alpha", 0, 1, QStringLiteral("easeOut"));
    // Halfway through, a linear fade from 1 to 0 would stand at exactly 0.5.
    advance(500);
    EXPECT_LT(target.alpha(), 0.5) << "easing out runs ahead of linear";
}

TEST_F(ToolsTest, PlayBravoRunsTheHookOfTheOpenPage)
{
    Tools::playBravo();  // no hook yet: nothing
    int shown = 0;
    Tools::setPlayBravoHook([&shown] { ++shown; });
    Tools::playBravo();
    EXPECT_EQ(shown, 1);
    // Clears the hook too, which would otherwise go on counting in shown, a local of this test.
    Application::resetStatics();
    Tools::playBravo();
    EXPECT_EQ(shown, 1);
}

TEST_F(ToolsTest, SetPublisherAndAppNameTakesTheDescriptor)
{
    platform::runtime::ApplicationDescriptor descriptor;
    descriptor.copyright = QStringLiteral("Test Publisher");
    descriptor.name = QStringLiteral("First Steps");
    runtime().setDescriptor(descriptor);
    Tools::setPublisherAndAppName();
    EXPECT_EQ(Application::publisherName(), QStringLiteral("Test Publisher"));
    EXPECT_EQ(Application::bookName(), QStringLiteral("First Steps"));
}

TEST_F(ToolsTest, NumbersAreWrittenAsTheConsoleShowsThem)
{
    EXPECT_EQ(Tools::numberToString(240), QStringLiteral("240"));
    EXPECT_EQ(Tools::numberToString(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(Tools::numberToString(1.0417), QStringLiteral("1.0417"));
    EXPECT_EQ(Tools::numberToString(std::nan("")), QStringLiteral("NaN"));
}

} // namespace
