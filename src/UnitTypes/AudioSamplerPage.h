#pragma once

#include "UnitTypes/UnitTypeBase.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace exercises {
class ExerciseBase;
}

namespace UnitTypes {

// The page of the third course unit until its own page class is written: it builds, from a small
// table by part and object, one of the audio exercise types per object, so that each type opens
// from a part screen of the book, in a rich and a bare form.
class AudioSamplerPage : public UnitTypeBase
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("UnitTypes.Unit.Unit3");
    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");

    // The types of the table; a balloon page with buttons also has audio buttons over its picture.
    enum class Kind { AudioButton, AudioTextBalloon, BalloonWithButtons, AudioText, ComicStrip };

    // What the object folder holds: every optional asset, or only what the type needs.
    enum class Folder { Rich, Bare };

    // One object of the table. A rich object also has pictures, a notification and a custom text.
    struct Sample
    {
        int partNo;
        int objNo;
        Kind kind;
        Folder folder;
    };
    static const QList<Sample> &samples();

    // What the sounds of each type say, in index order, so the demo book speaks the same texts.
    static const QStringList &audioButtonWords();
    static const QStringList &balloonTexts();
    // The lines of the audio text, and what each of its two click areas says.
    static const QStringList &audioTextLines();
    static QStringList audioTextAreaWords();
    // The speech texts of the comic strip, two per page.
    static const QStringList &comicStripLines();
    // The main audio of an object that lights no texts, spoken.
    static QString mainAudioWords(const Sample &sample);
    // The main audio of the types that light their texts: their lines spoken in order, line i
    // in the slot from i times LineSlotMs, which their time windows follow. Empty for the others.
    static QStringList mainAudioLines(const Sample &sample);
    static constexpr double LineSlotMs = 2200;

    AudioSamplerPage();

    static void registerClass();

private:
    void build(const Sample &sample);
};

} // namespace UnitTypes
