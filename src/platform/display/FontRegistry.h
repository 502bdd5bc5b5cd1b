#pragma once

#include <QFont>
#include <QString>

namespace platform::display {

// The program names its fonts by the names its designers used; this table maps each to a family
// that is really installed or embedded, so that text code never deals with font files. Names it
// does not know fall back to a sans-serif family.
class FontRegistry
{
public:
    // Adds the font file (a path or a ":/" resource) to the application and returns its first
    // family, or the empty text (with a console line) when it cannot be read. A non-empty alias
    // is then mapped to that family.
    static QString registerFontFile(const QString &path, const QString &alias = {});
    // Reads the system's font configuration on a background thread, the most of what the first
    // registration would wait for on the calling one. The font database is safe from any thread.
    static void loadDatabaseInBackground();
    // `weight` is the least weight drawn for this name: "Rounded Bold" may map to a regular
    // family drawn bold.
    static void setAlias(const QString &programName, const QString &family, QFont::Weight weight = QFont::Normal);
    static bool hasAlias(const QString &programName);

    // The family that draws `programName`: its alias (exact, else ignoring case), the name itself
    // when it is an available family, else the sans-serif fallback.
    static QString resolve(const QString &programName);
    static QString fallbackFamily();
    // A font ready to draw `programName` at `pixelSize` stage points.
    static QFont font(const QString &programName, double pixelSize, bool bold = false, bool italic = false);

    // Test-only: forgets every alias and removes the fonts it added.
    static void reset();
};

} // namespace platform::display
