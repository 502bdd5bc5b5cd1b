#pragma once

#include "toolbar/core/ActiveOverlay.h"
#include "toolbar/core/OptionBarSlides.h"
#include "toolbar/core/Toolbar.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the toolbar is made of, as data: the buttons of each bar, how each tool routes touches and
// which options it remembers.
namespace toolbar::core {

// One element of the main bar, in the order of construction; an empty normal texture marks the
// notes indicator.
struct MainButton
{
    QString id;
    QString normal;
    QString active;
};

// One button of an option bar.
struct OptionButton
{
    QString id;
    QString texture;
    double x;
};

// How a tool routes touches and which cursor it shows.
struct ToolRow
{
    QString tool;
    QString cursor;
    TouchRouting routing;
};

// One option a tool remembers: where the choice is kept, the choice it starts with, and how a
// choice is applied.
struct RememberedOption
{
    Toolbar::OptionGroup group;
    QString Toolbar::*choice;
    QString firstChoice;
    void (*select)(Toolbar &toolbar, const QString &id);
};

// The options each tool with an option bar remembers, applied in their order when it is selected.
struct DrawOptions
{
    QStringList tools;
    OptionsBar bar;
    QList<RememberedOption> options;

    bool has(Toolbar::OptionGroup group) const;
};

// The font bar from left to right: each label with the buttons that follow it. The x values
// include the bar's shift of 50 points to the right.
struct FontSection
{
    QString label;
    double labelX;
    QString tooltipRecord;  // the record whose visibility gives the label a tooltip; "" never
    QList<OptionButton> buttons;
};

const QList<MainButton> &mainButtons();
const QList<OptionButton> &weightButtons();
const QList<OptionButton> &colourButtons();
const QList<FontSection> &fontSections();

// The tool's row, or none for commands and unknown ids.
const ToolRow *toolRow(const QString &tool);

const QList<DrawOptions> &drawOptions();
const DrawOptions *drawOptionsOf(const QString &tool);
// The tool's option of the group, or none.
const RememberedOption *optionOf(const QString &tool, Toolbar::OptionGroup group);

bool isEditTool(const QString &tool);
// Whether the id is one of the buttons of the font bar's section.
bool isFontButton(int section, const QString &id);

} // namespace toolbar::core
