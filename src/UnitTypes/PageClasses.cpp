/*
 * Fills the registry of page classes, pairing each qualified name with a function that creates the
 * page. One template does the work for every class: it asks PageFamilies for the name, checks the
 * registry and adds only what is absent. Running the registration again therefore adds nothing
 * twice.
 */
#include "UnitTypes/PageClasses.h"

#include "UnitTypes/GrammarVideo/GrammarVideoBase.h"
#include "UnitTypes/PageFamilies.h"
#include "UnitTypes/Poster/PosterBase.h"
#include "UnitTypes/Revision/RevisionBase.h"
#include "UnitTypes/RevisionWork/RevisionWorkBase.h"
#include "UnitTypes/SingMake/SingMakeBase.h"
#include "UnitTypes/Song/SongBase.h"
#include "UnitTypes/Unit/UnitBase.h"

#include "platform/console/ClassRegistry.h"

namespace UnitTypes {

namespace {

using Registry = platform::console::ClassRegistry<UnitTypeBase>;

// Nothing ties the page type to the family and number, so the three must be kept in step at each
// call. The name is what a page is registered under; a wrong number would file the class under
// another page's name.
template <typename Page>
void add(const QString &family, int number)
{
    Registry &registry = Registry::instance();
    const QString name = PageFamilies::qualifiedName(family, number);
    // A name that is already taken keeps its earlier entry, so a class registered before this runs
    // takes precedence.
    if (!registry.contains(name))
        registry.add(name, [] { return new Page(); });
}

} // namespace

void PageClasses::registerAll()
{
    add<Unit::Unit1>(QStringLiteral("Unit"), 1);
    add<Unit::Unit2>(QStringLiteral("Unit"), 2);
    add<Unit::Unit3>(QStringLiteral("Unit"), 3);
    add<Unit::Unit4>(QStringLiteral("Unit"), 4);
    add<Unit::Unit5>(QStringLiteral("Unit"), 5);
    add<Unit::Unit6>(QStringLiteral("Unit"), 6);
    add<Unit::Unit7>(QStringLiteral("Unit"), 7);
    add<Unit::Unit8>(QStringLiteral("Unit"), 8);
    add<Poster::Poster1>(QStringLiteral("Poster"), 1);
    add<Poster::Poster2>(QStringLiteral("Poster"), 2);
    add<Poster::Poster3>(QStringLiteral("Poster"), 3);
    add<Poster::Poster4>(QStringLiteral("Poster"), 4);
    add<Poster::Poster5>(QStringLiteral("Poster"), 5);
    add<Poster::Poster6>(QStringLiteral("Poster"), 6);
    add<SingMake::SingMake1>(QStringLiteral("SingMake"), 1);
    add<SingMake::SingMake2>(QStringLiteral("SingMake"), 2);
    add<SingMake::SingMake3>(QStringLiteral("SingMake"), 3);
    add<SingMake::SingMake4>(QStringLiteral("SingMake"), 4);
    add<Revision::Revision1>(QStringLiteral("Revision"), 1);
    add<RevisionWork::RevisionWork1>(QStringLiteral("RevisionWork"), 1);
    add<GrammarVideo::GrammarVideo1>(QStringLiteral("GrammarVideo"), 1);
    add<Song::Song1>(QStringLiteral("Song"), 1);
}

} // namespace UnitTypes
