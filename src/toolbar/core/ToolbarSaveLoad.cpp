/*
 * Lets the user save, load or delete notes books by name, with a SaveLoadNotes store doing the
 * file work and the ToolbarMain facade opening and closing windows. Showing a mode runs
 * ensureContent(), refresh() and showMode() in that order, because the later steps use the objects
 * the first one builds. Taps on the list become names through _listedNames, so its order must
 * match the drawn rows. saveMode decides what a double tap does and goes to the facade whenever
 * the dialog closes or a question opens. Failures the store reports arrive on a later turn and
 * reopen the dialog with a message.
 */
#include "toolbar/core/ToolbarSaveLoad.h"

#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "toolbar/core/SaveLoadTexts.h"
#include "toolbar/core/SaveSystemNotes.h"
#include "toolbar/core/ToolbarMain.h"

#include <algorithm>
#include <cmath>

namespace toolbar::core {

using platform::display::Button;
using platform::display::Event;
namespace EventType = platform::display::EventType;
using platform::display::TextField;

namespace {
const QString kSaveFilename = QStringLiteral("SaveFilename");
const QString kSaveList = QStringLiteral("SaveList");
const QString kLoadFilename = QStringLiteral("LoadFilename");
const QString kLoadList = QStringLiteral("LoadList");
constexpr double kButtonY = 300;
constexpr double kSaveLoadButtonX = 40;
constexpr double kCancelButtonX = 175;
constexpr double kListWidthFraction = 0.7;
constexpr double kListHeightFraction = 0.34;
// The message sits above the buttons, over the list's last line: two lines of it fit.
constexpr double kMessageY = 246;
// The message spans 246 to 298, ending 2 points above the buttons at 300. The fourth list row
// starts at 154 + 3 * 30 = 244, so it is the row the message covers.
constexpr double kMessageHeight = 52;
constexpr double kMessageFontSize = 16;
} // namespace

// Only the store and its failure watch exist after construction; the display objects stay null
// until ensureContent() runs.
ToolbarSaveLoad::ToolbarSaveLoad() : _notes(std::make_unique<SaveSystemNotes>())
{
    setName(QStringLiteral("Toolbar SaveLoad Window"));
    watchFailures();

    // Keys typed after the dialog has closed must not edit a name nobody sees.
    connect(this, &QGraphicsObject::visibleChanged, this, [this] {
        // The dialog can change visibility before its content is laid out, when there is no input
        // to take the focus from.
        if (!isVisible() && _nameInput)
            _nameInput->clearFocus();
    });
}

// Runs its body once: _background doubles as the mark that the content exists, so callers may call
// this freely before touching any child.
void ToolbarSaveLoad::ensureContent()
{
    if (_background)
        return;
    _background = new Sprite();
    platform::display::Image *picture = SaveLoadTexts::picture(QStringLiteral("saveLoad_bg"));
    _background->addChild(picture);
    const ToolbarMain &facade = ToolbarMain::instance();
    _background->setXY((facade.appWidth() - picture->width()) / 2, (facade.appHeight() - picture->height()) / 2);

    for (const QString &name : {kSaveFilename, kSaveList, kLoadFilename, kLoadList}) {
        TextField *label = SaveLoadTexts::textField(name);
        // Every label starts hidden; showMode() then reveals the two that belong to the mode.
        label->setVisible(false);
        _background->addChild(label);
        _labels.append({name, label});
    }
    addChild(_background);

    _nameInput = SaveLoadTexts::textInput(QStringLiteral("FilenameInput"));
    // The prompt names the first notes book; the dialog never shows it.
    _nameInput->setPrompt(QString());
    _background->addChild(_nameInput);

    _saveButton = SaveLoadTexts::button(QStringLiteral("SaveButton"));
    _saveButton->setXY(kSaveLoadButtonX, kButtonY);
    _saveButton->setVisible(false);
    _saveButton->addEventListener(EventType::Triggered, this, &ToolbarSaveLoad::onSave);
    _background->addChild(_saveButton);
    _loadButton = SaveLoadTexts::button(QStringLiteral("LoadButton"));
    _loadButton->setXY(kSaveLoadButtonX, kButtonY);
    _loadButton->setVisible(false);
    _loadButton->addEventListener(EventType::Triggered, this, &ToolbarSaveLoad::onLoad);
    _background->addChild(_loadButton);
    _cancelButton = SaveLoadTexts::button(QStringLiteral("CancelButton"));
    _cancelButton->setXY(kCancelButtonX, kButtonY);
    _cancelButton->addEventListener(EventType::Triggered, this, &ToolbarSaveLoad::onCancel);
    _background->addChild(_cancelButton);

    platform::display::TextFormat listFormat;
    listFormat.fontName = ToolbarMain::fontName();
    listFormat.size = LIST_FONT_SIZE;
    listFormat.color = QColor::fromRgb(LIST_COLOUR);
    listFormat.align = platform::display::HorizontalAlign::Left;
    listFormat.verticalAlign = platform::display::VerticalAlign::Top;
    // Measured once the labels, input and buttons are in place but before the list is added. The
    // list box is a fraction of this size, so moving this line or adding children above it can
    // change the box.
    const QRectF built = bounds(this);
    _listText = new TextField(kListWidthFraction * built.width(), kListHeightFraction * built.height(), {}, listFormat);
    // One name must stay on one line, since onListTouch() takes the row number as the index into
    // _listedNames.
    _listText->setWordWrap(false);
    // The 24-point lines keep the 30-point rows of the delete buttons and of the taps, also in a
    // font whose own lines stand taller than 30 points (its leading then is negative).
    _listText->setText(QStringLiteral("X\nX"));
    const double twoLines = _listText->textBounds().height();
    _listText->setText(QStringLiteral("X"));
    // The difference between two lines and one is the font's own line pitch. A pitch of 28 gives a
    // leading of 30 - 28 = 2, a pitch of 34 gives 30 - 34 = -4.
    _listText->setLeading(lineHeight - (twoLines - _listText->textBounds().height()));
    // Fonts whose lines stand taller than the book's reach past the box's fraction: the box keeps
    // every listed line whole.
    _listText->setText(QStringList(linesCapacity, QStringLiteral("X")).join(QLatin1Char('\n')));
    _listText->setHeight(std::max(_listText->height(), std::ceil(_listText->textBounds().bottom())));
    _listText->setText(QString());
    _listText->setXY(LIST_X, LIST_Y);
    _listText->addEventListener(EventType::Touch, this, &ToolbarSaveLoad::onListTouch);
    _background->addChild(_listText);

    platform::display::TextFormat messageFormat = listFormat;
    messageFormat.size = kMessageFontSize;
    messageFormat.color = Qt::white;
    messageFormat.bold = true;
    messageFormat.verticalAlign = platform::display::VerticalAlign::Bottom;
    _message = new TextField(picture->width() - 2 * LIST_X, kMessageHeight, REFUSED_NAME_MESSAGE, messageFormat);
    _message->setWordWrap(true);
    _message->setAutoScale(true);
    _message->setXY(LIST_X, kMessageY);
    // The message lies over part of the list, so it must not take touches meant for what is below
    // it.
    _message->setTouchable(false);
    _message->setVisible(false);
    _background->addChild(_message);
}

ToolbarSaveLoad::~ToolbarSaveLoad() = default;

// A null store is ignored and the current one stays, so _notes is never empty. The watch is
// renewed after the swap because it has to be registered with the new store.
void ToolbarSaveLoad::setNotes(std::unique_ptr<SaveLoadNotes> notes)
{
    if (!notes)
        return;
    _notes = std::move(notes);
    watchFailures();
}

void ToolbarSaveLoad::watchFailures()
{
    // Replacing this object ends the previous watch, as its lifetime bounds the registration made
    // with it.
    _failureWatch = std::make_unique<QObject>();
    _notes->watchFailures(_failureWatch.get(), [this](const savesystem::interfaces::NotesFailure &failure) {
        // On a later turn, so that the dialog or the question that asked has closed first.
        _deferred.post(this, [this, failure] { showFailure(failure); });
    });
}

QString ToolbarSaveLoad::failureMessage(const savesystem::interfaces::NotesFailure &failure)
{
    using Kind = savesystem::interfaces::NotesFailure::Kind;
    switch (failure.kind) {
    case Kind::SaveFailed:
        return QStringLiteral("\"%1\" was not saved: the disk may be full.").arg(failure.name);
    case Kind::SaveNotStarted:
        return QStringLiteral("\"%1\" was not saved: no folder for notes.").arg(failure.name);
    case Kind::LoadFailed:
        return QStringLiteral("\"%1\" could not be opened: the file cannot be read.").arg(failure.name);
    case Kind::LoadNotStarted:
        return QStringLiteral("\"%1\" could not be opened: no folder for notes.").arg(failure.name);
    }
    // Reached only by a kind outside the four cases, which gives an empty message.
    return {};
}

// Closes the question and any open dialog before opening the dialog afresh. The old window is
// closed with the current saveMode, which may differ from the mode of the failure. The name and
// message come last because refresh(), run by showSave() and showLoad(), overwrites the input and
// hides the message.
void ToolbarSaveLoad::showFailure(const savesystem::interfaces::NotesFailure &failure)
{
    using Kind = savesystem::interfaces::NotesFailure::Kind;
    const bool save = failure.kind == Kind::SaveFailed || failure.kind == Kind::SaveNotStarted;
    ToolbarMain &facade = ToolbarMain::instance();
    facade.hideConfirmWindow();
    if (isVisible())
        facade.hideSaveLoadWindow(saveMode);
    facade.showSaveLoadWindow(save);
    // The name that failed, so that trying again is one tap.
    _nameInput->setText(failure.name);
    showMessage(failureMessage(failure));
}

// With four names listed, the list is rebuilt with three, which also removes the fourth delete
// button and makes that row ignore taps. With three or fewer the list stays as it is. The next
// refresh() hides the message and allows four rows again.
void ToolbarSaveLoad::showMessage(const QString &text)
{
    ensureContent();
    _message->setText(text);
    _message->setVisible(true);
    // The message takes the place of the list's last line.
    if (_listedNames.size() >= linesCapacity)
        showList(linesCapacity - 1);
}

// Gives null for an unknown name. showMode() uses the result directly, so each name it asks for
// must be in the set ensureContent() creates.
TextField *ToolbarSaveLoad::label(const QString &name) const
{
    for (const auto &[labelName, field] : _labels)
        if (labelName == name)
            return field;
    return nullptr;
}

// Skips buttons that were destroyed elsewhere, whose guarded pointers have become null.
QList<Button *> ToolbarSaveLoad::deleteButtons() const
{
    QList<Button *> buttons;
    for (const QPointer<Button> &button : _deleteButtons)
        if (button)
            buttons.append(button.data());
    return buttons;
}

void ToolbarSaveLoad::showSave()
{
    ensureContent();
    refresh();
    showMode(true);
}

void ToolbarSaveLoad::showLoad()
{
    ensureContent();
    refresh();
    showMode(false);
}

// The save and load buttons share one position, so exactly one of them may be visible at a time.
void ToolbarSaveLoad::showMode(bool save)
{
    saveMode = save;
    label(kSaveFilename)->setVisible(save);
    label(kSaveList)->setVisible(save);
    _saveButton->setVisible(save);
    label(kLoadFilename)->setVisible(!save);
    label(kLoadList)->setVisible(!save);
    _loadButton->setVisible(!save);
}

// The dialog does not hide itself but asks the facade, passing the mode it was shown in.
void ToolbarSaveLoad::hide()
{
    ToolbarMain::instance().hideSaveLoadWindow(saveMode);
}

// Drops what was typed or reported before: the input returns to the current book's name and the
// list to its full capacity.
void ToolbarSaveLoad::refresh()
{
    _nameInput->setText(_notes->currentBookName());
    _message->setVisible(false);
    showList(linesCapacity);
}

// Rebuilds the rows from the store each time, so saved or deleted books show up on the next call.
// The old buttons go first; otherwise they would stay on the background beside the new ones.
void ToolbarSaveLoad::showList(int lines)
{
    for (const QPointer<Button> &button : std::as_const(_deleteButtons)) {
        if (!button)
            continue;
        button->removeEventListeners();
        button->removeFromParent(true);
    }
    _deleteButtons.clear();

    // A store with fewer names than asked for simply gives a shorter list.
    _listedNames = _notes->booksOfCurrentScreen().mid(0, lines);
    QString list;
    for (int line = 0; line < _listedNames.size(); ++line) {
        list += _listedNames.at(line) + QLatin1Char('\n');
        makeDeleteButton(_listedNames.at(line), line);
    }
    _listText->setText(list);
}

void ToolbarSaveLoad::makeDeleteButton(const QString &name, int line)
{
    auto *button = new Button(SaveLoadTexts::texture(QStringLiteral("saveLoad_delete")));
    button->setName(name);
    button->setScale(DELETE_BUTTON_SCALE);
    button->setXY(DELETE_BUTTON_X, DELETE_BUTTON_Y + lineHeight * line);
    button->addEventListener(EventType::Triggered, this, &ToolbarSaveLoad::onDelete);
    _background->addChild(button);
    _deleteButtons.append(button);
}

void ToolbarSaveLoad::onListTouch(Event &event)
{
    const auto *touchEvent = dynamic_cast<const platform::display::TouchEvent *>(&event);
    const platform::display::Touch *touch =
        touchEvent ? touchEvent->touch(_listText, platform::display::TouchPhase::Ended) : nullptr;
    if (!touch)
        return;
    const double y = touch->locationIn(_listText).y();
    // A touch above the text would floor to row -1, which is no valid index.
    if (y < 0)
        return;
    // A touch at y = 65 gives floor(65 / 30) = 2, the third name. Rows past the last listed name
    // are dropped by the next check.
    const int line = static_cast<int>(std::floor(y / lineHeight));
    if (line >= _listedNames.size())
        return;
    // One tap only fills in the name; a second tap in quick succession also saves or loads it.
    // Higher tap counts do nothing, so a triple tap does not act twice.
    if (touch->tapCount == 1) {
        _nameInput->setText(_listedNames.at(line));
    } else if (touch->tapCount == 2) {
        _nameInput->setText(_listedNames.at(line));
        if (saveMode)
            save();
        else
            load();
    }
}

void ToolbarSaveLoad::onSave(Event &event)
{
    Q_UNUSED(event);
    save();
}

void ToolbarSaveLoad::onLoad(Event &event)
{
    Q_UNUSED(event);
    load();
}

void ToolbarSaveLoad::onCancel(Event &event)
{
    Q_UNUSED(event);
    hide();
}

void ToolbarSaveLoad::onDelete(Event &event)
{
    const auto *source = event.currentTarget();
    if (!source)
        return;
    // Copied before hide(), so that the question needs nothing more from the button.
    const QString name = source->name();
    hide();
    // The last argument tells the questions apart: false here for deleting, true in save() for
    // updating an existing book.
    ToolbarMain::instance().showConfirmWindow(saveMode, name, false);
}

// The checks run from cheapest outcome to final one: an empty name does nothing, a refused name
// leaves the dialog open with a message, an existing name leads to a question, and only a new name
// is saved at once.
void ToolbarSaveLoad::save()
{
    const QString name = _nameInput->text();
    if (name.isEmpty())
        return;
    if (!_notes->acceptsName(name)) {
        platform::console::Console::line(QStringLiteral("ToolbarSaveLoad, a notes file cannot be named ") + name);
        showMessage(REFUSED_NAME_MESSAGE);
        return;
    }
    if (_notes->hasBook(name)) {
        hide();
        ToolbarMain::instance().showConfirmWindow(saveMode, name, true);
        return;
    }
    _notes->saveBook(name);
    hide();
}

void ToolbarSaveLoad::load()
{
    // The dialog closes whatever the outcome; a failure the store reports brings it back through
    // showFailure().
    _notes->loadBook(_nameInput->text());
    hide();
}

} // namespace toolbar::core
