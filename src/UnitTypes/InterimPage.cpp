/*
 * Creates placeholder pages that show their class name and object number in a centred label, and
 * registers them for page names still free in the registry.
 */
#include "UnitTypes/InterimPage.h"

#include "Main.h"
#include "UnitTypes/PageFamilies.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"
#include "platform/display/TextField.h"

namespace UnitTypes {

namespace {
constexpr double kPageWidth = 1024;
constexpr double kPageHeight = 582;

// The display form of page names: "UnitTypes.Unit::Unit3".
QString displayName(const QString &qualifiedName)
{
    const qsizetype lastDot = qualifiedName.lastIndexOf(QLatin1Char('.'));
    return lastDot < 0 ? qualifiedName : qualifiedName.left(lastDot) + QStringLiteral("::") + qualifiedName.mid(lastDot + 1);
}
} // namespace

InterimPage::InterimPage(const QString &qualifiedName) : _className(qualifiedName)
{
    // Without a home container the page still opens and shows object 0.
    _objectNumber = Main::homeContainer ? Main::homeContainer->objNo : 0;
    platform::console::Console::line(_className + QStringLiteral(", obj : ") + QString::number(_objectNumber));

    platform::display::TextFormat format;
    format.size = 28;
    format.align = platform::display::HorizontalAlign::Center;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    auto *label = new platform::display::TextField(
        kPageWidth, kPageHeight, _className + QStringLiteral("\nobj ") + QString::number(_objectNumber), format);
    // The label covers the whole page area, so it must not take touches itself.
    label->setTouchable(false);
    addChild(label);
    _label = label;

    initUnitTypeBase();
    setName(displayName(_className));
}

platform::display::TextField *InterimPage::label() const
{
    // Gives null once the label has been destroyed, because _label is a QPointer.
    return _label.data();
}

// Run this after the real pages are registered: GamesBase::registerClasses skips taken names, so
// an interim page added earlier would keep its place.
void InterimPage::registerMissing()
{
    auto &registry = platform::console::ClassRegistry<UnitTypeBase>::instance();
    for (const QString &name : PageFamilies::qualifiedNames()) {
        if (!registry.contains(name))
            registry.add(name, [name] { return new InterimPage(name); });
    }
}

} // namespace UnitTypes
