#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace exercises::Write {

// Where a picture or a check button stands and its uniform scale.
struct PlaceParams
{
    double x = 0;
    double y = 0;
    double scale = 1;
};

// One input field of a sentence, in the exercise's coordinates. No accepted answers make a free
// field, which takes any text and is never judged.
struct WriteFieldParams
{
    double x = 0;
    double y = 0;
    double width = 100;
    double height = 30;
    QString font = QStringLiteral("VAGRoundedStd");
    int size = 20;
    quint32 color = 0x000000;
    bool bold = false;
    QString align = QStringLiteral("left");
    QStringList answers;
    int maxChars = 0;  // 0: 25
    bool case_sensitive = false;
    bool wordWrap = false;
    QString vAlign = QStringLiteral("middle");
};

// One sentence: its number (also its check button's), its fields in order and its button's place.
struct WriteSentenceParams
{
    int id = 0;
    QList<WriteFieldParams> texts;
    PlaceParams button;
};

} // namespace exercises::Write
