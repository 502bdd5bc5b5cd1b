#pragma once

#include "platform/display/Sprite.h"

#include <QString>

namespace toolbar::core {

// The question the save and load dialog asks before it updates or deletes a notes file. For now
// it keeps what it asks about.
class ToolbarConfirmation : public platform::display::Sprite
{
    Q_OBJECT
public:
    ToolbarConfirmation(bool saveMode, const QString &filename, bool isOverwrite);

    bool saveMode() const { return _saveMode; }
    const QString &filename() const { return _filename; }
    bool isOverwrite() const { return _isOverwrite; }

private:
    bool _saveMode;
    QString _filename;
    bool _isOverwrite;
};

} // namespace toolbar::core
