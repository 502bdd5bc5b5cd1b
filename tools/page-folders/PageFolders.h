#pragma once

#include "UnitTypes/PageCase.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace pagefolders {

// One file an exercise reads from its object folder, named without extension.
struct Asset
{
    enum class Kind {
        // A picture of the given size.
        Picture,
        // An atlas whose regions are `parts`, each of the given size.
        Atlas,
        // A short sound saying `words`.
        Sound,
        // The page's main audio: `parts` spoken one after another, part i from `startsMs` i.
        MainAudio,
        // A data file the exercise reads, kind named by `words` ("karaokeImage2" for obj_params).
        Data,
        // The video description that the navigation bar's video button plays.
        VideoDescription,
    };
    Kind kind = Kind::Picture;
    QString name;
    QSize size;
    QStringList parts;
    QList<double> startsMs;
    double lengthMs = 0;
    QString words;
};

// An object folder of the book and what its page builds there.
struct ObjectFolder
{
    QString path;  // "assets/books/book1/unit/1/part1/obj4/"
    QString unitType;
    int unit = 0;
    int part = 0;
    int obj = 0;
    QList<UnitTypes::ExerciseCase> exercises;
    QList<Asset> assets;
};

// Every object folder that a page of the book loads, from the page tables, in table order: the
// course units, posters, revision, revision activity, sing-and-make and activity-book pages. The
// game sections, grammar videos and songs have folders of their own makers.
QList<ObjectFolder> objectFolders();

// The assets that one exercise of a page reads from the folder of object `obj`.
QList<Asset> assetsOf(const UnitTypes::ExerciseCase &exercise, int obj);

} // namespace pagefolders
