#include "toolbar/core/ToolbarConfirmation.h"

namespace toolbar::core {

ToolbarConfirmation::ToolbarConfirmation(bool saveMode, const QString &filename, bool isOverwrite)
    : _saveMode(saveMode), _filename(filename), _isOverwrite(isOverwrite)
{
    setName(QStringLiteral("ToolbarConfirmation"));
}

} // namespace toolbar::core
