#pragma once

#include "UnitTypes/UnitTypeBase.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace exercises {
class ExerciseBase;
}

namespace UnitTypes {

// The page of the second course unit until its own page class is written: one karaoke exercise
// per object, of the four karaoke types, from a small table by part and object, so that each
// type opens from a part screen of the book. Its lines and words are the demo book's too, which
// speaks them in the slots that the windows here name.
class KaraokeSamplerPage : public UnitTypeBase
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("UnitTypes.Unit.Unit2");
    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");
    // Every spoken line of a sample's main audio has a slot this long; line i sings in slot i.
    static constexpr double SlotMs = 3000;

    enum class Kind { Text, Scroll, Image, LinkedImage };
    // Every optional asset, only what the type needs, a data file that cannot be read, or no
    // folder at all.
    enum class Folder { Rich, Bare, Malformed, Missing };

    struct Sample
    {
        int partNo;
        int objNo;
        Kind kind;
        Folder folder;
    };
    static const QList<Sample> &samples();

    // The lines of the text karaoke samples; the first line is sung again after the last.
    static const QStringList &chantLines();
    // The lines of the scrolling sample, more than the page holds.
    static const QStringList &scrollLines();
    // The words of the picture samples, picture n (from 1) showing word n - 1.
    static const QStringList &pictureWords();
    // What the main audio says, slot by slot, for a kind.
    static QStringList spokenSlots(Kind kind);

    KaraokeSamplerPage();

    static void registerClass();

private:
    exercises::ExerciseBase *make(const Sample &sample);
};

} // namespace UnitTypes
