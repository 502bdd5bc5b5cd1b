#pragma once

#include <QString>

namespace demobook {

// Remembers, beside the written tree, the recipe each generated file was made from, so that a
// later run can keep files whose recipe has not changed instead of making them again.
class RecipeStamps
{
public:
    explicit RecipeStamps(const QString &stampFolder);

    bool matches(const QString &relativePath, const QString &recipe) const;
    void record(const QString &relativePath, const QString &recipe) const;

private:
    QString stampPath(const QString &relativePath) const;

    QString _stampFolder;
};

} // namespace demobook
