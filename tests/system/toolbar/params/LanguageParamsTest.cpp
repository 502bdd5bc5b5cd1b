/*
 * Turns language markup into LanguageParams blocks and follows their values into the button table
 * of the toolbar. The tests build small elements with rootOf or toolTip, read them through fromXML
 * or vectorFromXML and compare getters, while applyParams and defaultConfigs carry the values on
 * into ButtonConfig records. The configuration table and the toolbar font are reached through
 * static calls on ToolbarMain, so the tests that set them write state beyond their own locals. The
 * last two tests use the program's own languages file and a seed folder instead of inline markup.
 */
#include "toolbar/params/LanguageParams.h"

#include "ToolbarAssets.h"
#include "bodies/ToolbarLanguagesFuzzTargets.h"
#include "harness/AppTest.h"
#include "toolbar/core/ButtonConfig.h"
#include "toolbar/core/ToolbarMain.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <cmath>

namespace {

using toolbar::core::ButtonConfig;
using toolbar::core::ButtonConfigTable;
using toolbar::core::ToolbarMain;
using toolbar::params::ButtonConfigParams;
using toolbar::params::LanguageParams;

// A failed parse is recorded with EXPECT_TRUE, because ASSERT_TRUE can only return from a void
// function; the caller then goes on with whatever root there is. The returned element is a counted
// handle on its node, so it outlives the local document.
QDomElement rootOf(const QString &markup)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(markup)) << markup.toStdString();
    return document.documentElement();
}

// The attributes are pasted in as they stand, so the caller supplies complete pairs with their
// quotes: name="Eraser" gives <toolTip name="Eraser"/>.
QDomElement toolTip(const QString &attributes)
{
    return rootOf(QStringLiteral("<toolTip %1/>").arg(attributes));
}

// A block of every kind of element, with the oddities a hand-edited file may hold.
const QString kBlock = QStringLiteral(R"(<languages>
  <language id="xx">
    <loadSave>
      <text name="Title" id="3" x="40" y="38"><![CDATA[<b>First</b>]]></text>
      <textInput name="FilenameInput" id="0" maxChars="22"><![CDATA[new]]></textInput>
      <text name="Title" id="4"><![CDATA[Second]]></text>
    </loadSave>
    <toolTips>
      <toolTip name="Pencil" x="117" visible="true" tooltip="Pencil" fontSize="16" glowColor="0x00FF00" align="center_center"/>
      <toolTip name="Pencil" x="119" visible="true" tooltip="Pen" fontSize="18" glowColor="0xFF0000"/>
      <toolTip name="Eraser" tooltip="Eraser"/>
    </toolTips>
  </language>
  <language id="en"><toolTips><toolTip name="Mouse" x="1" visible="true"/></toolTips></language>
</languages>)");

class LanguageParamsTest : public harness::AppTest
{
};

TEST_F(LanguageParamsTest, ReadsEachBlockAndListInDocumentOrder)
{
    const QList<LanguageParams> blocks = LanguageParams::vectorFromXML(rootOf(kBlock));
    // The count must hold before first() and at(1) are used, since both need an element at that
    // place.
    ASSERT_EQ(blocks.size(), 2);
    const LanguageParams &block = blocks.first();
    EXPECT_EQ(block.id(), QStringLiteral("xx"));
    ASSERT_EQ(block.loadSaveTexts().size(), 2);
    // Both texts are named Title, and at(1) still finds the second: the list keeps duplicates, and
    // only a lookup by name hides them.
    EXPECT_EQ(block.loadSaveTexts().at(1).text(), QStringLiteral("Second"));
    ASSERT_EQ(block.inputTexts().size(), 1);
    EXPECT_EQ(block.inputTexts().first().prompt(), QStringLiteral("new"));
    EXPECT_EQ(block.inputTexts().first().maxChars(), 22);
    // Both Pencil entries count here, beside Eraser. Duplicates collapse only when the records go
    // into the table.
    EXPECT_EQ(block.buttonConfigs().size(), 3);
    EXPECT_TRUE(consoleContains(QStringLiteral(",prompt:new,restrict:,maxChars:22"))) << "an input writes its text form";
    EXPECT_EQ(blocks.at(1).id(), QStringLiteral("en"));
}

TEST_F(LanguageParamsTest, LookupsGiveTheFirstExactMatchAndTheTableTheLastRecord)
{
    // The block is copied out of the temporary list; a reference into that list would dangle after
    // this statement.
    const LanguageParams block = LanguageParams::vectorFromXML(rootOf(kBlock)).first();
    ASSERT_NE(block.getLoadSaveText(QStringLiteral("Title")), nullptr);
    EXPECT_EQ(block.getLoadSaveText(QStringLiteral("Title"))->id(), 3);
    EXPECT_EQ(block.getLoadSaveText(QStringLiteral("title")), nullptr) << "case counts";
    EXPECT_EQ(block.getTextInput(QStringLiteral("Missing")), nullptr);
    ASSERT_NE(block.getButtonConfig(QStringLiteral("Pencil")), nullptr);
    // Green belongs to the first Pencil element; the second one has 0xFF0000, so this value tells
    // which of the two was found.
    EXPECT_EQ(block.getButtonConfig(QStringLiteral("Pencil"))->glowColor(), 0x00FF00u);
    EXPECT_EQ(block.getButtonConfig(QStringLiteral("Pencil"))->align(), QStringLiteral("center_center"));

    LanguageParams::applyParams(block);
    const ButtonConfig &pencil = ToolbarMain::configuration().value(QStringLiteral("Pencil"));
    // Applying the block stores both Pencil records under one key, and the later one stays: 119,
    // "Pen" and 18 in place of 117, "Pencil" and 16. The lookup above and the table therefore
    // disagree on purpose when a name occurs twice.
    EXPECT_EQ(pencil.posX, 119);
    EXPECT_EQ(pencil.tooltipCaption, QStringLiteral("Pen"));
    EXPECT_EQ(pencil.tooltipFontSize, 18);
}

TEST_F(LanguageParamsTest, AbsentAttributesTakeTheirConversionsValueNotTheConstructorDefault)
{
    const ButtonConfigParams bare = ButtonConfigParams::fromXML(toolTip(QStringLiteral("name=\"Eraser\"")));
    // NaN never equals itself, so a missing number has to be checked with isnan; EXPECT_EQ would
    // fail even on the right value.
    EXPECT_TRUE(std::isnan(bare.x()));
    EXPECT_FALSE(bare.visible());
    EXPECT_EQ(bare.fontName(), QString());
    EXPECT_TRUE(std::isnan(bare.fontSize()));
    EXPECT_TRUE(std::isnan(bare.scaleX()));
    EXPECT_EQ(bare.glowColor(), 0x0000FFu);
    // The text form prints the colour in decimal, so the fallback blue 0x0000FF appears as 255,
    // and a missing number appears as NaN.
    EXPECT_EQ(bare.toString(), QStringLiteral("name:Eraser, x:NaN, visible:false, toolTip:, fontName:, fontSize:NaN, "
                                              "scaleX:NaN, scaleY:NaN, glowColor:255, align:"));
    const ButtonConfig record = bare.toButtonConfig();
    // The NaN font size does not travel further: the table record holds 0 instead.
    EXPECT_EQ(record.tooltipFontSize, 0);

    // A record made in code starts from other values than one read from an element with the same
    // name: x is 0 instead of NaN, visible is true instead of false, and the font is filled in.
    const ButtonConfigParams coded(QStringLiteral("Eraser"));
    EXPECT_EQ(coded.x(), 0);
    EXPECT_TRUE(coded.visible());
    EXPECT_EQ(coded.fontName(), QStringLiteral("ToolbarFont"));
    EXPECT_EQ(coded.fontSize(), 16);
}

TEST_F(LanguageParamsTest, GlowColoursReadAsWholeNumbersElseBlue)
{
    // The last row adds no attribute at all, while the row with empty quotes has one without
    // content; both must end in blue. 16711680 is 0xFF0000 in decimal, so the first two rows ask
    // for the same red.
    const struct
    {
        const char *attribute;
        quint32 colour;
    } cases[] = {
        {"glowColor=\"0xFF0000\"", 0xFF0000}, {"glowColor=\"16711680\"", 0xFF0000}, {"glowColor=\"0x00ff00\"", 0x00FF00},
        {"glowColor=\"\"", 0x0000FF},         {"glowColor=\"red\"", 0x0000FF},      {"", 0x0000FF},
    };
    for (const auto &each : cases)
        EXPECT_EQ(ButtonConfigParams::fromXML(toolTip(QStringLiteral("name=\"a\" ") + QString::fromLatin1(each.attribute)))
                      .glowColor(),
                  each.colour)
            << each.attribute;
}

// The text is first given a type and then read as true or false. "0" becomes the number 0 and is
// false, "yes" stays a non-empty text and is true, and "false" becomes a real false although its
// text is not empty.
TEST_F(LanguageParamsTest, VisibleIsATypedValueTakenAsATruthValue)
{
    const struct
    {
        const char *value;
        bool visible;
    } cases[] = {{"true", true}, {"1", true}, {"yes", true}, {"false", false}, {"0", false}, {"", false}};
    for (const auto &each : cases)
        EXPECT_EQ(ButtonConfigParams::fromXML(toolTip(QStringLiteral("name=\"a\" visible=\"%1\"").arg(QLatin1String(each.value))))
                      .visible(),
                  each.visible)
            << each.value;
}

// The raw string puts a backslash and the letter n into the attribute, while the expected literal
// holds a real line break. The two-character form is needed because XML turns a raw line break
// inside an attribute value into a space.
TEST_F(LanguageParamsTest, CaptionsTurnBackslashNIntoALineBreak)
{
    const ButtonConfig record =
        ButtonConfigParams::fromXML(toolTip(QStringLiteral(R"(name="Score" tooltip="Score\nBoard")"))).toButtonConfig();
    EXPECT_EQ(record.tooltipCaption, QStringLiteral("Score\nBoard"));
}

TEST_F(LanguageParamsTest, BuiltInRecordsCompleteTheTableAndReplaceOnlyAZeroX)
{
    // This must come before defaultConfigs, which copies the font name into the records it adds at
    // the time of the call.
    ToolbarMain::setFontName(QStringLiteral("OtherFont"));
    ButtonConfigTable table;
    table.insert(QStringLiteral("HideToolbar"), ButtonConfig(0, false, QStringLiteral("Away"), QStringLiteral("F"), 12, 2));
    // This record has x NaN. NaN does not compare equal to 0, so the rule that fills in a zero x
    // passes it by.
    table.insert(QStringLiteral("Eraser"), ButtonConfigParams::fromXML(toolTip(QStringLiteral("name=\"Eraser\""))).toButtonConfig());
    table.insert(QStringLiteral("Marker3"), ButtonConfig(171, true, QStringLiteral("Line"), QStringLiteral("F"), 15, 1.1, 1.2));
    table.insert(QStringLiteral("RestoreToolbar"), ButtonConfig(0));

    ButtonConfig::defaultConfigs(table);

    const ButtonConfig &hide = table.value(QStringLiteral("HideToolbar"));
    EXPECT_EQ(hide.posX, 984) << "x 0 takes the built-in x";
    EXPECT_FALSE(hide.visible);
    EXPECT_EQ(hide.tooltipCaption, QStringLiteral("Away")) << "and nothing else";
    EXPECT_TRUE(std::isnan(table.value(QStringLiteral("Eraser")).posX)) << "a missing x is not replaced";
    const ButtonConfig &marker3 = table.value(QStringLiteral("Marker3"));
    EXPECT_EQ(marker3.posX, 171);
    EXPECT_EQ(marker3.tooltipScaleY, 1.2);
    EXPECT_EQ(table.value(QStringLiteral("RestoreToolbar")).posX, 0) << "its built-in x is 0";

    const ButtonConfig &score = table.value(QStringLiteral("Score"));
    EXPECT_EQ(score.posX, 922);
    EXPECT_EQ(score.tooltipCaption, QStringLiteral("Score Board"));
    EXPECT_EQ(score.tooltipFontName, QStringLiteral("OtherFont")) << "the toolbar's font of the moment";
    const ButtonConfig &fontColour = table.value(QStringLiteral("FontColor"));
    EXPECT_FALSE(fontColour.visible);
    EXPECT_EQ(fontColour.tooltipFontSize, 14);
    EXPECT_DOUBLE_EQ(fontColour.tooltipScaleX, 1.3);
    EXPECT_DOUBLE_EQ(table.value(QStringLiteral("ClearScreen")).tooltipScaleX, 1.6);
    EXPECT_EQ(table.value(QStringLiteral("Show")).tooltipCaption, QStringLiteral("Show Screen"));
    EXPECT_EQ(table.value(QStringLiteral("SaveExists")).posX, 13);
    // Three of the four records put in beforehand use built-in ids and are not added again; only
    // Marker3 raises the count above 25.
    EXPECT_EQ(table.size(), 26) << "the 25 built-in ids and Marker3";
}

// The file built into the program holds what the tool bar and the dialogs need of it.
TEST_F(LanguageParamsTest, TheBuiltInFileCoversEveryButtonAndDialogText)
{
    const std::optional<QDomDocument> file = ToolbarAssets().getXml(QStringLiteral("languages"));
    ASSERT_TRUE(file);
    const QList<LanguageParams> blocks = LanguageParams::vectorFromXML(file->documentElement());
    // With an empty list the loop below would check nothing and pass, and first() further down
    // would have no element to return.
    ASSERT_FALSE(blocks.isEmpty());
    for (const LanguageParams &block : blocks) {
        // Adds the block's id to each failure message inside the loop, as the same checks run once
        // per language.
        SCOPED_TRACE(block.id().toStdString());
        // Marker3 matters most in this list: defaultConfigs has no record for it, so a block that
        // leaves it out gives the table nothing for that button.
        for (const char *id : {"SaveExists", "Mouse", "Pencil", "Marker", "Marker2", "Marker3", "Eraser", "ClearScreen",
                               "Zoom", "Hide", "Show", "Undo", "Redo", "Text", "Annotations", "Url", "Save", "Load",
                               "Print", "Timer", "Score", "Keyboard", "HideToolbar"})
            EXPECT_NE(block.getButtonConfig(QString::fromLatin1(id)), nullptr) << id;
        for (const char *name : {"DeleteConfirmation", "UpdateConfirmation", "LoadFilename", "LoadList", "SaveFilename",
                                 "SaveList", "SaveButton", "CancelButton", "LoadButton", "DeleteButton"})
            EXPECT_NE(block.getLoadSaveText(QString::fromLatin1(name)), nullptr) << name;
        ASSERT_NE(block.getTextInput(QStringLiteral("FilenameInput")), nullptr);
        EXPECT_FALSE(block.getTextInput(QStringLiteral("FilenameInput"))->prompt().isEmpty());
    }

    // English has to be the first block of the file; the exact values below are checked for that
    // language alone.
    const LanguageParams &english = blocks.first();
    EXPECT_EQ(english.id(), QStringLiteral("en"));
    const auto *input = english.getTextInput(QStringLiteral("FilenameInput"));
    EXPECT_EQ(input->prompt(), QStringLiteral("new"));
    EXPECT_EQ(input->maxChars(), 22);
    EXPECT_EQ(input->fontColor(), 0x03263Bu);
    EXPECT_EQ(english.getButtonConfig(QStringLiteral("SaveExists"))->glowColor(), 0xFF0000u);
    EXPECT_EQ(english.getButtonConfig(QStringLiteral("Mouse"))->x(), 64);
    EXPECT_FALSE(english.getButtonConfig(QStringLiteral("Marker"))->visible());
    EXPECT_TRUE(english.getButtonConfig(QStringLiteral("Marker3"))->visible());
    const auto *title = english.getLoadSaveText(QStringLiteral("SaveList"));
    // The markup stays in the text as written, and the isHTML flag beside it tells that it is to
    // be read as markup.
    EXPECT_EQ(title->text(), QStringLiteral("or select file to <b>replace</b> :"));
    EXPECT_TRUE(title->isHTML());
    EXPECT_EQ(title->filters(), QStringLiteral("shadow_1_45_0_1_4_4_3"));
    EXPECT_EQ(english.loadSaveTexts().first().name(), QStringLiteral("DeleteConfirmation"));
}

TEST_F(LanguageParamsTest, TheFuzzBodyTakesItsSeedsAndBrokenFiles)
{
    // The fixed seeds are an empty input, markup cut off inside a tag, and a well-formed document
    // with a foreign root.
    QList<QByteArray> seeds{QByteArray(), QByteArrayLiteral("<languages><language"), QByteArrayLiteral("<a/>")};
    const QDir corpus(QStringLiteral(EBOOK_SOURCE_DIR "/tests/fuzz/toolbar_languages/corpus"));
    for (const QString &name : corpus.entryList(QDir::Files)) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        seeds.append(file.readAll());
        // Each corpus file is also fed as its first half, which breaks off in the middle of the
        // data.
        seeds.append(seeds.last().left(seeds.last().size() / 2));
    }
    // Three fixed seeds plus two for each file make 7 only with at least two corpus files. A wrong
    // folder path lists no files, leaves 3 seeds and fails here instead of passing unnoticed.
    EXPECT_GE(seeds.size(), 7);
    for (const QByteArray &seed : seeds)
        EXPECT_EQ(fuzzToolbarLanguages(reinterpret_cast<const uint8_t *>(seed.constData()), static_cast<size_t>(seed.size())), 0);
}

} // namespace
