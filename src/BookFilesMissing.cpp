/*
 * Builds a full-screen notice out of a white quad, a message naming the folder that was searched,
 * and a red button labelled Exit. The constructor does all the layout once and keeps guarded
 * pointers to the message and the button. After that the notice only waits for a touch on the
 * button, which is logged and answered with an exit question on the stage.
 */
#include "BookFilesMissing.h"

#include "Application.h"
#include "controls/ExitScreen.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <QDir>

using namespace platform::display;

namespace {
const QString Font = QStringLiteral("Myriad Pro");
constexpr double MessageMargin = 100;
constexpr double MessageTop = 160;
constexpr double MessageHeight = 320;
constexpr double ButtonWidth = 200;
constexpr double ButtonHeight = 70;
constexpr double ButtonTop = 520;
const QColor ButtonColor(0xCC3333);
} // namespace

BookFilesMissing::BookFilesMissing(const QString &folder, DisplayObject *parent) : Sprite(parent)
{
    setName(DisplayName);
    addChild(new Quad(Application::WIDTH, Application::HEIGHT, Qt::white));

    TextFormat format;
    format.fontName = Font;
    format.size = 28;
    format.align = HorizontalAlign::Center;
    format.verticalAlign = VerticalAlign::Center;
    // The field spans y 160 to 480, which leaves 40 units before the button at 520.
    auto *message = new TextField(Application::WIDTH - 2 * MessageMargin, MessageHeight,
                                  QStringLiteral("The book's files were not found.\n\nLooked in:\n")
                                      + QDir::toNativeSeparators(folder),
                                  format);
    message->setWordWrap(true);
    message->setXY(MessageMargin, MessageTop);
    addChild(message);
    _message = message;

    auto *button = new Sprite();
    button->setName(ExitName);
    button->addChild(new Quad(ButtonWidth, ButtonHeight, ButtonColor));
    // The size and centring chosen for the message carry over to the label; only colour and weight
    // change.
    format.color = Qt::white;
    format.bold = true;
    auto *label = new TextField(ButtonWidth, ButtonHeight, QStringLiteral("Exit"), format);
    // The label covers the whole button, so it is kept from taking the touches meant for it.
    label->setTouchable(false);
    button->addChild(label);
    button->setXY((Application::WIDTH - ButtonWidth) / 2, ButtonTop);
    button->setUseHandCursor(true);
    button->addEventListener(EventType::Touch, this, &BookFilesMissing::onExitTouch);
    addChild(button);
    _exitButton = button;
}

void BookFilesMissing::onExitTouch(TouchEvent &event)
{
    // The press and the moves before the finger lifts are ignored, so one tap adds one question.
    if (!event.touch(_exitButton, TouchPhase::Ended))
        return;
    platform::console::Console::line(DisplayName + QStringLiteral(", Exit Button Clicked"));
    // The question the top bar's exit asks, above everything on the stage.
    if (Stage *onStage = stage())
        onStage->addChild(new controls::ExitScreen());
}
