#include "system/exercises/Color/ColorFixture.h"

#include "UnitTypes/Unit/UnitBase.h"
#include "exercises/AudioButton/AudioButtonExercise.h"
#include "screens/ExerciseLoader.h"

// The third unit's colouring page with audio buttons (part 2, object 1), built by its page class
// on a hand-made folder: its colouring takes only the right colours and, although the page holds
// two exercises, gives the reward when every item has its colour.
namespace {

// The page's four-colour palette at (945, 172.6): swatch n (from 1) at y 12.95, 67.95, 122.95,
// 176.95 inside it, 47.5 wide, at x 7.5.
QPointF swatchCentre(int number)
{
    static constexpr double swatchY[] = {12.95, 67.95, 122.95, 176.95};
    return {945 + 7.5 + 47.5 / 2, 172.6 + swatchY[number - 1] + 47.5 / 2};
}

// The items as the page places them, with the colour each takes.
struct Item
{
    QPointF at;
    int colour;
};
const QList<Item> Items{{{425, 182}, 2}, {{635, 231}, 3}, {{413, 427}, 4}, {{585, 504}, 1}};

class UnitThreeColouringPageTest : public ColorFixture
{
protected:
    void SetUp() override
    {
        ColorFixture::SetUp();
        writeSharedFolder();
        // Four opaque items of 40 by 40, item k drawn from color_item_(k - 1).
        const QString folder = objectFolder(1);
        writePicture(folder + QStringLiteral("color_BG.png"), QSize(200, 100));
        writePicture(folder + QStringLiteral("color_rubrik.png"), QSize(100, 14));
        writePicture(folder + QStringLiteral("color_atlas.png"), QSize(200, 40));
        QByteArray atlas = "<TextureAtlas imagePath=\"color_atlas.png\">";
        for (int k = 0; k < 4; ++k)
            atlas += QStringLiteral("<SubTexture name=\"color_item_%1\" x=\"%2\" y=\"0\" width=\"40\" height=\"40\"/>")
                         .arg(k)
                         .arg(50 * k)
                         .toUtf8();
        writeFile(folder + QStringLiteral("color_atlas.xml"), atlas + "</TextureAtlas>");
        writeSound(folder + QStringLiteral("ab_sound_0.wav"));

        home().unitType = QStringLiteral("unit");
        home().unitNo = 3;
        home().partNo = 2;
        home().objNo = 1;
        home().objsNo = 6;
        page = screens::ExerciseLoader::getClass(&home()).create();
        ASSERT_NE(qobject_cast<UnitTypes::Unit::Unit3 *>(page), nullptr);
        stage().addChild(page);
        screens().page = page;
        ASSERT_EQ(page->childrenEx(), 2);
        colour = qobject_cast<exercises::Color::ColorClickExercise *>(page->exercisesArray().constFirst().data());
        ASSERT_NE(colour, nullptr);
        ASSERT_NE(qobject_cast<exercises::AudioButton::AudioButtonExercise *>(page->exercise()), nullptr);
        ASSERT_TRUE(presented(colour));
        ASSERT_TRUE(waitUntil([this] { return colour->hasPixelMaps(); }));
    }

    void TearDown() override
    {
        if (page)
            page->unload();
        pumpEvents();
        ColorFixture::TearDown();
    }

    void paint(int item, int swatch)
    {
        const QPointF s = swatchCentre(swatch);
        tap(s.x(), s.y());
        const QPointF at = Items.at(item - 1).at + QPointF(20, 20);
        tap(at.x(), at.y());
        advance(50);
    }

    exercises::Color::ColorClickExercise *colour = nullptr;
};

TEST_F(UnitThreeColouringPageTest, AnItemRefusesAColourThatIsNotItsOwn)
{
    paint(1, 1);
    EXPECT_FALSE(region(colour, 1)->isColored());
    paint(1, 2);
    EXPECT_TRUE(region(colour, 1)->isColored());
}

TEST_F(UnitThreeColouringPageTest, EveryItemInItsColourGivesTheRewardBesideTheAudioButtons)
{
    for (int item = 1; item <= Items.size(); ++item) {
        EXPECT_EQ(bravos, 0) << "before item " << item;
        paint(item, Items.at(item - 1).colour);
        EXPECT_TRUE(region(colour, item)->isColored()) << "item " << item;
    }
    advance(2000);
    EXPECT_EQ(bravos, 1);
}

} // namespace
