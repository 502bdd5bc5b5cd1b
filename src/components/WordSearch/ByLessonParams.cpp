/*
 * Turns the embedded by-lesson JSON into LessonGroup records and unit keys into the lesson text
 * shown to the user. Data runs one way: embeddedJSON() reads the resource, groupsFromJSON() walks
 * the parsed tree, and groups() joins the two. No state is kept, so each groups() call reads and
 * parses again. A resource that can't be opened gives empty bytes.
 */
#include "components/WordSearch/ByLessonParams.h"

#include "Utilities/Tools.h"

#include <QFile>
#include <QVariant>

// Resources of a static library are linked in only when something names them.
static void initByLessonResources()
{
    // Qt does not allow this macro inside a namespace, which is why the function stands at global
    // scope. It has to run before the first access to the resource path.
    Q_INIT_RESOURCE(wordsearch);
}

namespace components::WordSearch {

namespace {

const QString kByLessonResource = QStringLiteral(":/components/WordSearch/bylesson.json");
constexpr int kLessonsPerUnit = 3;

} // namespace

QString LessonGroup::buttonName() const
{
    // A group without links still gets both separators: id 3 gives "button_3__". FilterByLesson
    // splits the name at "_" and reads the id from position 1, so the id must stay right after the
    // first separator.
    const QString first = links.isEmpty() ? QString() : links.first().name;
    const QString last = links.isEmpty() ? QString() : links.last().name;
    return QStringLiteral("button_") + QString::number(id) + QLatin1Char('_') + first + QLatin1Char('_') + last;
}

QByteArray ByLessonParams::embeddedJSON()
{
    initByLessonResources();
    QFile file(kByLessonResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QList<LessonGroup> ByLessonParams::groupsFromJSON(const QByteArray &json)
{
    // Each step of the chain turns a missing key or a wrong type into an empty map or list, so the
    // loop below then has nothing to do.
    const QVariantList records = Utilities::Tools::getObjectFromJSON(json)
                                     .toMap()
                                     .value(QStringLiteral("params"))
                                     .toMap()
                                     .value(QStringLiteral("buttons"))
                                     .toList();
    QList<LessonGroup> groups;
    for (const QVariant &record : records) {
        const QVariantMap fields = record.toMap();
        const auto number = [](const QVariantMap &map, const char *key) { return map.value(QLatin1String(key)).toDouble(); };
        LessonGroup group;
        group.id = fields.value(QStringLiteral("id")).toInt();
        group.x = number(fields, "x");
        group.y = number(fields, "y");
        // A missing number reads as 0, which would shrink the button to nothing, so an absent
        // scale becomes 1 instead.
        group.scale = fields.contains(QStringLiteral("scale")) ? number(fields, "scale") : 1;
        for (const QVariant &link : fields.value(QStringLiteral("links")).toList()) {
            const QVariantMap area = link.toMap();
            group.links.append(LessonLink{area.value(QStringLiteral("name")).toString(), number(area, "x"),
                                          number(area, "y"), number(area, "width"), number(area, "height")});
        }
        groups.append(group);
    }
    return groups;
}

QList<LessonGroup> ByLessonParams::groups()
{
    return groupsFromJSON(embeddedJSON());
}

QString ByLessonParams::lessonText(const QString &unitKey)
{
    const Utilities::UnitTypeAndNumber parts = Utilities::Tools::getUnitTypeAndNumber(unitKey);
    if (parts.type == QLatin1String("hello"))
        return QStringLiteral("Hello!");
    if (parts.type != QLatin1String("unit") || !parts.number)
        return {};
    const int n = *parts.number;
    // Plain division suits the first two lessons of a unit: 7 gives 7 / 3 + 1 = 3 and 7 % 3 = 1,
    // so Unit 3 - Lesson 1.
    int unit = n / kLessonsPerUnit + 1;
    int lesson = n % kLessonsPerUnit;
    // A multiple of three is the last lesson of the unit before: 6 first gives unit 3, lesson 0,
    // and is corrected to Unit 2 - Lesson 3.
    if (lesson == 0) {
        unit -= 1;
        lesson = kLessonsPerUnit;
    }
    return QStringLiteral("Unit %1 - Lesson %2").arg(unit).arg(lesson);
}

} // namespace components::WordSearch
