#pragma once

#include <QObject>
#include <QPointer>

namespace UnitTypes {
class UnitTypeBase;
}

namespace screens {

// Keeps a new page object hidden until each of its exercises has built what it shows from its
// folder, so the screen under it stays in view until then instead of the page's empty white
// sheet, and draws it as soon as it shows. A page whose exercises take longer than the bound is
// shown as it is: an exercise whose folder cannot be read must not keep its page away.
class PageReveal : public QObject
{
    Q_OBJECT
public:
    static constexpr int BoundMs = 3000;

    // Hides the page now, unless it is ready already; shows it once it is. Ends with the page.
    static void hideUntilReady(UnitTypes::UnitTypeBase *page);
    static bool isReady(const UnitTypes::UnitTypeBase &page);

private:
    explicit PageReveal(UnitTypes::UnitTypeBase *page);
    void revealWhenReady();
    void reveal();

    QPointer<UnitTypes::UnitTypeBase> _page;
};

} // namespace screens
