#pragma once

#include "UnitTypes/PageCase.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace UnitTypes::Work {

// The follow exercise, which only the activity book uses and the shared records do not hold.
struct FollowSettings
{
    bool firstClicked = false;
    bool helpOn = false;
    // The tap points, point 1 first, with their sizes.
    QList<QPointF> clickXY;
    QList<QSizeF> clickSize;
    // The arrows, arrow 1 first.
    QList<QPointF> arrowXY;
    QList<double> arrowPercent;
    // The point numbers (from 1) in the order they are to be tapped.
    QList<int> correctOrder;
};

// One activity-book page: a case of the shared page tables with at most one exercise, and the two
// things those tables cannot say: the audio-player notification and the follow exercise (given
// here, with the case's exercise list left empty).
struct WorkPage
{
    PageCase page;
    bool audioPlayerNotification = false;
    std::optional<FollowSettings> follow;
    // The follow page's rubric and background (the shared records carry them for the others).
    PicturePlacement followRubrik;
    PicturePlacement followBackground;
    // A drag-and-drop page's tap area over the whole page, which the shared record lacks; it is
    // handed over once the exercise is on the page, before anything has loaded.
    bool dragClickBackground = false;
};

struct WorkUnitPages
{
    int unit = 0;
    QList<WorkPage> pages;
};

// The page tables of the eight activity-book units, one file per unit (WorkNPages.cpp).
const WorkUnitPages &work1Pages();
const WorkUnitPages &work2Pages();
const WorkUnitPages &work3Pages();
const WorkUnitPages &work4Pages();
const WorkUnitPages &work5Pages();
const WorkUnitPages &work6Pages();
const WorkUnitPages &work7Pages();
const WorkUnitPages &work8Pages();

} // namespace UnitTypes::Work
