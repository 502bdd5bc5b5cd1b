#pragma once

#include <QString>

#include <optional>

namespace toolbar::mousecursor {

// The native mouse cursors of the drawing tools, made from the pictures the facade cut from its
// cursors atlas, and the switch to a tool's cursor. The system's own cursor stands for "auto".
class MouseCursorSystem
{
public:
    static inline const QString NORMAL = QStringLiteral("auto");
    static inline const QString PENCIL = QStringLiteral("pencil");
    static inline const QString MARKER = QStringLiteral("marker");
    static inline const QString MARKER2 = QStringLiteral("marker2");
    static inline const QString ERASER = QStringLiteral("eraser");
    static inline const QString ZOOM = QStringLiteral("zoom");
    static inline const QString ZOOM_PAN = QStringLiteral("zoomPan");
    static inline const QString HIDE = QStringLiteral("hide");
    static inline const QString SHOW = QStringLiteral("show");
    static inline const QString TEXT = QStringLiteral("text");
    static inline const QString URL = QStringLiteral("url");

    MouseCursorSystem() = delete;

    // Makes a cursor of each tool picture; again on a later call, replacing the earlier ones.
    static void init();
    static bool isInitialised();
    // Puts the named cursor in place of the system's automatic cursor; "auto" brings the
    // system's back.
    static void changeMouseCursor(const QString &name);
    // The cursor a tool selects, or none for a command, which leaves the cursor as it is.
    static std::optional<QString> cursorForTool(const QString &toolId);

    // Test-only.
    static void reset();
};

} // namespace toolbar::mousecursor
