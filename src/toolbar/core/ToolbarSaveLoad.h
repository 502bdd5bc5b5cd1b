#pragma once

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/DeferredCalls.h"
#include "toolbar/savesystem/interfaces/NotesFailure.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Event;
class TextField;
} // namespace platform::display

namespace toolbar::core {

class SaveLoadNotes;

// The modal dialog that saves the book's notes under a name, loads a saved notes file or
// deletes one, in save mode or load mode. It lists the saved notes files of the screen shown;
// updating and deleting a file go through a question first (ToolbarConfirmation).
class ToolbarSaveLoad : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double LIST_X = 38;
    static constexpr double LIST_Y = 154;
    static constexpr double LIST_FONT_SIZE = 24;
    static constexpr quint32 LIST_COLOUR = 0x03263B;
    static constexpr double DELETE_BUTTON_SCALE = 0.85;
    static constexpr double DELETE_BUTTON_X = 10;
    static constexpr double DELETE_BUTTON_Y = 160;
    // Shown in place of saving when the file system would not keep the typed name as it is.
    static inline const QString REFUSED_NAME_MESSAGE =
        QStringLiteral("Not a valid file name: please choose another.");
    // What the message line says of a save or load that did not happen, for the notes book's name.
    static QString failureMessage(const savesystem::interfaces::NotesFailure &failure);

    ToolbarSaveLoad();
    ~ToolbarSaveLoad() override;

    // Lays out the dialog's pictures, texts and buttons; done on first use, since laying out
    // its texts takes longer than anything else the toolbar builds at start-up.
    void ensureContent();

    // Each refreshes the name input and the list, then shows its mode's labels and button.
    void showSave();
    void showLoad();
    // Closes the dialog through the facade.
    void hide();

    bool saveMode = true;
    bool isSaveMode() const { return saveMode; }
    double lineHeight = 30;
    int linesCapacity = 4;

    SaveLoadNotes &notes() const { return *_notes; }
    // Test-only: another notes store behind the dialog and its questions.
    void setNotes(std::unique_ptr<SaveLoadNotes> notes);

    platform::display::Sprite *background() const { return _background; }
    platform::controls::TextInput *nameInput() const { return _nameInput; }
    platform::display::TextField *listText() const { return _listText; }
    platform::display::TextField *message() const { return _message; }
    platform::display::Button *saveButton() const { return _saveButton; }
    platform::display::Button *loadButton() const { return _loadButton; }
    platform::display::Button *cancelButton() const { return _cancelButton; }
    platform::display::TextField *label(const QString &name) const;
    QList<platform::display::Button *> deleteButtons() const;
    // The names the list shows, top to bottom.
    const QStringList &listedNames() const { return _listedNames; }

private:
    void watchFailures();
    // Opens the dialog again, in the mode of what failed, with the failure on its message line.
    void showFailure(const savesystem::interfaces::NotesFailure &failure);
    void showMessage(const QString &text);
    void refresh();
    // The first `lines` names of the saved notes files of the screen, each with its delete button.
    void showList(int lines);
    void showMode(bool save);
    void makeDeleteButton(const QString &name, int line);
    void onListTouch(platform::display::Event &event);
    void onSave(platform::display::Event &event);
    void onLoad(platform::display::Event &event);
    void onCancel(platform::display::Event &event);
    void onDelete(platform::display::Event &event);
    void save();
    void load();

    std::unique_ptr<SaveLoadNotes> _notes;
    // Lives as long as the watch on the notes store's failures, so another store drops it.
    std::unique_ptr<QObject> _failureWatch;
    platform::runtime::DeferredCalls _deferred;
    // None until the content is laid out.
    platform::display::Sprite *_background = nullptr;
    QList<QPair<QString, platform::display::TextField *>> _labels;
    platform::controls::TextInput *_nameInput = nullptr;
    platform::display::Button *_saveButton = nullptr;
    platform::display::Button *_loadButton = nullptr;
    platform::display::Button *_cancelButton = nullptr;
    platform::display::TextField *_listText = nullptr;
    platform::display::TextField *_message = nullptr;
    QList<QPointer<platform::display::Button>> _deleteButtons;
    QStringList _listedNames;
};

} // namespace toolbar::core
