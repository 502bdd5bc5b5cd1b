/*
 * Turns the bytes of a quiz description into checked records in two steps: readFile bounds the
 * size and parses the JSON, then fromJson walks the object and fills a ChoosingGameParams. Each
 * nested object gets its own Fields, and all of them share one Problems through a pointer, so a
 * bad key at any depth is noted in one place. Reading carries on past a bad key with empty values,
 * and only at the end does fromJson choose between the records and a single console line.
 */
#include "Games/ChoosingGame/ChoosingGameParams.h"

#include "platform/console/Console.h"
#include "platform/runtime/BoundedXml.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace Games::ChoosingGame {

namespace {

// The first key of the file that is missing or of the wrong form, by its path in the file.
struct BadKey
{
    QString path;
    QString form;
};

// What one reading of a file found wrong: the first bad key only, as the console names one.
class Problems
{
public:
    // Later reports are dropped, which lets callers check in layers: for a missing "x", value()
    // reports that it is missing, then number() that it is not a number, and the console shows
    // only the first, more exact one.
    void report(const QString &path, const QString &form)
    {
        if (!_first)
            _first = BadKey{path, form};
    }
    const std::optional<BadKey> &first() const { return _first; }

private:
    std::optional<BadKey> _first;
};

// Reads the keys of one object, naming each by its path for the console. A key that is missing
// or of the wrong form is reported and read as an empty value, so the reading goes on to its end
// and the first problem decides.
class Fields
{
public:
    // The Problems object is held by address and must outlive every Fields made from it; object()
    // and entry() pass the same one down.
    Fields(QJsonObject object, QString path, Problems &problems)
        : _object(std::move(object)), _path(std::move(path)), _problems(&problems)
    {
    }

    QJsonValue value(const char *key) const
    {
        // An absent key reads as undefined, but an explicit null counts as found here and is
        // caught by the caller's type check.
        const QJsonValue found = _object.value(QLatin1String(key));
        if (found.isUndefined())
            report(pathOf(key), QStringLiteral("is missing"));
        return found;
    }
    double number(const char *key) const
    {
        const QJsonValue found = value(key);
        if (!found.isDouble())
            report(pathOf(key), QStringLiteral("is not a number"));
        return found.toDouble();
    }
    std::optional<double> optionalNumber(const char *key) const
    {
        // Absence is tested first because number() would report it. A key that is present must
        // still be a number, so "scale": null refuses the file.
        if (!_object.contains(QLatin1String(key)))
            return std::nullopt;
        return number(key);
    }
    int whole(const char *key) const
    {
        const double found = number(key);
        // A double holds every int exactly, so 3.0 gives 3, while 2.5 and 3000000000 are reported.
        // The range test has to come before the cast, since converting an out-of-range double to
        // int is undefined.
        if (found != std::trunc(found) || std::abs(found) > 2147483647.0) {
            report(pathOf(key), QStringLiteral("is not a whole number"));
            return 0;
        }
        return static_cast<int>(found);
    }
    QString text(const char *key) const
    {
        const QJsonValue found = value(key);
        if (!found.isString())
            report(pathOf(key), QStringLiteral("is not a text"));
        return found.toString();
    }
    bool flag(const char *key) const
    {
        const QJsonValue found = value(key);
        if (!found.isBool())
            report(pathOf(key), QStringLiteral("is not true or false"));
        return found.toBool();
    }
    Fields object(const char *key) const
    {
        const QJsonValue found = value(key);
        if (!found.isObject())
            report(pathOf(key), QStringLiteral("is not an object"));
        // A value of another type becomes an empty object, so its required keys are reported too,
        // but after this one.
        return Fields(found.toObject(), pathOf(key), *_problems);
    }
    // The list under "array" of the object at `key`.
    QJsonArray list(const char *key) const
    {
        // For the key "teams" this reads {"teams": {"array": [...]}}. When the outer object is
        // absent, "teams" is named rather than "teams.array".
        const QJsonValue found = object(key).value("array");
        if (!found.isArray())
            report(pathOf(key) + QStringLiteral(".array"), QStringLiteral("is not a list"));
        return found.toArray();
    }
    QString pathOf(const char *key) const
    {
        // The root has an empty path, so its keys stand alone; below it the parts add up, as in
        // "teams.array[1].logo.x".
        return _path.isEmpty() ? QLatin1String(key) : _path + QLatin1Char('.') + QLatin1String(key);
    }
    void report(const QString &path, const QString &form) const { _problems->report(path, form); }

    // The object at `index` of `list`, named `path`[index].
    Fields entry(const QJsonArray &list, qsizetype index, const QString &path) const
    {
        const QString name = QStringLiteral("%1[%2]").arg(path).arg(index);
        if (!list.at(index).isObject())
            report(name, QStringLiteral("is not an object"));
        return Fields(list.at(index).toObject(), name, *_problems);
    }

private:
    QJsonObject _object;
    QString _path;
    Problems *_problems;
};

Placement placement(const Fields &fields)
{
    Placement place;
    place.x = fields.number("x");
    place.y = fields.number("y");
    place.scale = fields.optionalNumber("scale");
    place.scaleX = fields.optionalNumber("scaleX");
    place.scaleY = fields.optionalNumber("scaleY");
    return place;
}

TextBlock textBlock(const Fields &fields)
{
    TextBlock block;
    const QJsonValue text = fields.value("text");
    // A counter may be written as 0 or "0" with the same result. Fifteen significant digits print
    // 0.1 as "0.1", without binary rounding noise.
    if (text.isDouble())
        block.text = QString::number(text.toDouble(), 'g', 15);
    else if (text.isString())
        block.text = text.toString();
    else
        fields.report(fields.pathOf("text"), QStringLiteral("is neither a text nor a number"));
    block.width = fields.number("width");
    block.height = fields.number("height");
    block.fontName = fields.text("fontName");
    block.fontSize = fields.number("fontSize");
    const double colour = fields.number("fontColor");
    // Whole numbers from 0 to 16777215 pass, so the cast to unsigned below never meets a negative
    // or fractional value.
    if (colour < 0 || colour > 0xFFFFFF || colour != std::trunc(colour))
        fields.report(fields.pathOf("fontColor"), QStringLiteral("is not a colour"));
    else
        block.fontColor = static_cast<unsigned int>(colour);
    block.fontBold = fields.flag("fontBold");
    block.fontHAlign = fields.text("fontHAlign");
    block.fontVAlign = fields.text("fontVAlign");
    block.x = fields.number("x");
    block.y = fields.number("y");
    return block;
}

Question question(const Fields &fields)
{
    // The answers are a plain list directly under their key, so list(), which expects an inner
    // "array", cannot read them.
    const QJsonValue answers = fields.value("answers");
    if (!answers.isArray())
        fields.report(fields.pathOf("answers"), QStringLiteral("is not a list"));
    QStringList keys;
    const QJsonArray list = answers.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isString())
            fields.report(QStringLiteral("%1[%2]").arg(fields.pathOf("answers")).arg(i), QStringLiteral("is not a text"));
        keys.append(list.at(i).toString());
    }
    return Question(fields.whole("id"), fields.text("text"), fields.text("correct"), keys);
}

void line(const QString &source, const QString &problem)
{
    platform::console::Console::line(QStringLiteral("ChoosingGameParams, ") + source + QLatin1Char(' ') + problem);
}

} // namespace

double Placement::widthFactor() const
{
    // A given scale wins over the single factors even when it is 1: scale 1 with scaleX 2 gives 1.
    if (scale)
        return *scale;
    return scaleX.value_or(1);
}

double Placement::heightFactor() const
{
    if (scale)
        return *scale;
    // Each side falls back on its own: with only scaleY 0.5 the height is halved and the width
    // factor stays 1.
    return scaleY.value_or(1);
}

std::optional<QJsonDocument> ChoosingGameParams::readFile(const QByteArray &bytes, const QString &source)
{
    // The size is tested before parsing, so an oversized text never reaches the parser; exactly
    // kMaxBytes still passes.
    if (bytes.size() > kMaxBytes) {
        line(source, platform::runtime::BoundedXml::tooLargeProblem(bytes.size(), kMaxBytes));
        return std::nullopt;
    }
    // The parser refuses nesting past its own limit, so no depth of input exhausts the stack.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        line(source, QStringLiteral("is not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
        return std::nullopt;
    }
    return document;
}

std::optional<QJsonDocument> ChoosingGameParams::readFile(const platform::runtime::BoundedFile &file,
                                                         const QString &source)
{
    using platform::runtime::FileReading;
    switch (file.reading) {
    case FileReading::Read:
        return readFile(file.bytes, source);
    case FileReading::TooLarge:
        // The size in the message comes from file.size, not from the length of the bytes.
        line(source, platform::runtime::BoundedXml::tooLargeProblem(file.size, kMaxBytes));
        break;
    case FileReading::Missing:
        break;
    }
    return std::nullopt;
}

std::optional<ChoosingGameParams> ChoosingGameParams::fromJson(const QJsonDocument &document, const QString &source)
{
    // Valid JSON may still be a bare list such as [1, 2], which has no keys to read.
    if (!document.isObject()) {
        line(source, QStringLiteral("is not a JSON object"));
        return std::nullopt;
    }
    Problems problems;
    const Fields root(document.object(), QString(), problems);
    ChoosingGameParams params;
    params._background = placement(root.object("background"));
    params._rubrik = placement(root.object("rubrik"));
    const QJsonArray teams = root.list("teams");
    // An empty list is accepted: the loop does not run and nothing is reported, so callers can
    // receive a quiz without teams, answers or questions.
    for (qsizetype i = 0; i < teams.size(); ++i) {
        const Fields team = root.entry(teams, i, QStringLiteral("teams.array"));
        // Braces evaluate their parts from left to right, so a team with a bad id and a bad name
        // is reported by its id.
        params._teams.append(TeamEntry{team.whole("id"), team.text("name"), placement(team.object("logo")),
                                       textBlock(team.object("counter"))});
    }
    params._questionTextField = textBlock(root.object("questionTextField"));
    const QJsonArray answers = root.list("answers");
    for (qsizetype i = 0; i < answers.size(); ++i)
        params._answers.append(placement(root.entry(answers, i, QStringLiteral("answers.array"))));
    const QJsonArray questions = root.list("questions");
    for (qsizetype i = 0; i < questions.size(); ++i)
        params._questions.append(question(root.entry(questions, i, QStringLiteral("questions.array"))));
    // By now params may hold zeros and empty texts read from bad keys, so one problem is enough to
    // drop it whole.
    if (const std::optional<BadKey> &bad = problems.first()) {
        line(source, QStringLiteral("\"%1\" %2").arg(bad->path, bad->form));
        return std::nullopt;
    }
    return params;
}

} // namespace Games::ChoosingGame
