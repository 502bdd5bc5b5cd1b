#include "system/exercises/AudioExerciseFixture.h"

#include "UnitTypes/Unit/UnitBase.h"
#include "exercises/Circle/CircleExercise.h"
#include "screens/ExerciseLoader.h"

#include "platform/audio/FakeAudioBackend.h"

// The circle pages that share their object with another exercise, built by their page classes on
// hand-made folders: which exercise a tap reaches, and the reward that `forceBravo` gives although
// the page holds two exercises.
namespace {

class UnitCirclePagesTest : public AudioExerciseFixture
{
protected:
    void SetUp() override
    {
        AudioExerciseFixture::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++bravos; });
        writeAtlas(QStringLiteral("assets/exercises/AudioButtons/AudioButtons"),
                   {QStringLiteral("ab_button_0"), QStringLiteral("ab_button_1")});
    }

    void TearDown() override
    {
        if (page)
            page->unload();
        pumpEvents();
        AudioExerciseFixture::TearDown();
    }

    static QString folderOf(int unit, int part, int obj)
    {
        return QStringLiteral("assets/books/book1/unit/%1/part%2/obj%3/").arg(unit).arg(part).arg(obj);
    }

    void writeCircleAtlas(const QString &folder, int objects)
    {
        QStringList names;
        for (int id = 1; id <= objects; ++id)
            names.append(QStringLiteral("circle_%1").arg(id));
        writeAtlas(folder + QStringLiteral("circle_atlas"), names);
    }

    exercises::Circle::CircleExercise *open(int unit, int part, int obj, int objs)
    {
        home().unitType = QStringLiteral("unit");
        home().unitNo = unit;
        home().partNo = part;
        home().objNo = obj;
        home().objsNo = objs;
        page = screens::ExerciseLoader::getClass(&home()).create();
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        stage().addChild(page);
        screens().page = page;
        EXPECT_EQ(page->childrenEx(), 2);
        exercises::Circle::CircleExercise *circle = nullptr;
        for (const auto &exercise : page->exercisesArray()) {
            if (auto *found = qobject_cast<exercises::Circle::CircleExercise *>(exercise.data()))
                circle = found;
            EXPECT_TRUE(presented(qobject_cast<exercises::ExerciseBase *>(exercise.data())));
        }
        return circle;
    }

    QStringList soundsOfTap(double x, double y)
    {
        audio().clearRecords();
        tap(x, y);
        advance(50);
        return audio().playedNames();
    }

    int bravos = 0;
    UnitTypes::UnitTypeBase *page = nullptr;
};

// Fruit, part 2, object 1: the audio buttons come after the circle exercise and lie above its
// wrong-answer area, so a tap on a button plays its sound, not the wrong sound.
TEST_F(UnitCirclePagesTest, TheFruitPagesAudioButtonsLieAboveTheWrongAnswerArea)
{
    const QString folder = folderOf(7, 2, 1);
    writePicture(folder + QStringLiteral("circle_BG.png"), QSize(400, 300));
    writeCircleAtlas(folder, 4);
    for (const char *name : {"ab_sound_0", "ab_sound_1", "ab_sound_2"})
        writeSound(folder + QString::fromLatin1(name) + QStringLiteral(".wav"));
    exercises::Circle::CircleExercise *circle = open(7, 2, 1, 6);
    ASSERT_NE(circle, nullptr);

    // The second button at (342, 296.5), 20 by 20, inside the wrong-answer area.
    EXPECT_EQ(soundsOfTap(352, 306.5), QStringList{QStringLiteral("ab_sound_1")});
    EXPECT_EQ(soundsOfTap(500, 500), QStringList{QStringLiteral("wrong")}) << "the area beside the answers";

    // The three answers, 223 by 247 at their corners.
    for (const QPointF &corner : {QPointF(86.6, 73.05), QPointF(420.2, 73.05), QPointF(760.05, 326)})
        EXPECT_EQ(soundsOfTap(corner.x() + 110, corner.y() + 120), QStringList{QStringLiteral("correct")});
    advance(2000);
    EXPECT_EQ(bravos, 1);
}

// Animals, part 1, object 1: the circle exercise, added after the image karaoke exercise, is the
// page's own; a tap beside its answers is wrong, and its four answers give the reward.
TEST_F(UnitCirclePagesTest, TheAnimalsPagesCircleRewardsItsAnswersBesideTheImageKaraoke)
{
    const QString folder = folderOf(8, 1, 1);
    writeCircleAtlas(folder, 5);
    exercises::Circle::CircleExercise *circle = open(8, 1, 1, 5);
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(page->exercise(), circle);

    EXPECT_EQ(soundsOfTap(300, 300), QStringList{QStringLiteral("wrong")}) << "inside object 1 (286, 72, 454 by 501)";
    const QList<QRectF> answers{{333.1, 98.05, 115.95, 63}, {572.75, 158.5, 173.95, 127},
                                {270, 374.5, 179, 194}, {574.85, 373.65, 168, 198}};
    for (const QRectF &answer : answers) {
        EXPECT_EQ(bravos, 0);
        EXPECT_EQ(soundsOfTap(answer.center().x(), answer.center().y()), QStringList{QStringLiteral("correct")});
    }
    advance(2000);
    EXPECT_EQ(bravos, 1);
}

} // namespace
