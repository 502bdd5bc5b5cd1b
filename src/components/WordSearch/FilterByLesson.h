#pragma once

#include "components/WordSearch/ByLessonParams.h"
#include "components/WordSearch/MyButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QList>
#include <QPointer>

namespace platform::display {
class Event;
class TextField;
} // namespace platform::display

namespace components::WordSearch {

class MyButton;
class WordSearchWindow;

// The by-lesson tab of the word search: a row of lesson-group buttons and the lesson text. The
// group of the hello lessons lists its words at once; every other group opens the screen's
// lesson selector on its lessons.
class FilterByLesson : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr quint32 LessonTextColor = 0x2795C2;

    FilterByLesson(WordSearchWindow *stage, QList<LessonGroup> params);

    // Nothing chosen: no text, no group pressed, the screen's details, list and selector cleared.
    void init();
    // Adds to the screen's list, in store order, every row of the unit key.
    void getWords(const QString &input);
    void setLessonDetails(const QString &text);
    QString lessonDetails() const;

    const QList<LessonGroup> &params() const { return _params; }
    MyButton *groupButton(int index) const { return _buttons.value(index); }
    int groupCount() const { return static_cast<int>(_buttons.size()); }

    void unload();

private:
    void onGroupTriggered(platform::display::Event &event);

    QPointer<WordSearchWindow> _stage;
    QList<LessonGroup> _params;
    QPointer<platform::display::TextField> _lessonText;
    QList<QPointer<MyButton>> _buttons;
    bool _unloaded = false;
};

} // namespace components::WordSearch
