/*
 * Turns a table of expected page openings into one parameterised test per row, run against the
 * demo book's program folder. Rows come from the shared unit table plus literal ones for the other
 * page families. The fixture builds the top bar before a part screen opens; openPart then writes
 * the row into home(), creates the screen and lets its buttons appear. The test taps one button,
 * compares the resulting page with the row, and unloads the part, watching through guarded
 * pointers that the page and its exercises are destroyed.
 */
#include "system/UnitTypes/BookPages.h"
#include "system/exercises/ExerciseFixture.h"

#include "Application.h"
#include "controls/TopBar.h"
#include "screens/PartContainer.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/TextField.h"

#include <QPointer>

// Every page of the course units 1 and 2 and of the page families, opened on the demo book by a
// tap on its button of the part screen: the exercises built and their order, the top bar's texts,
// the page's console lines, and an unload that leaves nothing behind.
namespace {

using screens::PartContainer;

struct PageRow
{
    QString unitType;
    int unit;
    int part;
    int obj;
    // Class names without namespaces, in the order the page adds them, joined by '+' when there
    // are several.
    QString types;
    QString info1;  // "(none)" where the page sets no texts
    QString info2;
    QString entryLine;
};

// GoogleTest finds this by argument-dependent lookup to print a failing row, so it has to stay in
// the namespace of PageRow.
void PrintTo(const PageRow &row, std::ostream *out)
{
    *out << row.unitType.toStdString() << ' ' << row.unit << " part " << row.part << " obj " << row.obj;
}

QList<PageRow> bookRows()
{
    QList<PageRow> rows;
    for (const book_pages::ObjectRow &row : book_pages::unitRows) {
        // The total the console line ends with: 6 for unit 1 part 1 and 5 for its other parts; in
        // unit 2, 5 for part 2 and 6 otherwise. Unit 1, part 1, object 3 thus expects "Unit 1,
        // loading exercise : 3/6".
        const int objects = row.unit == 1 ? (row.part == 1 ? 6 : 5) : (row.part == 2 ? 5 : 6);
        rows.append({QStringLiteral("unit"), row.unit, row.part, row.obj, QString::fromLatin1(row.types),
                     row.unit == 1 ? QStringLiteral("Good morning") : QStringLiteral("My classroom"),
                     QString::fromLatin1(row.info2),
                     QStringLiteral("Unit %1, loading exercise : %2/%3").arg(row.unit).arg(row.obj).arg(objects)});
    }
    const QString none = QStringLiteral("(none)");
    for (int poster = 1; poster <= 6; ++poster)
        rows.append({QStringLiteral("poster"), poster, 1, 1, QStringLiteral("ColorClickExercise"), none, none,
                     QStringLiteral("Poster %1, loading exercise : 1/1").arg(poster)});
    const char *revision[] = {"KaraokeImageExercise2", "MatchingExercise", "FlashcardsExercise"};
    const char *lessons[] = {"Lesson 1", "Lesson 2", "Flashcards"};
    for (int obj = 1; obj <= 3; ++obj)
        rows.append({QStringLiteral("revision"), 1, 1, obj, QString::fromLatin1(revision[obj - 1]),
                     QStringLiteral(" "), QString::fromLatin1(lessons[obj - 1]),
                     QStringLiteral("Revision 1, loading exercise : %1/3").arg(obj)});
    rows.append({QStringLiteral("revisionWork"), 1, 1, 1, QStringLiteral("ColorClickExercise"),
                 QStringLiteral("Activity book"), QStringLiteral("Activity 1"),
                 QStringLiteral("Revision Work 1, loading exercise : 1/1")});
    for (int unit = 1; unit <= 4; ++unit) {
        rows.append({QStringLiteral("singMake"), unit, 1, 1, QStringLiteral("KaraokeExercise"), none, none,
                     QStringLiteral("SingMake %1, loading exercise : 1/2").arg(unit)});
        rows.append({QStringLiteral("singMake"), unit, 1, 2, QStringLiteral("DisplayExercise"), none, none,
                     QStringLiteral("SingMake %1, loading exercise : 2/2").arg(unit)});
    }
    return rows;
}

class PageOpeningTest : public ExerciseFixture, public ::testing::WithParamInterface<PageRow>
{
protected:
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR);
        runtime().setProgramFolder(folder);
        Application::setApplicationDirectory(folder);
        auto *topBar = new controls::TopBar();
        stage().addChild(topBar);
        Main::topBar = topBar;
        ASSERT_TRUE(waitUntil([topBar] { return topBar->isBuilt(); }));
        // One plain picture serves twice: at 600x500 as the page picture, and stretched to
        // 1024x582, proportions ignored, as the background.
        QImage picture(600, 500, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        _background = platform::display::Texture::fromImage(picture.scaled(1024, 582));
        _pagePicture = platform::display::Texture::fromImage(picture);
    }

    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own unload, so a part screen that is
        // still alive is unloaded here, ahead of the base teardown.
        if (_part)
            _part->unload();
        pumpEvents();
        ExerciseFixture::TearDown();
    }

    PartContainer &openPart(const PageRow &row)
    {
        // The screen gets its unit and part through home(), so these are set before it is
        // constructed.
        home().unitType = row.unitType;
        home().unitNo = row.unit;
        home().partNo = row.part;
        home().objOverride = 0;
        _part = new PartContainer(&home(), _background, _pagePicture);
        stage().addChild(_part);
        EXPECT_TRUE(waitUntil([this] { return _part && _part->partImage(); }));
        // One delay per button, one more and a margin of 400: six buttons give seven delays plus
        // 400.
        advance(PartContainer::delayTimer * (_part->exButtons.size() + 1) + 400);
        return *_part;
    }

    static QString shown(const platform::display::TextField *line)
    {
        // A missing or hidden line reads "(none)", while a visible blank one keeps its text; the
        // revision rows rely on this to expect a single space.
        return line && line->isVisible() ? line->text() : QStringLiteral("(none)");
    }

    platform::display::Texture _background;
    platform::display::Texture _pagePicture;
    QPointer<PartContainer> _part;
};

TEST_P(PageOpeningTest, ATapOnTheObjectOpensItsExercisesAndTheirUnloadLeavesNothing)
{
    const PageRow &row = GetParam();
    PartContainer &part = openPart(row);
    ASSERT_GE(part.exButtons.size(), row.obj);
    // Counted once the buttons are in but before the tap, as the baseline for the check after the
    // unload.
    const int scheduledBefore = platform::anim::FrameClock::instance().scheduledCount();
    // Drops the lines logged while the part screen opened, so the console checks below see only
    // what follows the tap.
    clearConsole();
    const PartContainer::ExButton &button = part.exButtons.at(row.obj - 1);
    tap(button.x, button.y);
    ASSERT_TRUE(waitUntil([&part] { return !part.exerciseContainer.isNull(); }));
    QPointer<UnitTypes::UnitTypeBase> page = part.exerciseContainer;
    screens().page = page;
    EXPECT_EQ(home().objNo, row.obj);

    QStringList types;
    QList<QPointer<platform::display::DisplayObject>> built;
    for (const QPointer<platform::display::DisplayObject> &exercise : page->exercisesArray()) {
        QString type = QString::fromLatin1(exercise->metaObject()->className());
        // "Games::SnakesAndLadders::SnakesAndLadders" becomes "SnakesAndLadders"; without a colon
        // lastIndexOf gives -1 and the whole name is kept.
        types.append(type.mid(type.lastIndexOf(QLatin1Char(':')) + 1));
        built.append(exercise);
    }
    EXPECT_EQ(types.join(QLatin1Char('+')), row.types);
    EXPECT_EQ(page->childrenEx(), built.size());
    EXPECT_EQ(page->exercise(), built.constLast().data()) << "the last added is the page's own";
    EXPECT_TRUE(consoleContains(row.entryLine)) << consoleLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(consoleContains(QStringLiteral("Exercise Load Error")));
    // The classroom games build their own way, with their own tests of what they read.
    const bool game = QStringList{QStringLiteral("MemoryCards"), QStringLiteral("ChoosingGame"),
                                  QStringLiteral("SnakesAndLadders"), QStringLiteral("Puzzle")}
                          .contains(row.types);
    for (const auto &exercise : built) {
        auto *base = qobject_cast<exercises::ExerciseBase *>(exercise.data());
        if (base && !game) {
            EXPECT_TRUE(presented(base)) << base->name().toStdString();
        }
    }
    advance(500);
    EXPECT_EQ(shown(Main::topBar->objInfo1()), row.info1);
    EXPECT_EQ(shown(Main::topBar->objInfo2()), row.info2);
    if (row.info1 != QStringLiteral("(none)")) {
        const QString details = shown(Main::topBar->unitDetails());
        EXPECT_TRUE(details.isEmpty() || details == QStringLiteral("(none)")) << "two texts empty the unit details";
    }
    if (!game) {
        EXPECT_FALSE(consoleContains(QStringLiteral("not found :")))
            << "the demo book holds what the page reads:\n" << consoleLines().join(QLatin1Char('\n')).toStdString();
    }

    part.unload();
    // Deletions left to the event loop and work driven by the clock both get their turn before the
    // pointers are read.
    pumpEvents();
    advance(100);
    pumpEvents();
    EXPECT_TRUE(page.isNull());
    for (const auto &exercise : built)
        EXPECT_TRUE(exercise.isNull());
    // At most, not equal: the part screen's own entries were in the baseline and may have gone
    // with it.
    EXPECT_LE(platform::anim::FrameClock::instance().scheduledCount(), scheduledBefore)
        << "no frame work, tween or timer of the page left";
    EXPECT_TRUE(Application::videoPlayer().isNull());
}

// Names such as "unit1part2obj3" must be unique and hold only letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Book, PageOpeningTest, ::testing::ValuesIn(bookRows()), [](const auto &info) {
    const PageRow &row = info.param;
    return QStringLiteral("%1%2part%3obj%4").arg(row.unitType).arg(row.unit).arg(row.part).arg(row.obj).toStdString();
});

} // namespace
