#pragma once

#include "platform/runtime/WindowState.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform::runtime {

// Watches one widget for changes of its window state and reports them in the runtime's terms.
class WindowStateWatcher : public QObject
{
    Q_OBJECT
public:
    WindowStateWatcher(QWidget *window, std::function<void(const WindowStateChange &)> onChange);
    ~WindowStateWatcher() override;

    static WindowState stateOf(Qt::WindowStates states);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> _window;
    std::function<void(const WindowStateChange &)> _onChange;
};

} // namespace platform::runtime
