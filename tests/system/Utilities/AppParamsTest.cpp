/*
 * Checks how AppParams reads its XML file, by writing files into the fake runtime's program
 * folder, constructing the object on them and comparing the parsed values and the captured console
 * lines. Most cases go through load(), which writes params.xml and hands over to loadLocation();
 * that constructs the object, pumps the event loop and counts callbacks. A file must therefore be
 * in place before loadLocation() runs. The cases cover value parsing, fallback to defaults,
 * encodings, limits on size and nesting, destruction before the load completes, and the capability
 * listing.
 */
#include "Utilities/AppParams.h"
#include "platform/console/Console.h"
#include "platform/runtime/FakeRuntime.h"
#include "system/Application/ApplicationFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using components::videoPlayer::VideoPlayerSetting;
using Utilities::AppParams;

namespace {

class AppParamsTest : public ApplicationFixture
{
protected:
    // WriteOnly truncates, so a test that loops over cases replaces the whole previous file. The
    // fatal assertion leaves only this helper: the test is marked as failed, but its caller
    // carries on. Leaving the scope closes the file, so the content is on disk before a load
    // starts.
    void writeProgramFile(const QString &name, const QByteArray &content)
    {
        QFile file(runtime().programFolder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Loads `content` as params.xml and waits for the callback, which must come exactly once.
    std::unique_ptr<AppParams> load(const QByteArray &content, bool dumpCapabilities = false)
    {
        writeProgramFile(QStringLiteral("params.xml"), content);
        return loadLocation(QStringLiteral("params.xml"), dumpCapabilities);
    }

    std::unique_ptr<AppParams> loadLocation(const QString &location, bool dumpCapabilities = false)
    {
        // Tests call this several times on one fixture, so the count starts again for each load.
        _callbacks = 0;
        // The lambda writes to the fixture through `this`, so the returned object must not outlive
        // the test body.
        auto params = std::make_unique<AppParams>(location, [this] { ++_callbacks; }, dumpCapabilities);
        EXPECT_EQ(_callbacks, 0) << "the load completes on a later turn of the event loop";
        pumpEvents();
        // A second round lets work queued during the first one run, so that a duplicate callback
        // can still show up in the count.
        pumpEvents();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(_callbacks, 1);
        return params;
    }

    static void expectDefaults(const AppParams &params)
    {
        EXPECT_EQ(params.stageColor(), 0xFFFFFFu);
        EXPECT_FALSE(params.showStats());
        EXPECT_FALSE(params.help());
        // This flag tells an unread file from one that was read and held no settings: after a
        // successful load of "<data/>" it is true while the map is just as empty.
        EXPECT_FALSE(params.hasVideoPlayerSettings());
        EXPECT_TRUE(params.videoPlayerSettings().isEmpty());
    }

    int _callbacks = 0;
};

TEST_F(AppParamsTest, ShippedFileGivesItsValues)
{
    const auto params = load(R"(<data>
        <stage color="0x00B3DD"/><showStats value="true"/><help value="false"/>
        <videoPlayer>
          <!-- player codes: flv, stage, ... -->
          <setting os="WIN" player="flv" intro="flv" disableStageVideo="false"/>
          <setting os="IOS" player="Flv" intro="stage" disableStageVideo="true"/>
        </videoPlayer></data>)");

    EXPECT_EQ(params->stageColor(), 0x00B3DDu);
    EXPECT_TRUE(params->showStats());
    EXPECT_FALSE(params->help());
    ASSERT_TRUE(params->hasVideoPlayerSettings());
    // The file lists WIN before IOS, but the expected keys are in sorted order, not document
    // order.
    EXPECT_EQ(params->videoPlayerSettings().keys(), QStringList({QStringLiteral("IOS"), QStringLiteral("WIN")}));
    EXPECT_EQ(params->videoPlayerSettings().value(QStringLiteral("WIN")), VideoPlayerSetting("WIN", "flv", "flv", false));
    // "Flv" keeps its capital: player codes are stored as written, without folding case.
    EXPECT_EQ(params->videoPlayerSettings().value(QStringLiteral("IOS")), VideoPlayerSetting("IOS", "Flv", "stage", true));

    const QStringList lines = consoleLines();
    // Fatal, since the lines below index up to 2 and would read past the end of a shorter list.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("AppParams, loading xml : 100"));
    EXPECT_EQ(lines[1], QStringLiteral("XML Loaded"));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("<stage color=\"0x00B3DD\"/>"))) << lines[2].toStdString();
}

// Decimal and 0x notation give the same number, 16777215 being 0xFFFFFF, and blanks around it are
// dropped, so " 255 " gives 0x0000FF. The two fallbacks differ and must stay apart: unreadable
// text leaves the default white, while a missing or empty attribute turns the stage black.
TEST_F(AppParamsTest, StageColourReadsNumbersOnly)
{
    struct Case
    {
        QString stage;
        quint32 color;
    };
    const Case cases[] = {
        {R"(<stage color="16777215"/>)", 0xFFFFFF},
        {R"(<stage color="0xFFFFFF"/>)", 0xFFFFFF},
        {R"(<stage color="0x000000"/>)", 0x000000},
        {R"(<stage color=" 255 "/>)", 255},
        // Not a number: white stays.
        {R"(<stage color="#000000"/>)", 0xFFFFFF},
        {R"(<stage color="black"/>)", 0xFFFFFF},
        // Absent or empty reads as the number 0.
        {R"(<stage/>)", 0x000000},
        {R"(<stage color=""/>)", 0x000000},
    };
    for (const Case &c : cases) {
        // All cases fail on the same source line, so the trace is what tells which input was at
        // fault.
        SCOPED_TRACE(c.stage.toStdString());
        const auto params = load(("<data>" + c.stage + "</data>").toUtf8());
        EXPECT_EQ(params->stageColor(), c.color);
    }
}

// The text is not matched against a list of true words. Only "false" in lower case, a number equal
// to zero ("0", "0x0") and an empty or missing value switch a flag off, so "no" and "False" both
// switch it on.
TEST_F(AppParamsTest, FlagsAreOnForAnyValueButFalseZeroAndNothing)
{
    struct Case
    {
        QString value;
        bool on;
    };
    const Case cases[] = {
        {R"(value="true")", true},  {R"(value="false")", false}, {R"(value="0")", false},
        {R"(value="")", false},     {QString(), false},          {R"(value="1")", true},
        {R"(value="yes")", true},   {R"(value="no")", true},     {R"(value="False")", true},
        {R"(value="0x0")", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // Both elements get the same text, so one load checks both flags. A null QString adds
        // nothing and leaves "<showStats />", the missing attribute, whereas value="" is an
        // attribute that is present but empty.
        const auto params = load(("<data><showStats " + c.value + "/><help " + c.value + "/></data>").toUtf8());
        EXPECT_EQ(params->showStats(), c.on);
        EXPECT_EQ(params->help(), c.on);
    }
}

// Trimming applies to the map key only. The entry filed under "WIN" still reports "  WIN " as its
// os, and " stage" keeps its leading blank. The second LNX replaces the first as a whole, while
// "lnx" is a key of its own because case counts.
TEST_F(AppParamsTest, SettingsAreKeyedByTheTrimmedPlatformCodeAndTheLaterWins)
{
    const auto params = load(R"(<data><videoPlayer>
        <setting os="  WIN " player="flv" intro="flv"/>
        <setting os="LNX" player="flv" intro="flv"/>
        <setting os="LNX" player=" stage" intro="tex"/>
        <setting os="lnx" player="flv"/>
      </videoPlayer></data>)");

    const auto &settings = params->videoPlayerSettings();
    // Keys sort by character code, which puts capitals before small letters, hence "lnx" after
    // "WIN".
    EXPECT_EQ(settings.keys(), QStringList({"LNX", "WIN", "lnx"}));
    EXPECT_EQ(settings.value("WIN").os(), QStringLiteral("  WIN "));
    // The last argument is false because the element has no disableStageVideo attribute.
    EXPECT_EQ(settings.value("LNX"), VideoPlayerSetting("LNX", " stage", "tex", false));
    // QString compares null and empty as equal, so this accepts either for the missing intro
    // attribute.
    EXPECT_EQ(settings.value("lnx").intro(), QString());
}

TEST_F(AppParamsTest, StageVideoIsForbiddenByAnyValueButFalseZeroAndNothing)
{
    const auto params = load(R"(<data><videoPlayer>
        <setting os="A" disableStageVideo="true"/><setting os="B" disableStageVideo="false"/>
        <setting os="C" disableStageVideo="0"/><setting os="D" disableStageVideo=""/>
        <setting os="E"/><setting os="F" disableStageVideo="1"/>
        <setting os="G" disableStageVideo="yes"/><setting os="H" disableStageVideo="False"/>
      </videoPlayer></data>)");

    // Collecting the codes in one string checks all eight settings at once, and a failure shows
    // which letters are extra or absent. "true", "1", "yes" and "False" give A, F, G and H;
    // "false", "0", the empty value and the missing attribute add nothing.
    QString forbidding;
    for (const VideoPlayerSetting &setting : params->videoPlayerSettings())
        if (setting.disableStageVideo())
            forbidding += setting.os();
    EXPECT_EQ(forbidding, QStringLiteral("AFGH"));
}

TEST_F(AppParamsTest, SettingsOfEveryVideoPlayerElementCount)
{
    const auto empty = load("<data><videoPlayer/></data>");
    EXPECT_TRUE(empty->hasVideoPlayerSettings());
    EXPECT_TRUE(empty->videoPlayerSettings().isEmpty());

    // Even without a videoPlayer element the flag is true, so it must not be taken as a sign that
    // the map has entries.
    const auto none = load("<data/>");
    EXPECT_TRUE(none->hasVideoPlayerSettings());
    EXPECT_TRUE(none->videoPlayerSettings().isEmpty());

    // Entries from both elements end up in one map; the second element adds to the first and does
    // not replace it.
    const auto two = load(R"(<data><videoPlayer><setting os="WIN"/></videoPlayer>
                              <videoPlayer><setting os="MAC"/></videoPlayer></data>)");
    EXPECT_EQ(two->videoPlayerSettings().keys(), QStringList({"MAC", "WIN"}));
}

TEST_F(AppParamsTest, MissingOrMalformedFileKeepsTheDefaultsAndCallsBackOnce)
{
    struct Case
    {
        const char *name;
        // std::nullopt means that no file exists at all, while an empty QByteArray gives a file of
        // zero bytes.
        std::optional<QByteArray> content;
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"not well-formed", QByteArray("<data><stage color=\"0x000000\"></data>")},
        {"not XML at all", QByteArray("color=black")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before may have left, so that "missing" holds wherever it stands
        // in the list. The result is ignored because there may be nothing to remove.
        QFile::remove(runtime().programFolder() + "/params.xml");
        if (c.content)
            writeProgramFile(QStringLiteral("params.xml"), *c.content);
        // Without this, an earlier case's output would still be there when the lines are checked
        // below.
        platform::console::Console::clearCaptured();

        // Calls loadLocation() directly, since load() would create the file that the first case
        // needs to be absent.
        const auto params = loadLocation(QStringLiteral("params.xml"));

        // In the mismatched document the stage element with colour 0 comes before the error. The
        // colour must still be white, so nothing read ahead of a fault may be kept.
        expectDefaults(*params);
        // One line that names the file and the fault.
        const QString path = runtime().programFolder() + QStringLiteral("/params.xml");
        // Only the start and the end of the line are fixed; the text between them, which describes
        // the fault, is left open.
        EXPECT_TRUE(consoleLines().last().startsWith(QStringLiteral("AppParams, IOError : ") + path))
            << consoleLines().last().toStdString();
        EXPECT_TRUE(consoleLines().last().endsWith(QStringLiteral("; the defaults are used.")));
        EXPECT_FALSE(consoleContains(QStringLiteral("XML Loaded")));
    }
}

// Writes a byte-order mark and then two bytes for each UTF-16 code unit. U+00E9 splits into high
// 0x00 and low 0xE9, so it is stored as E9 00 in little-endian order and as 00 E9 in big-endian
// order.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

TEST_F(AppParamsTest, ReadsTheEncodingTheFileDeclares)
{
    // The accented letter is what shows a wrong decoder: it takes two bytes in UTF-8 but the
    // single byte E9 in ISO-8859-1 and windows-1252. The remaining characters are ASCII and would
    // look the same in all three.
    const QString document = QStringLiteral(
        "<data><stage color=\"0x123456\"/><videoPlayer><setting os=\"WIN\" player=\"caf\u00E9\"/></videoPlayer></data>");
    const QString declaredUtf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + document;
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // The little-endian file has only its mark to go by, the big-endian one a mark and a
    // declaration. toLatin1() serves the windows-1252 case too, as both encodings agree on every
    // character used here.
    const Case cases[] = {
        {"UTF-16 little-endian with a byte-order mark", utf16(document, false)},
        {"UTF-16 big-endian with a byte-order mark", utf16(declaredUtf16, true)},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + document.toUtf8()},
        {"UTF-8 without a declaration", document.toUtf8()},
        {"declared ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + document.toLatin1()},
        {"declared windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + document.toLatin1()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::console::Console::clearCaptured();
        const auto params = load(c.bytes);
        EXPECT_EQ(params->stageColor(), 0x123456u);
        EXPECT_EQ(params->videoPlayerSettings().value(QStringLiteral("WIN")).player(), QStringLiteral("caf\u00E9"));
        EXPECT_TRUE(consoleContains(QStringLiteral("XML Loaded")));
    }
}

QByteArray nested(int levels)
{
    // Well-formed at any depth and 7 bytes a level, 3 to open and 4 to close, so 5000 levels make
    // 35,000 bytes.
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// Files no configuration is: each is refused before a tree is built from it, with the defaults
// and one line that says why.
TEST_F(AppParamsTest, HugeOrDeeplyNestedFileCountsAsUnreadable)
{
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    // The 2500 opening tags take 3 bytes each, so offset 7500 puts the stage element inside the
    // innermost one. The flat file is 18 * 55000 + 13 = 990,013 bytes but only two levels deep, so
    // a depth limit alone would let it through. A colour of 0 that was read would show as black
    // against the expected white.
    const Case cases[] = {
        {"5,000 nested elements, 35 KB", nested(5000)},
        {"100,000 nested elements, 700 KB", nested(100000)},
        {"a valid setting deep inside 5,000 levels",
         "<data>" + nested(2500).insert(2500 * 3, "<stage color=\"0\"/>") + "</data>"},
        {"flat elements, 1 MB", "<data>" + QByteArray("<stage color=\"0\"/>").repeated(55000) + "</data>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::console::Console::clearCaptured();
        const auto params = load(c.content);

        expectDefaults(*params);
        const QStringList lines = consoleLines();
        // Exactly two lines also means that the document itself is not echoed. The message is cut
        // to 400 characters because an echo of these files could run to a megabyte.
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').left(400).toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("AppParams, loading xml : 100"));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("AppParams, IOError : ") + runtime().programFolder()))
            << lines[1].toStdString();
    }
}

// The counterpart to the limits above: with data and notes around them, the 12 levels make 14, and
// the stage colour must still be read. Tighten a nesting limit only as far as this allows.
TEST_F(AppParamsTest, NestingAConfigurationMightUseStillReads)
{
    const auto params = load("<data><stage color=\"0x000042\"/><notes>" + nested(12) + "</notes></data>");
    EXPECT_EQ(params->stageColor(), 0x42u);
}

TEST_F(AppParamsTest, LocationMayBeAFileUrlOrAnAbsolutePath)
{
    // params.xml is not written in this test, so a load that ignored its location could not return
    // 42.
    writeProgramFile(QStringLiteral("other.xml"), R"(<data><stage color="42"/></data>)");
    const QString path = runtime().programFolder() + "/other.xml";
    EXPECT_EQ(loadLocation(path)->stageColor(), 42u);
    EXPECT_EQ(loadLocation(QUrl::fromLocalFile(path).toString())->stageColor(), 42u);
}

TEST_F(AppParamsTest, CallbackAfterTheParamsAreGoneNeverComes)
{
    writeProgramFile(QStringLiteral("params.xml"), "<data/>");
    int callbacks = 0;
    // Built by hand, because loadLocation() pumps events before it returns and the load would then
    // be complete.
    auto params = std::make_unique<AppParams>(QStringLiteral("params.xml"), [&callbacks] { ++callbacks; }, false);
    // Destroyed before the event loop has had a turn, while the load is still pending. The lambda
    // refers to a local that outlives the pump, so a late call would be counted.
    params.reset();
    pumpEvents();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AppParamsTest, DebuggingBuildListsTheCapabilitiesFirst)
{
    const QString rule(73, '-');
    // Has to come before load(), which constructs the object and runs the event loop before it
    // returns.
    runtime().setDebugBuild(true);
    load("<data/>", true);

    const QStringList lines = consoleLines();
    const QStringList labels = {
        "avHardwareDisable", "hasAccessibility", "hasAudio", "hasAudioEncoder", "hasEmbeddedVideo", "hasIME",
        "hasMP3", "hasPrinting", "hasScreenBroadcast", "hasScreenPlayback", "hasStreamingAudio",
        "hasStreamingVideo", "hasTLS", "hasVideoEncoder", "isDebugger", "isEmbeddedInAcrobat", "language",
        "localFileReadDisable", "manufacturer", "maxLevelIDC", "os", "pixelAspectRatio", "playerType",
        "screenColor", "screenDPI", "screenResolutionX", "screenResolutionY", "serverString", "touchscreenType",
        "cpuArchitecture", "languages", "supports32BitProcesses", "supports64BitProcesses", "version"};
    // The listing takes three heading lines, one line for each label, a closing rule and a blank
    // line, which is labels + 5. At least one more line must follow, since the load logs its own
    // progress after it.
    ASSERT_GT(lines.size(), labels.size() + 5);
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1], QStringLiteral("------------------------- System Capabilities ---------------------------"));
    EXPECT_EQ(lines[2], rule);
    // Values depend on the machine, so only the labels and their order are fixed. The ": " in the
    // match keeps "language" from accepting the "languages" line.
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_TRUE(lines[3 + i].startsWith(labels[i] + ": ")) << lines[3 + i].toStdString();
    EXPECT_EQ(lines[3 + labels.size()], rule);
    EXPECT_EQ(lines[4 + labels.size()], QString());
    EXPECT_TRUE(lines.contains(QStringLiteral("isDebugger: true")));
    EXPECT_TRUE(lines.contains(QStringLiteral("os: ") + runtime().osDescription()));
}

TEST_F(AppParamsTest, CapabilitiesAreListedOnlyForADebuggingBuildThatAsks)
{
    // The first load asks for the list but runs with the fixture's initial build setting; the
    // second has a debugging build but does not ask. Neither condition is enough alone.
    load("<data/>", true);
    EXPECT_FALSE(consoleContains(QStringLiteral("System Capabilities")));

    runtime().setDebugBuild(true);
    load("<data/>", false);
    EXPECT_FALSE(consoleContains(QStringLiteral("System Capabilities")));
}

} // namespace
