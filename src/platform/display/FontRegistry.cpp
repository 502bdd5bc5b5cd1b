/*
 * Maps the program's font names to families the font database really has and builds QFont objects
 * from them. One state shared by the static methods holds the aliases, the ids of added font files
 * and the answers already found. Files and aliases may be added at any time: each such change
 * drops the cached answers, so the next resolve() searches again.
 */
#include "platform/display/FontRegistry.h"

#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"
#include "platform/work/BackgroundWork.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
struct Alias
{
    QString family;
    QFont::Weight weight = QFont::Normal;
};

struct RegistryState
{
    QHash<QString, Alias> aliases;
    QList<int> applicationFonts;
    QString fallback;
    // Program names already resolved: asking the font database is slow (every text field of a page
    // asks), and its answer changes only when this registry adds fonts or aliases.
    QHash<QString, QString> resolved;
};

RegistryState &state()
{
    static RegistryState instance;
    return instance;
}

const Alias *findAlias(const QString &programName)
{
    const RegistryState &s = state();
    // The exact hash lookup comes first; only a miss pays for the scan that ignores case. The
    // pointer returned points into the hash and must not be kept across a change to the aliases.
    if (const auto it = s.aliases.constFind(programName); it != s.aliases.constEnd())
        return &it.value();
    for (auto it = s.aliases.constBegin(); it != s.aliases.constEnd(); ++it)
        if (it.key().compare(programName, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

bool isAvailableFamily(const QString &family)
{
    return !family.isEmpty() && QFontDatabase::hasFamily(family);
}
} // namespace

QString FontRegistry::registerFontFile(const QString &path, const QString &alias)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        console::Console::line(QStringLiteral("Font file could not be read: ") + path);
        return {};
    }
    state().applicationFonts.append(id);
    // Needed even without an alias: a name that earlier fell back may now be an available family
    // itself.
    state().resolved.clear();
    if (!alias.isEmpty())
        setAlias(alias, families.first());
    return families.first();
}

void FontRegistry::loadDatabaseInBackground()
{
    // Listing the families makes Qt fill its font database. The job must not touch state(), which
    // has no lock.
    work::BackgroundWork::instance().run<bool>(
        nullptr, [] { return !QFontDatabase::families().isEmpty(); }, {});
}

void FontRegistry::setAlias(const QString &programName, const QString &family, QFont::Weight weight)
{
    state().aliases.insert(programName, Alias{family, weight});
    state().resolved.clear();
}

bool FontRegistry::hasAlias(const QString &programName)
{
    return findAlias(programName) != nullptr;
}

QString FontRegistry::resolve(const QString &programName)
{
    QHash<QString, QString> &resolved = state().resolved;
    if (const auto known = resolved.constFind(programName); known != resolved.constEnd())
        return known.value();
    QString family;
    // An alias to a family that is absent does not end the search: the name itself is tried next,
    // then the fallback.
    if (const Alias *alias = findAlias(programName); alias && isAvailableFamily(alias->family))
        family = alias->family;
    else if (isAvailableFamily(programName))
        family = programName;
    else
        family = fallbackFamily();
    resolved.insert(programName, family);
    return family;
}

QString FontRegistry::fallbackFamily()
{
    QString &fallback = state().fallback;
    if (fallback.isEmpty()) {
        QFont sans(QStringLiteral("sans-serif"));
        sans.setStyleHint(QFont::SansSerif);
        fallback = QFontInfo(sans).family();
    }
    return fallback;
}

QFont FontRegistry::font(const QString &programName, double pixelSize, bool bold, bool italic)
{
    QFont result(resolve(programName));
    // Qt needs a pixel size above zero: 0.4 rounds to 0 and becomes 1, while 12.5 becomes 13.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    QFont::Weight weight = bold ? QFont::Bold : QFont::Normal;
    // An alias can only make the text heavier: a Bold alias stays bold when bold is false, and a
    // Normal one does not undo a bold request.
    if (const Alias *alias = findAlias(programName))
        weight = std::max(weight, alias->weight);
    result.setWeight(weight);
    result.setItalic(italic);
    // Text is laid out in stage points and scaled with the stage: hinting would move glyphs.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void FontRegistry::reset()
{
    RegistryState &s = state();
    // The ids must be used before the state is replaced, as they are kept nowhere else in the
    // registry.
    for (const int id : std::as_const(s.applicationFonts))
        QFontDatabase::removeApplicationFont(id);
    s = RegistryState();
}

const runtime::StaticReset registeredReset(QStringLiteral("FontRegistry"), &FontRegistry::reset, runtime::StaticResets::Layer::Platform);

} // namespace platform::display
