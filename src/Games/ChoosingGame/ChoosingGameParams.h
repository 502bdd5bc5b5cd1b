#pragma once

#include "Games/ChoosingGame/Question.h"

#include "platform/runtime/FileStore.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>

#include <optional>

namespace Games::ChoosingGame {

// Where a picture of the quiz stands and how it is sized. With a scale other than 1 both sides
// are multiplied by it; without a scale, scaleX and scaleY each multiply one side.
struct Placement
{
    double x = 0;
    double y = 0;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;

    // The factors the picture's width and height are multiplied by.
    double widthFactor() const;
    double heightFactor() const;
};

// A text field of the quiz: its first text, box, font and place.
struct TextBlock
{
    QString text;
    double width = 0;
    double height = 0;
    QString fontName;
    double fontSize = 0;
    unsigned int fontColor = 0x000000;
    bool fontBold = false;
    QString fontHAlign;
    QString fontVAlign;
    double x = 0;
    double y = 0;
};

struct TeamEntry
{
    int id = 0;
    QString name;
    Placement logo;
    TextBlock counter;
};

// The team quiz as its object folder's "cg_params.json" describes it. Every key but the scales is
// required: a file that lacks one, or gives it in another form, is refused as a whole.
class ChoosingGameParams
{
public:
    // A file read from the book: far above any real quiz, low enough that a broken or hostile
    // file cannot fill memory.
    static constexpr qsizetype kMaxBytes = 512 * 1024;

    // The file's text parsed within the bound, or nothing with a console line naming `source`.
    static std::optional<QJsonDocument> readFile(const QByteArray &bytes, const QString &source);
    // The same for a file read within `kMaxBytes`: one past the bound is refused with a console
    // line. A missing file gives nothing without a line; the game says which file it missed.
    static std::optional<QJsonDocument> readFile(const platform::runtime::BoundedFile &file, const QString &source);
    // The parsed file as records, or nothing with a console line naming `source` and the first
    // key that is missing or of the wrong form.
    static std::optional<ChoosingGameParams> fromJson(const QJsonDocument &document, const QString &source);

    const Placement &background() const { return _background; }
    const Placement &rubrik() const { return _rubrik; }
    const QList<TeamEntry> &teams() const { return _teams; }
    const TextBlock &questionTextField() const { return _questionTextField; }
    const QList<Placement> &answers() const { return _answers; }
    const QList<Question> &questions() const { return _questions; }

private:
    Placement _background;
    Placement _rubrik;
    QList<TeamEntry> _teams;
    TextBlock _questionTextField;
    QList<Placement> _answers;
    QList<Question> _questions;
};

} // namespace Games::ChoosingGame
