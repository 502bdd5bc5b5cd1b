/*
 * Puts two team counters and a reset button on a picture that stays in view whether or not the
 * gadget is selected. Selection only adds the header window and an outline around the board. The
 * gadget can be dragged but not resized, so the base update refuses every rectangle and no resize
 * handle is made.
 */
#include "toolbar/gadgets/ScoreBoardGadget.h"

#include "ToolbarAssetsBase.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/VectorShape.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/gadgets/GadgetTitles.h"
#include "toolbar/gadgets/TimerCounter.h"

namespace toolbar::gadgets {

namespace {
// Without assets this gives a default texture, so the board can still be built.
platform::display::Texture textureOf(const QString &name)
{
    ToolbarAssetsBase *assets = core::ToolbarMain::assets();
    return assets ? assets->getTexture(name) : platform::display::Texture();
}
// Keeps the header title on one line: a caption of "Score", a line feed and "Board" becomes "Score
// Board".
QString scoreTitle()
{
    QString title = gadgetTitle(QStringLiteral("Score"));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return title;
}
} // namespace

ScoreBoardGadget::ScoreBoardGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, scoreTitle(), HEADER_COLOR, HEADER_HEIGHT, true, false, 0)
{
    setName(QStringLiteral("Toolbar Score Board Gadget"));
    _background = _createSelectedWindowBorder(QColor::fromRgb(0xB3B3B3), true, false);
    _selectedBorder = _createSelectedWindowBorder(Qt::black, true, true);
    _selectedContainer->addChild(_background);
    _selectedContainer->addChild(_selectedBorder);
    // Added to the gadget itself rather than to a face, so selection does not hide it. The
    // counters and the button follow later, which puts them above the picture.
    addChild(new platform::display::Image(textureOf(QStringLiteral("score_BG"))));
    teamA = new TimerCounter(false, QStringLiteral("score"));
    teamA->setXY(18, 19);
    teamA->maxValue = MAX_VALUE;
    addChild(teamA);
    teamB = new TimerCounter(true, QStringLiteral("score"));
    teamB->setXY(108, 19);
    teamB->maxValue = MAX_VALUE;
    addChild(teamB);
    txtReset = new platform::display::Button(textureOf(QStringLiteral("score_Reset_0")));
    txtReset->setName(QStringLiteral("reset"));
    txtReset->setXY(80, 85);
    txtReset->setScale(0.8);
    addChild(txtReset);
    txtReset->addEventListener(
        platform::display::EventType::Triggered, this, [this](platform::display::Event &) { reset(); }, this);
}

void ScoreBoardGadget::selectGadget(bool selected)
{
    placeFrame(selected, _background, _selectedBorder);
    ABaseGadget::selectGadget(selected);
}

// Writes the text of both counters directly, with two digits even for zero.
void ScoreBoardGadget::reset()
{
    teamA->setText(QStringLiteral("00"));
    teamB->setText(QStringLiteral("00"));
}

// Replaces the base behaviour of hiding the gadget: closing goes through the toolbar, which is
// told to stop showing the score.
void ScoreBoardGadget::_onHeaderButtonTriggered(platform::display::Event &event)
{
    Q_UNUSED(event);
    core::ToolbarMain::instance().showScore(false);
}

} // namespace toolbar::gadgets
