/*
 * Finds the button places and kinds of a page by unit type, unit and part. The rows are built once
 * by small helpers, kept in a static list and searched from the top. The first match wins, so a
 * row with AnyNumber would hide more specific rows of its type placed after it. A failed search
 * gives an empty record and one of two console lines, and buttonKinds() gathers the kinds from the
 * same rows.
 */
#include "screens/Parameters/PartContainerParams.h"


#include "platform/console/Console.h"

#include <algorithm>

namespace screens::Parameters {

namespace {

using Points = QList<QPointF>;

// Can serve as the wildcard because the table numbers units and parts from 1.
constexpr int AnyNumber = 0;

// One row of the table: the buttons of one unit (and part, where the type goes by part).
struct Row
{
    // Compared exactly, case included: "Writing" has a capital, "story" has none.
    QString type;
    int unit = AnyNumber;
    int part = AnyNumber;
    Points centres;
    // Goes with `centres` by index, but the lengths may differ: unplaced rows have no kinds, and
    // work unit 2 part 3 has two for one centre.
    QStringList kinds;
};

QStringList repeated(const QString &kind, qsizetype count)
{
    QStringList kinds;
    for (qsizetype i = 0; i < count; ++i)
        kinds.append(kind);
    return kinds;
}

// Course-unit pages end with the same column of three buttons at the right.
Row unitRow(int unit, int part, Points centres)
{
    // The size has to be read before the column is appended, or the column's points would get
    // "exButton" entries too. Unit 1 part 2 passes two centres: two "exButton", then the three
    // column kinds, five of each in all.
    QStringList kinds = repeated(QStringLiteral("exButton"), centres.size());
    centres << QPointF(904.95, 121) << QPointF(904.95, 300.45) << QPointF(904.95, 479.95);
    kinds << QStringLiteral("exButton2") << QStringLiteral("exButton3") << QStringLiteral("exButton4");
    return {QStringLiteral("unit"), unit, part, std::move(centres), std::move(kinds)};
}

Row plainRow(const QString &type, int unit, int part, Points centres)
{
    QStringList kinds = repeated(QStringLiteral("exButton"), centres.size());
    return {type, unit, part, std::move(centres), std::move(kinds)};
}

// Rows that no section of the book opens carry a number of buttons but neither kinds nor known
// places: their buttons stand in one line across the top of the page.
Row unplacedRow(const QString &type, int unit, int part, int count)
{
    Points centres;
    // The step is 100 points: a count of 3 gives x = 120, 220 and 320, and the longest row, with
    // 8, ends at 820.
    for (int i = 0; i < count; ++i)
        centres.append(QPointF(120 + 100 * i, 80));
    return {type, unit, part, std::move(centres), {}};
}

QList<Row> buildRows()
{
    QList<Row> rows{
        unitRow(1, 1, {{326, 123}, {686, 73}, {455, 436}}),
        unitRow(1, 2, {{312, 74}, {685, 69}}),
        unitRow(1, 3, {{326, 69}, {685, 74}}),
        unitRow(2, 1, {{263, 105}, {263, 147}, {642, 74}}),
        unitRow(2, 2, {{281, 71}, {643, 66}}),
        unitRow(2, 3, {{283, 65}, {268, 381}, {640, 77}}),
        unitRow(3, 1, {{289, 122}, {683, 73}}),
        unitRow(3, 2, {{321, 72}, {683, 71}, {683, 105}}),
        unitRow(3, 3, {{324, 71}, {683, 82}}),
        unitRow(4, 1, {{314, 124}, {683, 70}}),
        unitRow(4, 2, {{324, 71}, {683, 73}}),
        unitRow(4, 3, {{324, 71}, {411, 407}, {683, 82}}),
        unitRow(5, 1, {{287, 123}, {589, 69}}),
        unitRow(5, 2, {{289, 69}, {647, 68}, {457, 406}}),
        unitRow(5, 3, {{289, 69}, {647, 80}}),
        unitRow(6, 1, {{325, 123}, {420, 347}, {755, 73}, {755, 113}}),
        unitRow(6, 2, {{302, 75}, {661, 73}}),
        unitRow(6, 3, {{316, 71}, {685, 74}}),
        unitRow(7, 1, {{326, 121}, {672, 69}}),
        unitRow(7, 2, {{326, 68}, {672, 72}, {465, 405}}),
        unitRow(7, 3, {{326, 69}, {685, 74}}),
        unitRow(8, 1, {{327, 122}, {633, 70}}),
        unitRow(8, 2, {{303, 74}, {661, 75}}),
        unitRow(8, 3, {{316, 71}, {685, 74}, {443, 420}}),
    };

    const QString work = QStringLiteral("work");
    rows << plainRow(work, 1, 1, {{326, 117}, {326, 162}})
         << plainRow(work, 1, 2, {{148, 121}, {512, 66}, {512, 108}})
         << plainRow(work, 1, 3, {{152, 120}, {512, 65}, {512, 109}})
         << plainRow(work, 2, 1, {{148, 99}, {147, 142}, {510, 50}, {510, 91}})
         << plainRow(work, 2, 2, {{144, 113}, {506, 59}})
         // Two kinds for one place: one button.
         << Row{work, 2, 3, {{321, 115}}, repeated(QStringLiteral("exButton"), 2)}
         << plainRow(work, 3, 1, {{324, 118}})
         << plainRow(work, 3, 2, {{151, 114}, {151, 153}, {513, 64}})
         << plainRow(work, 3, 3, {{151, 118}, {513, 63}, {513, 103}})
         << plainRow(work, 4, 1, {{151, 118}, {151, 158}, {513, 63}, {513, 103}})
         << plainRow(work, 4, 2, {{151, 119}, {513, 64}})
         << plainRow(work, 4, 3, {{321, 116}})
         << plainRow(work, 5, 1, {{328, 102}, {327, 142}})
         << plainRow(work, 5, 2, {{154, 110}, {154, 150}, {514, 65}})
         << plainRow(work, 5, 3, {{154, 130}, {514, 53}, {514, 95}})
         << plainRow(work, 6, 1, {{151, 115}, {151, 155}, {513, 64}})
         << plainRow(work, 6, 2, {{151, 122}, {513, 68}})
         << plainRow(work, 6, 3, {{320, 113}})
         << plainRow(work, 7, 1, {{326, 117}, {326, 159}})
         << plainRow(work, 7, 2, {{152, 120}, {512, 65}})
         << plainRow(work, 7, 3, {{152, 120}, {512, 65}})
         << plainRow(work, 8, 1, {{150, 118}, {513, 66}, {513, 107}})
         << plainRow(work, 8, 2, {{150, 117}, {513, 66}, {513, 107}})
         << plainRow(work, 8, 3, {{320, 113}, {320, 154}})
         << unplacedRow(work, 9, AnyNumber, 5);

    // Written out because it takes only the middle place of the right-hand column, and with
    // "exButton4", where unitRow() puts "exButton3".
    rows << Row{QStringLiteral("revision"), 1, AnyNumber, {{315, 122}, {633, 70}, {904.95, 300.45}},
                {QStringLiteral("exButton"), QStringLiteral("exButton"), QStringLiteral("exButton4")}}
         << plainRow(QStringLiteral("revisionWork"), 1, AnyNumber, {{321, 116}});
    // Posters go by unit alone, so any part number finds them; a unit above 6 is not found.
    for (int unit = 1; unit <= 6; ++unit)
        rows << plainRow(QStringLiteral("poster"), unit, AnyNumber, {{338, 178}});
    for (int unit = 1; unit <= 4; ++unit)
        rows << plainRow(QStringLiteral("singMake"), unit, AnyNumber, {{151, 122}, {516, 72}});
    // Units 5 and 6 have two buttons like units 1 to 4, but at other places.
    for (int unit = 5; unit <= 6; ++unit)
        rows << plainRow(QStringLiteral("singMake"), unit, AnyNumber, {{100, 90}, {512, 90}});
    rows << Row{QStringLiteral("song"), AnyNumber, AnyNumber, {{475, 80}}, {QStringLiteral("exButton3")}}
         << Row{QStringLiteral("game"), AnyNumber, AnyNumber, {{475, 80}}, {QStringLiteral("rotate")}};
    QStringList videoKinds{QStringLiteral("exButton3"), QStringLiteral("exButton4")};
    // Two kinds plus eight make ten, one for each centre below. The eight "rotate" buttons share
    // three places at y = 538: x = 125 twice, 285 and 442 three times each.
    videoKinds << repeated(QStringLiteral("rotate"), 8);
    rows << Row{QStringLiteral("grammarVideo"), AnyNumber, AnyNumber,
                {{475, 80}, {900, 80}, {125, 538}, {285, 538}, {442, 538}, {125, 538}, {285, 538}, {442, 538},
                 {285, 538}, {442, 538}},
                videoKinds};

    for (int unit = 1; unit <= 4; ++unit)
        rows << unplacedRow(QStringLiteral("story"), unit, AnyNumber, 3);
    rows << unplacedRow(QStringLiteral("story"), 5, AnyNumber, 2);
    // Together with the next loop this covers units 1 to 5, with three buttons here and two there.
    for (const int unit : {1, 3, 4})
        rows << unplacedRow(QStringLiteral("storyWork"), unit, AnyNumber, 3);
    for (const int unit : {2, 5})
        rows << unplacedRow(QStringLiteral("storyWork"), unit, AnyNumber, 2);
    for (int unit = 1; unit <= 2; ++unit)
        rows << unplacedRow(QStringLiteral("welcome"), unit, AnyNumber, 1)
             << unplacedRow(QStringLiteral("Writing"), unit, AnyNumber, 3);
    // These rows go by part: part 1 has 3 buttons, part 2 has 8, and any other part is not found.
    rows << unplacedRow(QStringLiteral("hello"), 1, 1, 3) << unplacedRow(QStringLiteral("hello"), 1, 2, 8);
    return rows;
}

const QList<Row> &rows()
{
    // Built on the first call, and only once even if threads race for it, so the table does not
    // depend on the order of static initialisation.
    static const QList<Row> table = buildRows();
    return table;
}

// Only the row's side can be a wildcard: a request with 0 matches AnyNumber rows and no numbered
// one.
bool matches(int wanted, int given) { return wanted == AnyNumber || wanted == given; }

} // namespace

PartContainerParams::Record PartContainerParams::getParameters(const QString &unitType, int unitNo, int partNo)
{
    Record record;
    bool typeKnown = false;
    for (const Row &row : rows()) {
        if (row.type != unitType)
            continue;
        // Remembers that the type exists even if no row fits, which picks the console line: "unit"
        // 9, 1 prints MissingUnitLine, a type found in no row MissingTypeLine.
        typeKnown = true;
        if (matches(row.unit, unitNo) && matches(row.part, partNo)) {
            record.exButtonsXY = row.centres;
            record.exButtonsType = row.kinds;
            return record;
        }
    }
    platform::console::Console::line(typeKnown ? MissingUnitLine : MissingTypeLine);
    return record;
}

QStringList PartContainerParams::buttonKinds()
{
    // DefaultKind goes in first, so it is in the result even if no row names it.
    QStringList kinds{DefaultKind};
    for (const Row &row : rows())
        kinds << row.kinds;
    // Sorting makes the result independent of the order of the rows.
    kinds.sort();
    kinds.removeDuplicates();
    return kinds;
}

} // namespace screens::Parameters
