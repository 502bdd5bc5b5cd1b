#include "platform/display/FontRegistry.h"

#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"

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
};

RegistryState &state()
{
    static RegistryState instance;
    return instance;
}

const Alias *findAlias(const QString &programName)
{
    const RegistryState &s = state();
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
    if (!alias.isEmpty())
        setAlias(alias, families.first());
    return families.first();
}

void FontRegistry::setAlias(const QString &programName, const QString &family, QFont::Weight weight)
{
    state().aliases.insert(programName, Alias{family, weight});
}

bool FontRegistry::hasAlias(const QString &programName)
{
    return findAlias(programName) != nullptr;
}

QString FontRegistry::resolve(const QString &programName)
{
    if (const Alias *alias = findAlias(programName); alias && isAvailableFamily(alias->family))
        return alias->family;
    if (isAvailableFamily(programName))
        return programName;
    return fallbackFamily();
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
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    QFont::Weight weight = bold ? QFont::Bold : QFont::Normal;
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
    for (const int id : std::as_const(s.applicationFonts))
        QFontDatabase::removeApplicationFont(id);
    s = RegistryState();
}

const runtime::StaticReset registeredReset(QStringLiteral("FontRegistry"), &FontRegistry::reset, runtime::StaticResets::Layer::Platform);

} // namespace platform::display
