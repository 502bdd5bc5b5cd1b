/*
 * Lays a picture of lessons over a dimmed backdrop and puts a transparent MyButton over each
 * lesson. FilterByLesson sets the picture and the hit areas for a group before showing it. Each
 * hit area carries its unit key as its name, and a tap passes that key to the panel in
 * WordSearchWindow::sprLesson, whose init() hides the selector again. A tap on the backdrop hides
 * it without choosing anything.
 */
#include "components/WordSearch/LessonSelector.h"

#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "components/WordSearch/FilterByLesson.h"
#include "components/WordSearch/MyButton.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace components::WordSearch {

using platform::console::Console;
using platform::display::Event;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
namespace EventType = platform::display::EventType;

LessonSelector::LessonSelector(platform::display::Texture selector, platform::display::Texture transparent)
    : _transparent(std::move(transparent))
{
    _backdrop = new platform::display::Quad(BackdropWidth, BackdropHeight, QColor(0xCCCCCC));
    _backdrop->setAlpha(0.3);
    _backdrop->addEventListener(EventType::Touch, this, &LessonSelector::onBackdropTouch);
    // Children added later lie on top, so the order is backdrop, picture, then the hit areas that
    // setButtons() adds.
    addChild(_backdrop);
    _picture = new Image(selector);
    _picture->setName(QStringLiteral("selector"));
    // Later pictures are drawn at the size of the first.
    _picture->alignPivotToCenter();
    // With the pivot in its middle, the picture is centred on the backdrop at 984 / 2 = 492 and
    // 386 / 2 = 193.
    _picture->setXY(BackdropWidth / 2, BackdropHeight / 2);
    addChild(_picture);
}

void LessonSelector::setTexture(const platform::display::Texture &texture)
{
    if (_picture && !texture.isNull())
        _picture->setTexture(texture, Image::TextureSize::Keep);
}

void LessonSelector::setButtons(const QList<LessonLink> &units)
{
    // The areas of the previous group are unloaded before the list forgets them; otherwise they
    // would stay on the picture and answer taps with old keys.
    for (const QPointer<MyButton> &area : std::as_const(_hitAreas))
        if (area)
            Utilities::Tools::unload(area);
    _hitAreas.clear();
    // MyButton throws on a null texture, so without the transparent one the selector simply has no
    // hit areas.
    if (_transparent.isNull())
        return;
    for (const LessonLink &link : units) {
        auto *area = new MyButton(_transparent);
        // The name is the unit key that onLessonTriggered() reads back, so it must not be changed
        // to a display name.
        area->setName(link.name);
        area->setXY(link.x, link.y);
        // The button starts at the size of the transparent texture and is stretched to cover the
        // lesson.
        area->setWidth(link.width);
        area->setHeight(link.height);
        area->addEventListener(EventType::Triggered, this, &LessonSelector::onLessonTriggered);
        addChild(area);
        _hitAreas.append(area);
    }
}

void LessonSelector::onBackdropTouch(TouchEvent &event)
{
    // Only the end of a touch on the backdrop counts, so pressing down does not close the selector
    // yet.
    if (!event.touch(_backdrop, TouchPhase::Ended))
        return;
    Utilities::Tools::playButtonSound();
    Console::line(QStringLiteral("Lesson Selector Clicked."));
    setVisible(false);
}

void LessonSelector::onLessonTriggered(Event &event)
{
    auto *area = qobject_cast<MyButton *>(event.currentTarget());
    if (!area)
        return;
    Utilities::Tools::playButtonSound();
    Console::line(QStringLiteral("Lesson Clicked: ") + area->name());
    FilterByLesson *panel = WordSearchWindow::sprLesson;
    if (!panel)
        return;
    const QString key = area->name();  // the area goes with the next `init`
    // init() empties the list and the lesson text and must come first; after the other two calls
    // it would wipe out what they had just set.
    panel->init();
    panel->getWords(key);
    panel->setLessonDetails(ByLessonParams::lessonText(key));
}

void LessonSelector::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::UnloadSteps steps(QStringLiteral("WordSearch Lesson Selector unload error."));
    steps.run([this] {
        // Only the pointers are dropped here; unlike setButtons(), this does not unload the areas
        // one by one.
        _hitAreas.clear();
        _transparent.release();
    });
    steps.finish(this);
}

} // namespace components::WordSearch
