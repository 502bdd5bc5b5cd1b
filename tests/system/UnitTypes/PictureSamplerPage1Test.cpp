/*
 * Opens the pages of unit 4 through the exercise loader, on folders that the demo book writer
 * fills before each test. A test calls open with a part and an object, waits until the exercise is
 * presented, checks its type, pictures and console output, then unloads the page. One further test
 * taps a picture to see which points pick it up.
 */
#include "system/exercises/ExerciseFixture.h"

#include "UnitTypes/PictureSamplerPage1.h"
#include "demo-book/DemoBookWriter.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/DragAndDropPictures/DragPictureObject.h"
#include "screens/ExerciseLoader.h"

#include <QPointer>

namespace demobook {
void pictureExerciseAssets1(DemoBookWriter &writer);
}

namespace {

using UnitTypes::PictureSamplerPage1;

// The sampler page of the fourth unit on the demo book's shared and object folders.
class PictureSamplerPage1Test : public ExerciseFixture
{
protected:
    // The base SetUp runs first because the home container and the program folder are used right
    // after it. The pictures must be on disk before open builds a page that loads them.
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        home().unitType = QStringLiteral("unit");
        home().unitNo = 4;
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::pictureExerciseAssets1(writer);
    }

    // The part and object are set on the home container before the loader is asked, since getClass
    // gets no arguments here. The page is both put on the stage and made the current one; null
    // comes back if none was created.
    UnitTypes::UnitTypeBase *open(int partNo, int objNo)
    {
        home().partNo = partNo;
        home().objNo = objNo;
        UnitTypes::UnitTypeBase *page = screens::ExerciseLoader::getClass().create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }
};

struct ObjectCase
{
    int partNo;
    int objNo;
    const char *type;
    bool pictures;
    const char *missing;  // a console fragment the object's bad input writes, or ""
};

class PictureSamplerObjectTest : public PictureSamplerPage1Test, public ::testing::WithParamInterface<ObjectCase>
{
};

TEST_P(PictureSamplerObjectTest, EachObjectOpensItsTypeAndCanBeLeft)
{
    const ObjectCase &c = GetParam();
    UnitTypes::UnitTypeBase *page = open(c.partNo, c.objNo);
    ASSERT_NE(qobject_cast<PictureSamplerPage1 *>(page), nullptr);
    ASSERT_EQ(page->childrenEx(), 1);
    auto *exercise = qobject_cast<exercises::ExerciseBase *>(page->exercise());
    ASSERT_NE(exercise, nullptr);
    EXPECT_EQ(exercise->name(), QString::fromLatin1(c.type));
    ASSERT_TRUE(presented(exercise));
    EXPECT_EQ(exercise->backgroundImage() != nullptr, c.pictures);
    // An empty fragment means clean loading is expected: no console line that names this exercise
    // followed by a comma may say "not found".
    if (*c.missing)
        EXPECT_TRUE(consoleContains(QString::fromLatin1(c.missing)));
    else
        EXPECT_TRUE(consoleLines().filter(exercise->name() + QStringLiteral(", ")).filter(QStringLiteral("not found")).isEmpty());
    // A QPointer turns null when its object is destroyed, which makes the deletion visible. Events
    // are pumped first so that a deletion waiting in the event loop has run.
    const QPointer<UnitTypes::UnitTypeBase> guard(page);
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureSamplerObjectTest,
    ::testing::Values(ObjectCase{1, 1, "exercises.Matching::MatchingExercise", true, ""},
                      ObjectCase{1, 2, "exercises.MultipleChoice::MultipleChoiceExercise", true, ""},
                      ObjectCase{2, 1, "exercises.ShowAnswer::ShowAnswerPicturesExercise", true, ""},
                      ObjectCase{2, 2, "exercises.DragAndDropPictures::DragAndDropPicturesExercise", false, ""},
                      ObjectCase{3, 1, "exercises.DragAndDropPictures::DragAndDropPicturesExercise", true, ""},
                      ObjectCase{3, 2, "exercises.Matching::MatchingExercise", true, ""},
                      ObjectCase{3, 3, "exercises.ShowAnswer::ShowAnswerPicturesExercise", false,
                                 "texture not found : sap_picture_1"}),
    [](const ::testing::TestParamInfo<ObjectCase> &info) {
        return "part" + std::to_string(info.param.partNo) + "obj" + std::to_string(info.param.objNo);
    });

TEST_F(PictureSamplerPage1Test, TheDemoPicturesHaveHolesThatTapsFallThrough)
{
    UnitTypes::UnitTypeBase *page = open(3, 1);
    auto *exercise = qobject_cast<exercises::DragAndDropPictures::DragAndDropPicturesExercise *>(page->exercise());
    ASSERT_NE(exercise, nullptr);
    ASSERT_TRUE(presented(exercise));
    ASSERT_EQ(exercise->copies().size(), 9) << "three pictures of three copies";
    // The centre of the first copy falls in the picture's hole, so the tap there must pick up
    // nothing; 10 in from the top left corner is solid and starts a drag.
    const QRectF box = exercise->copies().first()->bounds(nullptr);
    tap(box.center().x(), box.center().y());
    EXPECT_EQ(exercise->currDrag(), nullptr);
    tap(box.left() + 10, box.top() + 10);
    EXPECT_NE(exercise->currDrag(), nullptr);
    page->unload();
    pumpEvents();
}

} // namespace
