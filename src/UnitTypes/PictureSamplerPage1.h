#pragma once

#include "UnitTypes/UnitTypeBase.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

namespace exercises {
class ExerciseBase;
}

namespace UnitTypes {

// The page of the fourth course unit until its own page class is written: one picture or choice
// exercise per object, from a small table by part and object, so that every such type opens from
// a part screen of the book, with a rich folder, a bare one and a missing one.
class PictureSamplerPage1 : public UnitTypeBase
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("UnitTypes.Unit.Unit4");
    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");

    enum class Kind { Matching, MultipleChoice, ShowAnswer, DragAndDrop, DragAndDropCopies };
    // What the object folder holds: every optional asset, only what the type needs, or no folder.
    enum class Folder { Rich, Bare, Missing };

    struct Sample
    {
        int partNo;
        int objNo;
        Kind kind;
        Folder folder;
        bool pictures = false;
        bool notification = false;
    };
    static const QList<Sample> &samples();
    static QString filesPrefix(Kind kind);

    // The layout the page gives each type, which the demo book draws its pictures for.
    static constexpr int MatchingItems = 4;
    static constexpr int ChoiceSentences = 4;
    static constexpr int ChoicesPerSentence = 6;
    static constexpr int ShowAnswerItems = 3;
    static constexpr QSize BackgroundSize{800, 390};
    static constexpr QSize RubrikSize{700, 60};
    static constexpr QSize ShowAnswerPictureSize{200, 180};
    static constexpr QSize DragPictureSize{100, 100};
    // Source pictures and copies per source picture of the two drag-and-drop variants.
    static int dragPictures(Kind kind) { return kind == Kind::DragAndDropCopies ? 3 : 4; }
    static int dragCopies(Kind kind) { return kind == Kind::DragAndDropCopies ? 3 : 1; }

    PictureSamplerPage1();

    static void registerClass();

private:
    exercises::ExerciseBase *make(const Sample &sample);
};

} // namespace UnitTypes
