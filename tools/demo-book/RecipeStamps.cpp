/*
 * Keeps one small text file per generated file, holding the recipe it was made from, and compares
 * it with the recipe of the current run.
 */
#include "RecipeStamps.h"

#include "DemoBookError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace demobook {

RecipeStamps::RecipeStamps(const QString &stampFolder)
    : _stampFolder(stampFolder)
{
}

bool RecipeStamps::matches(const QString &relativePath, const QString &recipe) const
{
    // A stamp that is missing or cannot be opened counts as a changed recipe.
    QFile stamp(stampPath(relativePath));
    if (!stamp.open(QIODevice::ReadOnly))
        return false;
    return QString::fromUtf8(stamp.readAll()) == recipe;
}

void RecipeStamps::record(const QString &relativePath, const QString &recipe) const
{
    const QString path = stampPath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the old stamp only on commit, so a failed write leaves no half-written
    // recipe behind.
    QSaveFile stamp(path);
    if (!stamp.open(QIODevice::WriteOnly) || stamp.write(recipe.toUtf8()) < 0 || !stamp.commit())
        throw DemoBookError(QStringLiteral("cannot write the recipe stamp %1: %2").arg(path, stamp.errorString()));
}

QString RecipeStamps::stampPath(const QString &relativePath) const
{
    // The extension is kept, so "a.png" and "a.xml" have separate stamps.
    return _stampFolder + u'/' + relativePath + QStringLiteral(".recipe");
}

} // namespace demobook
