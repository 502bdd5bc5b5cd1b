/*
 * Holds two views of one link: a scaled picture for the normal container, and for the selected one
 * a text input with a smaller picture that acts as a button. A touch ending on that button runs
 * openAddress, which parses the text as it stands at that moment and either hands the URL to the
 * runtime or writes a line to the console. Nothing is checked while typing.
 */
#include "toolbar/gadgets/UrlGadget.h"

#include "ToolbarAssetsBase.h"
#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/VectorShape.h"
#include "platform/runtime/Runtime.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/gadgets/GadgetTitles.h"

#include <QUrl>

namespace toolbar::gadgets {

using platform::display::Sprite;

namespace {
const QString kIconName = QStringLiteral("button_url_active");

// The link tool's picture, or a plain blue plate while the assets have none.
platform::display::DisplayObject *linkPicture()
{
    // Each call builds a new holder without a parent, so the two places that show the picture can
    // scale and place it independently; the caller has to add it to a container.
    auto *holder = new Sprite;
    platform::display::Texture texture;
    if (ToolbarAssetsBase *assets = core::ToolbarMain::assets())
        texture = assets->getTexture(kIconName);
    if (texture) {
        holder->addChild(new platform::display::Image(texture));
    } else {
        auto *plate = new platform::display::VectorShape;
        plate->drawRectangle(QRectF(0, 0, 44, 44), QColor(0x32, 0x52, 0x94), 1, std::nullopt, 6);
        holder->addChild(plate);
    }
    return holder;
}
} // namespace

UrlGadget::UrlGadget(const QRectF &rectangle)
    : ABaseGadget(rectangle, gadgetTitle(URL), HEADER_COLOR, HEADER_HEIGHT, true, false, 15)
{
    gadgetType = URL;
    _selectedBorder = _createSelectedWindowBorder(Qt::white, false, true);
    _selectedContainer->addChild(_selectedBorder);
    platform::display::TextFormat format;
    format.size = 25;
    format.color = Qt::black;
    // At a width of 400 the input starts at 40 and is 360 wide; the plate, 44 * 0.6 = 26.4 wide
    // from 3, ends at 29.4 and stays clear of it.
    _textInput = new platform::controls::TextInput(rectangle.width() * 0.9, rectangle.height(), format);
    _textInput->setMultiline(true);
    _textInput->setX(rectangle.width() * 0.1);
    _textInput->setText(QStringLiteral("http://"));
    _selectedContainer->addChild(_textInput);
    _selectedButton = linkPicture();
    _selectedButton->setName(QStringLiteral("linkButton"));
    _selectedButton->setXY(3, 2);
    _selectedButton->setScale(0.6);
    _selectedButton->setUseHandCursor(true);
    _selectedButton->addEventListener(platform::display::EventType::Touch, this, &UrlGadget::onLinkTouch);
    _selectedContainer->addChild(_selectedButton);
    _normalIcon = linkPicture();
    _normalIcon->setScale(0.8);
    _normalIcon->setX((rectangle.width() - _normalIcon->width()) / 2);
    _normalContainer->addChild(_normalIcon);
}

void UrlGadget::onLinkTouch(platform::display::TouchEvent &event)
{
    if (event.touch(_selectedButton, platform::display::TouchPhase::Ended))
        openAddress();
}

void UrlGadget::openAddress()
{
    const QString typed = _textInput->text().trimmed();
    const QUrl url(typed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Whatever a pupil types must not start a program or open a local file.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()) {
        platform::console::Console::line(QStringLiteral("UrlGadget, not a web address: %1").arg(typed));
        return;
    }
    if (!platform::runtime::Runtime::instance().openUrl(url))
        platform::console::Console::line(QStringLiteral("UrlGadget, the browser did not open %1").arg(url.toString()));
}

} // namespace toolbar::gadgets
