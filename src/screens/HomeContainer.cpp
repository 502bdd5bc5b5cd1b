#include "screens/HomeContainer.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "controls/TopBar.h"
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"

namespace screens {

HomeContainer::HomeContainer()
{
    setY(Y);
    setName(QStringLiteral("screens.HomeContainer"));
    const QString picture = Utilities::Tools::appFilePath(QStringLiteral("assets/books/placeholder.png"));
    const auto texture = platform::display::Texture::fromFile(picture);
    if (texture.isNull())
        platform::console::Console::line(QStringLiteral("HomeContainer, missing picture : ") + picture);
    else
        addChild(new platform::display::Image(texture));
}

HomeContainer::~HomeContainer() = default;

QString HomeContainer::getScreenID(bool silent) const
{
    Q_UNUSED(silent);
    const QString separator = QStringLiteral("|");
    const QString book = QStringLiteral("0|") + QString::number(bookNo);
    const QString section = book + separator + QString::number(sectionNo);
    const QString unit = section + separator + unitType + separator + QString::number(unitNo);
    const QString part = unit + separator + QString::number(partNo);
    const QString object = part + separator + QString::number(objNo);
    switch (state) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return book;
    case 3:
        return section;
    case 4:
        return unit;
    case 5:
        return part;
    case 6:
        return object;
    case 7:
        return object + QStringLiteral("|ST");
    case 8:
        return object + QStringLiteral("|GR");
    case 9:
        return object + QStringLiteral("|WL");
    case 10:
        return object + QStringLiteral("|WS");
    case 11:
        return book + QStringLiteral("|WS");
    default:
        platform::console::Console::line(QStringLiteral("get ScreenID Error."));
        return {};
    }
}

void HomeContainer::addBookListeners() {}

void HomeContainer::startTimer()
{
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this] { loadBook(1); });
}

void HomeContainer::loadBook(int number)
{
    bookNo = number;
    state = 2;
    platform::console::Console::line(QStringLiteral("HomeContainer, loadBook : ") + QString::number(number));
    setVisible(true);
    if (Main::topBar)
        Main::topBar->setVisible(true);
}

} // namespace screens
