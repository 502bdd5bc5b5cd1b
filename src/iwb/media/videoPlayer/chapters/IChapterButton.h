#pragma once

#include <QString>

class QObject;

#include <functional>

namespace iwb::media::videoPlayer::chapters {

// A previous- or next-chapter button as the chapter manager drives it, whatever draws it.
class IChapterButton
{
public:
    virtual ~IChapterButton() = default;

    // Enabled, the button answers the pointer and calls its click listener; disabled, it shows
    // its disabled look and answers nothing.
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual QString name() const = 0;
    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setClickListener(std::function<void()> listener) = 0;
    // The object that ends with the button: the manager stops driving a button once it is freed.
    virtual QObject *object() = 0;
};

} // namespace iwb::media::videoPlayer::chapters
