#pragma once

#include <QList>

namespace demobook {

class DemoBookWriter;

// One part of the program that needs assets, and the function that writes them.
struct AssetContributor
{
    const char *name;
    void (*write)(DemoBookWriter &writer);
};

// Every contributor, in the order they run. Each lives in its own file.
const QList<AssetContributor> &assetContributors();

// Runs every contributor; a failure names the contributor it came from.
void writeDemoBook(DemoBookWriter &writer);

} // namespace demobook
