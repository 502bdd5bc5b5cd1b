#pragma once

#include "toolbar/core/ToolIds.h"

#include "toolbar/core/OptionBarSlides.h"
#include "toolbar/core/ToolbarButtonLooks.h"
#include "toolbar/core/ToolbarGlow.h"

#include "platform/display/Sprite.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::display {
class Button;
class DisplayObject;
class Event;
class TouchEvent;
} // namespace platform::display
namespace toolbar::params {
class ToolbarParams;
}

namespace toolbar::core {

class ActiveOverlay;

// The strip of whiteboard tools along the bottom of the stage: the main bar of tool and command
// buttons with the notes indicator, in front of the draw bar (stroke widths and colours) and the
// font bar (text colours, backgrounds and attributes), which slide up behind it for the tools
// that need them. It keeps the one selected tool of the program and the option chosen for each
// tool, which the drawing layers read when they handle a touch.
class Toolbar : public platform::display::Sprite, public ToolIds
{
    Q_OBJECT
public:
    // Tools of the bar alone, beside the shared ids of `ToolIds`.
    static inline const QString TOOL_MARKER3 = QStringLiteral("Marker3");
    static inline const QString TOOL_TEXT_EDIT = QStringLiteral("TextEdit");
    static inline const QString TOOL_ZOOM_EDIT = QStringLiteral("ZoomEdit");
    static inline const QString TOOL_GENERIC_EDIT = QStringLiteral("GenericEdit");

    // Options of the draw bar and the font bar.
    static inline const QString TOOL_DRAW_WEIGHT_1 = QStringLiteral("drawWeight1");
    static inline const QString TOOL_DRAW_WEIGHT_2 = QStringLiteral("drawWeight2");
    static inline const QString TOOL_DRAW_WEIGHT_3 = QStringLiteral("drawWeight3");
    static inline const QString TOOL_DRAW_WEIGHT_4 = QStringLiteral("drawWeight4");
    static inline const QString TOOL_DRAW_WEIGHT_5 = QStringLiteral("drawWeight5");
    static inline const QString TOOL_DRAW_COLOUR_1 = QStringLiteral("drawColour1");
    static inline const QString TOOL_DRAW_COLOUR_2 = QStringLiteral("drawColour2");
    static inline const QString TOOL_DRAW_COLOUR_3 = QStringLiteral("drawColour3");
    static inline const QString TOOL_DRAW_COLOUR_4 = QStringLiteral("drawColour4");
    static inline const QString TOOL_DRAW_COLOUR_5 = QStringLiteral("drawColour5");
    static inline const QString TOOL_DRAW_COLOUR_6 = QStringLiteral("drawColour6");
    static inline const QString TOOL_DRAW_COLOUR_7 = QStringLiteral("drawColour7");
    static inline const QString TOOL_DRAW_COLOUR_8 = QStringLiteral("drawColour8");
    static inline const QString TOOL_DRAW_COLOUR_9 = QStringLiteral("drawColour9");
    static inline const QString TOOL_DRAW_COLOUR_10 = QStringLiteral("drawColour10");
    static inline const QString TOOL_DRAW_COLOUR_11 = QStringLiteral("drawColour11");
    static inline const QString TOOL_DRAW_COLOUR_12 = QStringLiteral("drawColour12");
    static inline const QString TOOL_FONT_COLOUR_12 = QStringLiteral("fontColour12");
    static inline const QString TOOL_FONT_COLOUR_11 = QStringLiteral("fontColour11");
    static inline const QString TOOL_FONT_COLOUR_1 = QStringLiteral("fontColour1");
    static inline const QString TOOL_FONT_COLOUR_2 = QStringLiteral("fontColour2");
    static inline const QString TOOL_FONT_COLOUR_4 = QStringLiteral("fontColour4");
    static inline const QString TOOL_FONT_COLOUR_8 = QStringLiteral("fontColour8");
    static inline const QString TOOL_FONTBACKGROUND_COLOUR_0 = QStringLiteral("fontBackgroundColour0");
    static inline const QString TOOL_FONTBACKGROUND_COLOUR_11 = QStringLiteral("fontBackgroundColour11");
    static inline const QString TOOL_FONTBACKGROUND_COLOUR_1 = QStringLiteral("fontBackgroundColour1");
    static inline const QString TOOL_FONTBACKGROUND_COLOUR_2 = QStringLiteral("fontBackgroundColour2");
    static inline const QString TOOL_FONTBACKGROUND_COLOUR_4 = QStringLiteral("fontBackgroundColour4");
    static inline const QString TOOL_FONTBACKGROUND_COLOUR_8 = QStringLiteral("fontBackgroundColour8");
    static inline const QString TOOL_FONTWEIGHT_BOLD = QStringLiteral("fontWeightBold");
    static inline const QString TOOL_FONTWEIGHT_ITALIC = QStringLiteral("fontWeightItalic");
    static inline const QString TOOL_FONTWEIGHT_DECREASE = QStringLiteral("fontWeightDecrease");
    static inline const QString TOOL_FONTWEIGHT_INCREASE = QStringLiteral("fontWeightIncrease");
    static inline const QString TOOL_FONTWEIGHT_UNDERLINE = QStringLiteral("fontWeightUnderline");

    // The glow of a chosen option, and how long the bars and highlights take.
    static constexpr quint32 OptionGlowColor = 0x0000FF;
    static constexpr quint32 MouseNotificationColor = 0x009900;
    static constexpr double SlideMs = OptionBarSlides::SlideMs;

    // The groups of options a tool remembers; the draw bar shows only the selected tool's groups.
    enum class OptionGroup { Weight, Colour, FontColour, FontBackground };

    Toolbar(int appWidth, int appHeight, const params::ToolbarParams &params);
    ~Toolbar() override;

    int barHeight() const { return _barHeight; }
    void setBarHeight(int height) { _barHeight = height; }

    // Moves the pivot of the object to the point that `align` names ("center_center": the
    // horizontal word, "_", the vertical word) without moving it on screen; "" leaves it.
    static void alignAndKeepXY(platform::display::DisplayObject *object, const QString &align = {});

    // Called by the save system on each change of screen: whether saved notes files hold notes
    // (annotation pages) for the screen now shown.
    void highlightNotesExist(bool exist);
    void highlightAnnotationsExist(bool exist);

    // The tool of the whole program; "" until the facade's first selection.
    const QString &selectedTool() const { return _selectedTool; }
    // The cursor the last tool asked for.
    const QString &mouseCursor() const { return _mouseCursor; }
    void selectTool(const QString &tool, bool playAudio = true);
    // Runs a command with its cue, as its button does after its own checks.
    void doCommand(const QString &command);

    // The option chosen for each tool, "" until first set.
    QString defaultPencilWeight;
    QString defaultPencilColor;
    QString defaultMarkerWeight;
    QString defaultMarkerColor;
    QString defaultMarker2Color;
    QString defaultEraserWeight;
    QString defaultFontColour;
    QString defaultFontBackgroundColour;

    void selectDrawWeight(const QString &weight);
    void selectDrawColour(const QString &colour);
    void selectFontColour(const QString &colour, bool applyToOverlayGadgets = true);
    void selectFontBackgroundColour(const QString &colour, bool applyToOverlayGadgets = true);
    void selectFontWeight(const QString &weight);

    // The element built for an id (buttons of all bars, and "SaveExists"), or none.
    platform::display::DisplayObject *element(const QString &id) const;
    platform::display::Sprite *mainBar() const { return _mainBar; }
    platform::display::Sprite *drawBar() const { return _drawBar; }
    platform::display::Sprite *fontBar() const { return _fontBar; }
    platform::display::Sprite *weightGroup() const { return _weightGroup; }
    platform::display::Sprite *coloursGroup() const { return _coloursGroup; }
    bool drawbarRaised() const { return _optionBars.drawBarRaised(); }
    bool fontbarRaised() const { return _optionBars.fontBarRaised(); }

    // The overlay the tools act on; the facade's current page unless a test stands in for it.
    ActiveOverlay &activeOverlay() { return *_activeOverlay; }
    void setActiveOverlay(std::unique_ptr<ActiveOverlay> overlay);

private:
    // What a tap on a button does, and what a tool's activation runs, keyed by id.
    using Action = void (*)(Toolbar &toolbar, const QString &id);
    static const QHash<QString, Action> &buttonActions();
    struct Command
    {
        Action run;
        bool cueFirst;  // the cue plays before the command instead of after it
    };
    static const QHash<QString, Command> &commands();

    void onToolbarButtonTriggered(platform::display::Event &event);
    void onButtonTouch(platform::display::TouchEvent &event);
    void refreshLook(const QString &id);

    void activateTool(const QString &tool, bool playAudio);
    void highlightTool(const QString &tool);
    void playAudio(const QString &name, bool play);
    void check4MouseNotification();
    void existsFlash(const QString &id);
    void printScreen();
    void changeMouseCursor(const QString &cursor);

    void handleOptionsBar(const QString &tool);
    void showOptionsOf(const QString &tool);
    // Takes the choice for the selected tool's option of the group, with its glow; false when
    // the tool has no option of the group.
    bool selectDrawOption(OptionGroup group, const QString &id);
    void removeGlow(const QString &id);
    void addOptionGlow(const QString &id);

    int _appWidth;
    int _appHeight;
    int _barHeight = 0;
    QString _selectedTool;
    QString _mouseCursor;
    platform::display::Sprite *_mainBar = nullptr;
    platform::display::Sprite *_drawBar = nullptr;
    platform::display::Sprite *_fontBar = nullptr;
    platform::display::Sprite *_weightGroup = nullptr;
    platform::display::Sprite *_coloursGroup = nullptr;
    QHash<QString, QPointer<platform::display::DisplayObject>> _elements;
    ToolbarButtonLooks _looks;
    OptionBarSlides _optionBars;
    ToolbarGlow _glows;
    std::unique_ptr<ActiveOverlay> _activeOverlay;
};

} // namespace toolbar::core
