/*
 * Checks that the font names used by the program lead to the embedded font families.
 * Fonts::registerFonts fills FontRegistry with the aliases, which the tests then resolve to
 * families or turn into QFont objects. Registration runs before each test, so the tests also
 * depend on it being repeatable.
 */
#include "Fonts.h"

#include "Main.h"
#include "harness/AppTest.h"

#include "platform/display/FontRegistry.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

namespace {

using platform::display::FontRegistry;

class FontsTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Fonts::registerFonts();
    }
};

TEST_F(FontsTest, EveryProgramFontNameResolvesToAnEmbeddedFamily)
{
    const QStringList embedded = Fonts::embeddedFamilies();
    ASSERT_EQ(embedded.size(), 4) << embedded.join(QStringLiteral(", ")).toStdString();
    QStringList names = Fonts::constants();
    // The count and both ends pin the list, so adding or removing a name means changing this test
    // as well.
    ASSERT_EQ(names.size(), 23);
    ASSERT_EQ(names.first(), Fonts::VAGRoundedStdBold);
    ASSERT_EQ(names.last(), Fonts::VideoPlayerDefaultSubs);
    // These names are looked up besides the constants and need an alias just the same.
    names << QStringLiteral("Myriad Pro") << Main::ToolbarFont << Main::ToolbarFontBold << QStringLiteral("Chalkboard")
          << QStringLiteral("VAG Rounded Std Bold") << QStringLiteral("VideoPlayerSubsFont") << QStringLiteral("Arial");
    for (const QString &name : std::as_const(names)) {
        EXPECT_TRUE(FontRegistry::hasAlias(name)) << name.toStdString();
        // Having an alias is not enough: it must lead to one of the four embedded families, not to
        // a font of the system.
        EXPECT_TRUE(embedded.contains(FontRegistry::resolve(name))) << name.toStdString();
    }
    EXPECT_EQ(FontRegistry::font(Fonts::MyriadProBold, 20).weight(), QFont::Bold);
    EXPECT_EQ(FontRegistry::font(Fonts::MyriadPro, 20).weight(), QFont::Normal);
}

TEST_F(FontsTest, TheToolbarFontsDrawTheGreekAlpha)
{
    const QChar alpha(0x03B1);
    for (const QString &name : {Main::ToolbarFont, Main::ToolbarFontBold}) {
        const QFont font = FontRegistry::font(name, 20);
        EXPECT_TRUE(QFontMetrics(font).inFont(alpha)) << name.toStdString();
        // The primary font itself, not a fallback found for the missing letter.
        EXPECT_TRUE(QRawFont::fromFont(font).supportsCharacter(alpha)) << name.toStdString();
        // QFontInfo tells which family was really matched, whereas QFont only repeats the one
        // asked for.
        EXPECT_EQ(QFontInfo(font).family(), FontRegistry::resolve(name));
    }
}

TEST_F(FontsTest, RegisteringAgainAddsNothing)
{
    const QStringList before = Fonts::embeddedFamilies();
    // SetUp has already registered the fonts, so this is a repeat; it must leave the families as
    // they were and report no unreadable file.
    Fonts::registerFonts();
    EXPECT_EQ(Fonts::embeddedFamilies(), before);
    EXPECT_FALSE(consoleContains(QStringLiteral("Font file could not be read")));
}

} // namespace
