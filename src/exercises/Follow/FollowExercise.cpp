/*
 * Runs a path of points that must be tapped in a set order, revealing an arrow for each step. The
 * setters fill _clickMCs, _arrowMCs and _answers before the build, and presentExercise turns them
 * into images. Each tap goes through pointClicked, which compares the point's id with _nextMC; a
 * match goes to reach, which moves the path on, and checkCompletion then compares _arrowCounter
 * with the number of arrows. showAll and hideAll change only what is seen and what listens, not
 * the progress.
 */
#include "exercises/Follow/FollowExercise.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/CompletionReward.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace exercises::Follow {

namespace {
using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
} // namespace

FollowExercise::FollowExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::ShowAll, SharedFolder);
}

FollowExercise::~FollowExercise() = default;

// Starts the list afresh, so it has to run before setClickMCsDimensions, which only fills in
// points that already exist.
void FollowExercise::setClickMCsXY(const QList<QPointF> &places)
{
    _clickMCs.clear();
    for (const QPointF &place : places) {
        ClickMC point;
        point.x = place.x();
        point.y = place.y();
        _clickMCs.append(point);
    }
}

void FollowExercise::setClickMCsDimensions(const QList<QSizeF> &sizes)
{
    if (sizes.size() != _clickMCs.size())
        Console::line(name() + QStringLiteral(", point sizes do not match the points"));
    // The points set the length: surplus sizes are ignored, and a point without a size still gets
    // its id.
    for (qsizetype i = 0; i < _clickMCs.size(); ++i) {
        const QSizeF size = sizes.value(i);
        _clickMCs[i].width = size.width();
        _clickMCs[i].height = size.height();
        // Ids count from 1, because takeNext returns 0 when no point is left. The first point, at
        // index 0, has id 1, and the correct order refers to these ids.
        _clickMCs[i].id = static_cast<int>(i) + 1;
        _clickMCs[i].solved = false;
    }
}

// Like the points, the arrows must be placed before setArrowMCsPercent gives them their scales.
void FollowExercise::setArrowMCsXY(const QList<QPointF> &places)
{
    _arrowMCs.clear();
    for (const QPointF &place : places) {
        ArrowMC arrow;
        arrow.x = place.x();
        arrow.y = place.y();
        _arrowMCs.append(arrow);
    }
}

void FollowExercise::setArrowMCsPercent(const QList<double> &scales)
{
    if (scales.size() != _arrowMCs.size())
        Console::line(name() + QStringLiteral(", arrow scales do not match the arrows"));
    for (qsizetype i = 0; i < _arrowMCs.size(); ++i) {
        // An arrow with no scale in the list keeps its full size, 1.
        _arrowMCs[i].scale = scales.value(i, 1);
        _arrowMCs[i].shown = false;
    }
}

// Holds point ids in tapping order. takeNext removes them as the path advances, so the list
// shrinks during play.
void FollowExercise::setCorrectOrder(const QList<int> &order)
{
    _answers = order;
}

QList<Image *> FollowExercise::points() const
{
    QList<Image *> result;
    for (const ClickMC &point : _clickMCs)
        if (point.image)
            result.append(point.image.data());
    return result;
}

QList<Image *> FollowExercise::arrows() const
{
    QList<Image *> result;
    for (const ArrowMC &arrow : _arrowMCs)
        if (arrow.image)
            result.append(arrow.image.data());
    return result;
}

void FollowExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    // The background goes to the bottom, beneath the rubric that was added before it.
    if (addBackground())
        setChildIndex(backgroundImage(), 0);
    // Both atlases must be fetched before presentExercise, which takes the arrow and point
    // textures from them.
    _atlas = atlasOrLine(SharedAtlasName);
    _arrowAtlas = atlasOrLine(ArrowAtlasName);
    presentExercise();
}

void FollowExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    // Arrows are added before points, so the points lie above them.
    addArrows();
    addPoints();
    _nextMC = takeNext();
    _arrowCounter = 0;
    // With this setting the path's first point counts as already reached. For the order 3, 1, 2,
    // point 3 is marked solved and stops listening, 1 becomes the next id, and because _currentMC
    // is set, the tap on 1 already reveals the first arrow.
    if (_firstClicked) {
        for (ClickMC &point : _clickMCs) {
            if (point.id == _nextMC && point.image) {
                _currentMC = point.image;
                point.solved = true;
                listenTo(point, false);
                _nextMC = takeNext();
                break;
            }
        }
    }
    ExerciseBase::presentExercise();
}

void FollowExercise::addArrows()
{
    for (qsizetype i = 0; i < _arrowMCs.size(); ++i) {
        ArrowMC &arrow = _arrowMCs[i];
        // Texture names count from 1, so the arrow at index 0 uses the suffix 1.
        const QString textureName = ArrowPrefix + QString::number(i + 1);
        const platform::display::Texture texture = _arrowAtlas.texture(textureName);
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        auto *image = new Image(texture);
        image->setName(textureName);
        image->setXY(arrow.x, arrow.y);
        // The scale applies to the texture's own size: 80 wide at 0.5 becomes 40.
        image->setWidth(image->width() * arrow.scale);
        image->setHeight(image->height() * arrow.scale);
        // Arrows may cross points, so they take no touches of their own.
        image->setTouchable(false);
        image->setVisible(helpOn);
        addChild(image);
        arrow.image = image;
    }
}

void FollowExercise::addPoints()
{
    const platform::display::Texture texture = _atlas.texture(PointTexture);
    if (texture.isNull())
        Console::line(name() + QStringLiteral(", texture not found : ") + PointTexture);
    for (qsizetype i = 0; i < _clickMCs.size(); ++i) {
        ClickMC &point = _clickMCs[i];
        auto *image = new Image(texture);
        image->setName(QStringLiteral("click_") + QString::number(i));
        image->setXY(point.x, point.y);
        if (!texture.isNull()) {
            image->setWidth(point.width);
            image->setHeight(point.height);
        }
        // Without help the point is made transparent rather than invisible, and its touch listener
        // is registered all the same.
        image->setAlpha(helpOn ? 1 : 0);
        addChild(image);
        point.image = image;
        listenTo(point, true);
    }
}

// Takes the next id off the front of the order; 0 means the order is used up.
int FollowExercise::takeNext()
{
    return _answers.isEmpty() ? 0 : _answers.takeFirst();
}

// Adds or removes the same handler and keeps the hand cursor in step with it. A point whose image
// is missing or destroyed is left alone.
void FollowExercise::listenTo(ClickMC &point, bool listening)
{
    if (!point.image)
        return;
    if (listening)
        point.image->addEventListener(EventType::Touch, this, &FollowExercise::pointClicked);
    else
        point.image->removeEventListener(EventType::Touch, this, &FollowExercise::pointClicked);
    point.image->setUseHandCursor(listening);
}

void FollowExercise::pointClicked(platform::display::Event &event)
{
    auto *image = qobject_cast<Image *>(event.currentTarget());
    const auto *touch = dynamic_cast<TouchEvent *>(&event);
    if (!image || !touch || !touch->touch(image, TouchPhase::Ended) || isUnloaded())
        return;
    ClickMC *point = nullptr;
    for (ClickMC &candidate : _clickMCs)
        if (candidate.image == image)
            point = &candidate;
    if (!point)
        return;
    Console::line(name() + QStringLiteral(", Point Clicked : ") + image->name());
    // The test against 0 keeps a point that was never given an id from matching once the order is
    // used up. A wrong tap changes neither _nextMC nor the arrow counter, so the child can simply
    // try again.
    if (point->id == _nextMC && _nextMC != 0) {
        reach(*point);
        Utilities::Tools::playCorrectSound();
    } else {
        Utilities::Tools::playWrongSound();
    }
    checkCompletion();
}

// Moves the path on by one point. With the order 2, 1, 3 and two arrows, point 2 reveals nothing,
// point 1 reveals arrow 0 and brings the counter to 1, and point 3 reveals arrow 1 and brings it
// to 2, which checkCompletion takes as the end.
void FollowExercise::reach(ClickMC &point)
{
    listenTo(point, false);
    point.solved = true;
    // The first point reached shows no arrow: the path starts there.
    if (_currentMC) {
        if (_arrowCounter < _arrowMCs.size()) {
            ArrowMC &arrow = _arrowMCs[_arrowCounter];
            if (arrow.image)
                arrow.image->setVisible(true);
            // Records that the child earned this arrow, so hideAll leaves it visible.
            arrow.shown = true;
        }
        ++_arrowCounter;
    } else {
        _arrowCounter = 0;
    }
    _currentMC = point.image;
    _nextMC = takeNext();
}

// The end is judged by the arrows passed, not by the points solved. isSolved is set before the
// reward, so the reward is asked for only once.
void FollowExercise::checkCompletion()
{
    if (isSolved || _arrowCounter < _arrowMCs.size())
        return;
    isSolved = true;
    for (ClickMC &point : _clickMCs)
        listenTo(point, false);
    // This type's reward goes by the page alone.
    rewardCompletion(*this, false);
}

// Leaves the shown flags untouched, so hideAll can still tell earned arrows from those revealed
// here. Points stop listening, so the path cannot advance meanwhile.
void FollowExercise::showAll()
{
    for (ArrowMC &arrow : _arrowMCs)
        if (arrow.image)
            arrow.image->setVisible(true);
    for (ClickMC &point : _clickMCs)
        listenTo(point, false);
}

void FollowExercise::hideAll()
{
    for (ArrowMC &arrow : _arrowMCs)
        if (arrow.image && !arrow.shown)
            arrow.image->setVisible(false);
    // Only points not yet reached listen again; a solved one stays silent.
    for (ClickMC &point : _clickMCs)
        if (!point.solved)
            listenTo(point, true);
}

void FollowExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The atlases and images are handled in steps of their own, before the base class adds its
    // parts to the caller's steps.
    Utilities::UnloadSteps own(name() + QStringLiteral(", unload Error."));
    own.run([this] {
        _arrowAtlas.release();
        _atlas.release();
    });
    own.run([this] {
        for (ArrowMC &arrow : _arrowMCs)
            Utilities::Dispose::image(arrow.image);
        for (ClickMC &point : _clickMCs)
            Utilities::Dispose::image(point.image);
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Follow
