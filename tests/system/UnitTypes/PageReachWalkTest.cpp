#include "system/UnitTypes/PageReachWalk.h"

#include "controls/naviBar/NaviBar.h"
#include "exercises/DragAndDropPictures/DragBasePictureObject.h"
#include "exercises/DragAndDropPictures/DragPictureObject.h"
#include "exercises/components/ClickBG.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <optional>

// The real program on the demo book: on every page of the book, every item that takes taps (on a
// video page, the player's controls) lies on the page, clear of the top bar, the navigation bar
// and a shown audio bar, and a tap on its centre reaches it (the alpha of the pictures decides).
// The only items allowed otherwise are those the book's own layout puts there, listed below with
// the reason.
namespace {

using page_walk::DisplayObject;

// Items that the book's own layout keeps off the stage for a while, by the exercise or game that
// owns them, and why. Only an item wholly off the stage is let pass: one that shows is never covered.
struct Parked
{
    const char *owner;  // the class of the exercise or game
    const char *reason;
};

const Parked parked[] = {
    {"Games::SnakesAndLadders::SnakesAndLadders",
     "the question panel with its two answer buttons waits left of the stage and slides in with each question"},
};

// Items that the book's own order puts under another exercise's, whatever the art, and why.
struct Covered
{
    const char *page;  // as page_walk::pageName writes it
    const char *itemPrefix;
    const char *reason;
};

const Covered covered[] = {
    {"unit 5 part 2 object 1", "karaokeImage_",
     "the page adds the circle exercise after the image karaoke, and its wrong object 1 covers the whole "
     "picture so that any miss of the right objects counts: whatever the art, it lies over the karaoke pictures"},
    {"unit 8 part 1 object 1", "karaokeImage_",
     "the page adds the circle exercise after the image karaoke, and its wrong object 1 covers the whole "
     "picture so that any miss of the right objects counts: whatever the art, it lies over the karaoke pictures"},
};

bool isCoveredByTheBook(const std::string &page, const DisplayObject *item)
{
    return std::any_of(std::cbegin(covered), std::cend(covered), [&](const Covered &entry) {
        return page == entry.page && item->name().startsWith(QLatin1String(entry.itemPrefix));
    });
}

QString ownerOf(const DisplayObject *object)
{
    for (const DisplayObject *up = object->parentObject(); up; up = up->parentObject())
        if (qobject_cast<const exercises::ExerciseBase *>(up))
            return QString::fromLatin1(up->metaObject()->className());
    return {};
}

bool isParked(const DisplayObject *item)
{
    if (item->bounds(nullptr).intersects(QRectF(0, 0, 1024, 768)))
        return false;
    const QString owner = ownerOf(item);
    return std::any_of(std::cbegin(parked), std::cend(parked),
                       [&](const Parked &entry) { return owner == QLatin1String(entry.owner); });
}

// The stage's page area between the top bar and the navigation bar.
const QRectF pageArea(0, Main::TopBarHeight, 1024, 652 - Main::TopBarHeight);

bool takesTaps(const DisplayObject *object)
{
    return object->touchable() && object->hasEventListener(QStringLiteral("touch"))
           && !qobject_cast<const exercises::components::ClickBG *>(object);
}

void collectTappable(DisplayObject *object, QList<DisplayObject *> &found)
{
    if (!object->isVisible() || !object->touchable())
        return;
    if (takesTaps(object))
        found.append(object);
    if (auto *sprite = qobject_cast<platform::display::Sprite *>(object))
        for (DisplayObject *child : sprite->children())
            collectTappable(child, found);
}

// A picture's copies lie on the picture itself until they are dragged away.
bool isCopyOf(const DisplayObject *hit, const DisplayObject *item)
{
    const auto *base = qobject_cast<const exercises::DragAndDropPictures::DragBasePictureObject *>(item);
    const auto *copy = qobject_cast<const exercises::DragAndDropPictures::DragPictureObject *>(hit);
    return base && copy && copy->i() == base->i();
}

// Copies of one picture wait on one place, the last above the others: any of them is the one taken.
bool isTwinCopy(const DisplayObject *hit, const DisplayObject *item)
{
    const auto *one = qobject_cast<const exercises::DragAndDropPictures::DragPictureObject *>(item);
    const auto *other = qobject_cast<const exercises::DragAndDropPictures::DragPictureObject *>(hit);
    return one && other && one->i() == other->i() && one->pos() == other->pos();
}

bool reaches(DisplayObject *hit, const DisplayObject *item)
{
    if (isCopyOf(hit, item) || isTwinCopy(hit, item))
        return true;
    for (const DisplayObject *at = hit; at; at = at->parentObject())
        if (at == item)
            return true;
    return false;
}

std::string describe(const DisplayObject *object)
{
    const QRectF box = object->bounds(nullptr);
    return ownerOf(object).toStdString() + " '" + object->name().toStdString() + "' (" + object->metaObject()->className() + ") at "
           + std::to_string(qRound(box.x())) + "," + std::to_string(qRound(box.y())) + " "
           + std::to_string(qRound(box.width())) + "x" + std::to_string(qRound(box.height()));
}

class PageReachWalk : public page_walk::PageWalk, public ::testing::WithParamInterface<page_walk::UnitCase>
{
protected:
    QRectF audioBar() const
    {
        const controls::naviBar::NaviBar *naviBar = bar();
        if (!naviBar || !naviBar->audioPlayer() || !naviBar->audioPlayer()->visible())
            return {};
        // The bar's place above the navigation bar.
        return {835, 652 - 71, 1024 - 835, 65};
    }

    // Where the players put their pictures and controls: on the stage above the program, or in
    // the program's video layer.
    QList<DisplayObject *> videoLayers()
    {
        QList<DisplayObject *> layers;
        for (DisplayObject *child : stage().children())
            if (!qobject_cast<Main *>(child))
                layers.append(child);
        if (Main::videoSprite)
            layers.append(Main::videoSprite);
        return layers;
    }

    void checkPage(const pagefolders::ObjectFolder &folder, UnitTypes::UnitTypeBase &page)
    {
        const std::string at = page_walk::pageName(folder);
        QList<DisplayObject *> items;
        collectTappable(&page, items);
        if (page_walk::isVideoUnit(folder.unitType))
            for (DisplayObject *layer : videoLayers())
                collectTappable(layer, items);
        const QRectF audio = audioBar();
        for (DisplayObject *item : items) {
            if (isParked(item))
                continue;
            const QRectF box = item->bounds(nullptr);
            EXPECT_TRUE(pageArea.contains(box.adjusted(1, 1, -1, -1))) << at << ": off the page: " << describe(item);
            EXPECT_FALSE(audio.intersects(box)) << at << ": under the audio bar: " << describe(item);
            const std::optional<QPointF> centre = page_walk::shapeCentre(item);
            ASSERT_TRUE(centre.has_value()) << at << ": no point takes a tap: " << describe(item);
            DisplayObject *hit = stage().hitTest(stage().globalToLocal(*centre));
            EXPECT_TRUE(reaches(hit, item) || isCoveredByTheBook(at, item)) << at << ": a tap on the centre of " << describe(item) << " reaches "
                                            << (hit ? describe(hit) : std::string("nothing"));
        }
    }
};

TEST_P(PageReachWalk, EveryItemThatTakesTapsLiesOnThePageAndATapOnItsCentreReachesIt)
{
    ASSERT_NO_FATAL_FAILURE(walkUnit(GetParam(), [this](const pagefolders::ObjectFolder &folder,
                                                        UnitTypes::UnitTypeBase &page) { checkPage(folder, page); }));
}

INSTANTIATE_TEST_SUITE_P(Book, PageReachWalk, ::testing::ValuesIn(page_walk::unitCases()),
                         page_walk::paramName);

} // namespace
