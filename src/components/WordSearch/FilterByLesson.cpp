/*
 * Shows one button per lesson group and reacts to a tap by clearing the screen's state and then
 * filling it again. Group 0 puts its words in the list directly, while other groups hand their
 * picture and links to the stage's shared LessonSelector, which later calls back into init(),
 * getWords() and setLessonDetails() in that order. The group id travels inside the button's name
 * and doubles as the index into _params. Without a stage the panel has only its text field.
 */
#include "components/WordSearch/FilterByLesson.h"

#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "components/WordSearch/LessonSelector.h"
#include "components/WordSearch/MyButton.h"
#include "components/WordSearch/WordSearchData.h"
#include "components/WordSearch/WordSearchWindow.h"
#include "platform/console/Console.h"
#include "platform/display/TextField.h"

namespace components::WordSearch {

using platform::console::Console;
using platform::display::Event;
namespace EventType = platform::display::EventType;

namespace {
const QString kHelloKey = QStringLiteral("hello1");
}

FilterByLesson::FilterByLesson(WordSearchWindow *stage, QList<LessonGroup> params)
    : _stage(stage), _params(std::move(params))
{
    setName(QStringLiteral("lesson"));
    platform::display::TextFormat format;
    format.fontName = QStringLiteral("Verdana");
    format.size = 23;
    format.bold = true;
    format.color = QColor::fromRgb(LessonTextColor);
    _lessonText = new platform::display::TextField(270, 40, {}, format);
    _lessonText->setAutoSize(platform::display::AutoSize::Horizontal);
    _lessonText->setXY(30, 56);
    addChild(_lessonText);

    if (!stage)
        return;
    const platform::display::TextureAtlas &atlas = stage->wordsearchAtlas();
    // _buttons gets one entry per group, in the order of _params, so groupButton(i) belongs to the
    // group at index i.
    for (const LessonGroup &group : std::as_const(_params)) {
        const QString prefix = QStringLiteral("lesson_btn_") + QString::number(group.id);
        const platform::display::Texture up = atlas.texture(prefix + QStringLiteral("_active"));
        if (up.isNull()) {
            Console::line(QStringLiteral("FilterByLesson, no button picture for group ") + QString::number(group.id));
            // The null entry holds the place of a group without a picture; skipping it would shift
            // every later button by one index. It also avoids the MyButton constructor, which
            // throws on a null up texture.
            _buttons.append(nullptr);
            continue;
        }
        auto *button = new MyButton(up, {}, atlas.texture(prefix + QStringLiteral("_pressed")));
        button->setName(group.buttonName());
        button->setXY(group.x, group.y);
        // The factor applies to the size the button has from its texture: a width of 200 at scale
        // 0.5 becomes 100.
        if (group.scale != 1) {
            button->setWidth(button->width() * group.scale);
            button->setHeight(button->height() * group.scale);
        }
        button->addEventListener(EventType::Triggered, this, &FilterByLesson::onGroupTriggered);
        addChild(button);
        _buttons.append(button);
    }
}

void FilterByLesson::init()
{
    // The text and the button looks are reset even without a stage; only the steps after the check
    // below need one.
    setLessonDetails({});
    for (const QPointer<MyButton> &button : std::as_const(_buttons))
        if (button)
            button->setPressed(false);
    if (!_stage)
        return;
    _stage->initBackgroundSprite();
    _stage->initClickableSprite();
    // The screen builds this panel before its selector.
    if (LessonSelector *selector = _stage->sprLessonClickable())
        selector->setVisible(false);
}

void FilterByLesson::getWords(const QString &input)
{
    if (!_stage)
        return;
    // Rows belong to the store and are only handed to the stage here. Nothing is cleared first, so
    // callers run init() before this to avoid adding to an earlier choice.
    for (const QPointer<WordSearchScrollButton> &row : WordSearchData::buttonsArray())
        if (row && row->item().unit() == input)
            _stage->addRow(row);
}

void FilterByLesson::setLessonDetails(const QString &text)
{
    if (_lessonText)
        _lessonText->setText(text);
}

QString FilterByLesson::lessonDetails() const
{
    return _lessonText ? _lessonText->text() : QString();
}

void FilterByLesson::onGroupTriggered(Event &event)
{
    auto *button = qobject_cast<MyButton *>(event.currentTarget());
    if (!button)
        return;
    Utilities::Tools::playButtonSound();
    // MyButton has already put itself in the pressed look before it reports the tap. init()
    // releases all group buttons, this one included, so the pressed look must be set again
    // afterwards.
    init();
    button->setPressed(true);
    Console::line(QStringLiteral("Section Button ") + button->name() + QStringLiteral(" pressed"));
    bool isNumber = false;
    // "button_2_unit4_unit6" splits into "button", "2", "unit4" and "unit6", and position 1 gives
    // 2. A name with no such part yields an empty string, which fails the conversion and ends the
    // handler.
    const int id = button->name().split(QLatin1Char('_')).value(1).toInt(&isNumber);
    if (!isNumber)
        return;
    if (id == 0) {
        getWords(kHelloKey);
        setLessonDetails(ByLessonParams::lessonText(kHelloKey));
        return;
    }
    LessonSelector *selector = _stage ? _stage->sprLessonClickable() : nullptr;
    // The id is used as a list index below, so it must lie between 0 and size - 1. This works only
    // while each group's id equals its place in the list.
    if (!selector || id < 0 || id >= _params.size())
        return;
    // If the atlas has no such picture, setTexture() keeps the one already shown. The selector
    // becomes visible last, once its hit areas match the chosen group.
    selector->setTexture(_stage->wordsearchAtlas().texture(QStringLiteral("selector_") + QString::number(id)));
    selector->setButtons(_params.at(id).links);
    selector->setVisible(true);
}

void FilterByLesson::unload()
{
    if (_unloaded)
        return;
    // Set before the steps run, so a repeated call returns at once.
    _unloaded = true;
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload Error."));
    steps.run([this] { _buttons.clear(); });
    steps.finish(this);
}

} // namespace components::WordSearch
