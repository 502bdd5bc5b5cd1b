#pragma once

#include "UnitTypes/UnitTypeBase.h"

#include <QList>
#include <QString>

namespace exercises {
class ExerciseBase;
}

namespace UnitTypes {

// The page of the first course unit until its own page class is written: it builds, from a small
// table by part and object, one exercise of each type the exercise framework has, so that every
// type opens from a part screen of the book.
class ExerciseSamplerPage : public UnitTypeBase
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("UnitTypes.Unit.Unit1");
    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");

    // The types of the table.
    // A pair is two write exercises on the page under one score box.
    enum class Kind { Video, Display, Write, WritePair };

    // What the object folder holds: every optional asset, only what the type needs, or nothing at
    // all (no folder).
    enum class Folder { Rich, Bare, Missing };

    // One object of the table: which type, what its folder holds, and whether the page asks for
    // the rubric and background pictures, a notification and a custom text.
    struct Sample
    {
        int partNo;
        int objNo;
        Kind kind;
        Folder folder;
        bool pictures = false;
        bool notification = false;
        QString customText;
    };
    static const QList<Sample> &samples();
    // The file-name prefix of the kind's textures.
    static QString filesPrefix(Kind kind);

    ExerciseSamplerPage();

    // Registers the page under its qualified name.
    static void registerClass();

private:
    void build(const Sample &sample);
    exercises::ExerciseBase *make(const Sample &sample, int sentenceRow);
};

} // namespace UnitTypes
