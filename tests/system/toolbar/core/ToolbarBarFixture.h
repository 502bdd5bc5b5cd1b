#pragma once

#include "ToolbarAssetsBase.h"
#include "harness/AppTest.h"
#include "toolbar/core/ActiveOverlay.h"
#include "toolbar/core/Toolbar.h"
#include "toolbar/core/ToolbarMain.h"

#include "platform/audio/Sound.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"

#include <QDomDocument>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <memory>

namespace toolbar_bar_fixture {

// Every picture the bar asks for, drawn in one flat colour: bar backgrounds of 1024 by 60 (main)
// and 1024 by 50 (options), notes frames of 30 by 30, and 40 by 40 for everything else. Names in
// `missing` are not there; "button_marker3_active" never is, as in the program's own set.
class DrawnAssets : public ToolbarAssetsBase
{
public:
    static constexpr int BarHeight = 60;
    static constexpr int OptionBarHeight = 50;
    static constexpr int ButtonSize = 40;

    QString languages;
    QSet<QString> missing;
    QSet<QString> sounds;

    std::optional<QDomDocument> getXml(const QString &name) override
    {
        QDomDocument document;
        if (name != QLatin1String("languages") || !document.setContent(languages))
            return std::nullopt;
        return document;
    }
    platform::display::Texture getTexture(const QString &name) override
    {
        if (missing.contains(name) || name == QLatin1String("button_marker3_active"))
            return {};
        if (name == QLatin1String("background"))
            return flat(1024, BarHeight, Qt::darkGray);
        if (name == QLatin1String("colour_and_weight_background"))
            return flat(1024, OptionBarHeight, Qt::lightGray);
        return flat(ButtonSize, ButtonSize, name.endsWith(QLatin1String("_active")) ? Qt::yellow : Qt::blue);
    }
    QList<platform::display::Texture> getTextures(const QString &prefix) override
    {
        if (prefix != QLatin1String("button_notes_"))
            return {};
        return {flat(30, 30, Qt::white), flat(30, 30, Qt::red)};
    }
    platform::audio::Sound getSound(const QString &name) override
    {
        if (!sounds.contains(name))
            return {};
        return platform::audio::Sound::fromFile(QStringLiteral(EBOOK_FIXTURES_DIR "/audio/tone-16bit.wav"));
    }

private:
    static platform::display::Texture flat(int width, int height, QColor color)
    {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(color);
        return platform::display::Texture::fromImage(picture);
    }
};

// A block in which every main-bar button has a record at x = 40 * its place, a caption and the
// "center_center" pivot, glowing orange (the Annotations button green, the notes indicator red);
// `replaced` gives the whole element of the ids it names instead.
inline QString languagesFile(const QMap<QString, QString> &replaced = {})
{
    static const QStringList ids{"Mouse", "Pencil",      "Marker", "Marker2", "Marker3", "Eraser", "ClearScreen",
                                 "Zoom",  "Hide",        "Show",   "Undo",    "Redo",    "Text",   "Annotations",
                                 "Url",   "Save",        "Load",   "Print",   "Timer",   "Score",  "Keyboard",
                                 "HideToolbar"};
    QString toolTips = QStringLiteral(
        R"(<toolTip name="SaveExists" x="9" y="7" visible="true" tooltip="" fontName="ToolbarFont" fontSize="16" scaleX="1" scaleY="1" glowColor="0xFF0000"/>)");
    for (int i = 0; i < ids.size(); ++i)
        toolTips += replaced.contains(ids.at(i)) ? replaced.value(ids.at(i)) : QStringLiteral(
                        R"(<toolTip name="%1" x="%2" y="7" visible="true" tooltip="%1" fontName="ToolbarFont" fontSize="16" scaleX="1" scaleY="1" glowColor="%3" align="center_center"/>)")
                        .arg(ids.at(i))
                        .arg(40 * (i + 1))
                        .arg(ids.at(i) == QLatin1String("Annotations") ? QStringLiteral("0x00FF00")
                                                                       : QStringLiteral("0xFFAA00"));
    return QStringLiteral(R"(<languages><language id="en"><loadSave/><toolTips>%1</toolTips></language></languages>)")
        .arg(toolTips);
}

// Stands in for the overlay that the tools act on: it records what the tool bar asks of it,
// and its zoom and spotlight are what a test sets.
class RecordingOverlay : public toolbar::core::ActiveOverlay
{
public:
    struct Log
    {
        QStringList calls;
        toolbar::core::TouchRouting routing;
        bool zoomedIn = false;
        bool spotlightOn = false;
        // What zooming out of the gadget layer does of itself: select "GenericEdit".
        toolbar::core::Toolbar *toolbar = nullptr;
    };

    explicit RecordingOverlay(std::shared_ptr<Log> log) : _log(std::move(log)) {}

    void route(const toolbar::core::TouchRouting &routing) override { _log->routing = routing; }
    void undo() override { _log->calls.append(QStringLiteral("undo")); }
    void redo() override { _log->calls.append(QStringLiteral("redo")); }
    void clearScreen() override { _log->calls.append(QStringLiteral("clearScreen")); }
    void deselectGadget() override { _log->calls.append(QStringLiteral("deselectGadget")); }
    bool zoomedIn() const override { return _log->zoomedIn; }
    void zoomOut() override
    {
        _log->calls.append(QStringLiteral("zoomOut"));
        _log->zoomedIn = false;
        if (_log->toolbar)
            _log->toolbar->selectTool(toolbar::core::Toolbar::TOOL_GENERIC_EDIT);
    }
    bool spotlightOn() const override { return _log->spotlightOn; }
    void switchSpotlightOff() override
    {
        _log->calls.append(QStringLiteral("spotlightOff"));
        _log->spotlightOn = false;
    }
    void setFontColour(const QString &id, bool apply) override
    {
        _log->calls.append(QStringLiteral("fontColour ") + id + (apply ? " apply" : ""));
    }
    void setFontBackgroundColour(const QString &id, bool apply) override
    {
        _log->calls.append(QStringLiteral("fontBackground ") + id + (apply ? " apply" : ""));
    }
    void setFontWeight(const QString &id) override { _log->calls.append(QStringLiteral("fontWeight ") + id); }

private:
    std::shared_ptr<Log> _log;
};

// The facade started on a host with drawn assets, the tool bar shown and its overlay recorded.
class ToolbarBarTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        _assets = std::make_shared<DrawnAssets>();
        _assets->languages = languagesFile();
    }

    // Builds the toolbar; tests that change the fixture's assets call it after. The build's
    // console lines are kept when asked.
    void start(bool keepConsole = false)
    {
        _host = new platform::display::Sprite();
        stage().addChild(_host);
        auto *mainContainer = new platform::display::Sprite();
        mainContainer->setName(QStringLiteral("mainContainer"));
        _host->addChild(mainContainer);
        toolbar::core::ToolbarMain::instance().init(toolbar::params::ToolbarParams(
            QStringLiteral("Book"), QStringLiteral("Publisher"), _host, 1024, 768, 70, 582, 1, _assets,
            {QStringLiteral("ToolbarFont")}, QStringLiteral("ToolbarFont"), QStringLiteral("en"), false, true));
        toolbar::core::ToolbarMain::instance().show();
        _log = std::make_shared<RecordingOverlay::Log>();
        _log->toolbar = bar();
        bar()->setActiveOverlay(std::make_unique<RecordingOverlay>(_log));
        advance(1000);  // the start-up slides and tweens settle
        if (!keepConsole)
            clearConsole();
    }

    static toolbar::core::Toolbar *bar() { return toolbar::core::ToolbarMain::instance().toolbar(); }
    static platform::display::DisplayObject *element(const QString &id) { return bar()->element(id); }
    static platform::display::Button *button(const QString &id)
    {
        return qobject_cast<platform::display::Button *>(element(id));
    }

    // The fixture draws normal pictures blue and active ones yellow.
    static QColor colourOf(const platform::display::Texture &texture) { return texture.toImage().pixelColor(0, 0); }
    static bool showsActive(const platform::display::Button *shown)
    {
        return colourOf(shown->upState()) == QColor(Qt::yellow);
    }

    // Taps an element where it lies on the stage now.
    void press(const QString &id)
    {
        platform::display::DisplayObject *target = element(id);
        ASSERT_TRUE(target) << id.toStdString();
        const QPointF centre = target->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    std::shared_ptr<DrawnAssets> _assets;
    std::shared_ptr<RecordingOverlay::Log> _log;
    platform::display::Sprite *_host = nullptr;
};

} // namespace toolbar_bar_fixture
