/*
 * Keeps up to three overlay items, one each of notification, text panel and grammar panel, as
 * hidden children of one layer. Adding an item to an occupied slot unloads the one it replaces.
 * The slots are guarded pointers, so an item deleted elsewhere reads as null. They can be emptied
 * while the layer stays in use, or together with the layer itself.
 */
#include "controls/OnTopSprite.h"

#include "Utilities/Dispose.h"
#include "Utilities/UnloadStep.h"
#include "components/GrammarReference.h"
#include "components/Notification.h"
#include "components/ShellNavigation.h"
#include "components/ShowText.h"

#include <utility>

namespace controls {

using components::GrammarReference;
using components::Notification;
using components::ShowText;

OnTopSprite::OnTopSprite(double x, double y, DisplayObject *parent) : Sprite(parent)
{
    setName(DisplayName);
    setXY(x, y);
}

OnTopSprite::~OnTopSprite() = default;

// Items join the layer hidden; showing them is left to the caller.
void OnTopSprite::hold(DisplayObject *item)
{
    addChild(item);
    item->setVisible(false);
}

// Builds the new notification in place of the old one and returns it hidden. On the program's root
// layer its y is moved down by the bar's height: y 20 under a bar 40 high becomes 60.
Notification *OnTopSprite::addNotification(const components::NotificationList &list, const QString &text, double x,
                                           double y, double width, double height, const QString &font,
                                           double fontSize, quint32 fontColor, bool fontBold, const QString &hAlign,
                                           const QString &vAlign)
{
    if (_notification)
        _notification->unload();
    _notification = new Notification(list, text, x, y, width, height, font, fontSize, fontColor, fontBold, hAlign,
                                     vAlign);
    hold(_notification);
    // Under the top bar when this is the program's own layer over everything.
    if (const components::ShellNavigation &navigation = components::ShellNavigation::current();
        navigation.isProgramRoot(parentSprite()))
        _notification->setY(_notification->y() + navigation.topBarHeight());
    return _notification;
}

void OnTopSprite::addShowText(ShowText *panel)
{
    if (!panel)
        return;
    // Passing the panel already held must not unload it; it is only added and hidden again. A null
    // panel leaves the current one in place.
    if (_showText && _showText != panel)
        _showText->unload();
    _showText = panel;
    hold(panel);
}

void OnTopSprite::addGrammarRef(GrammarReference *panel)
{
    if (!panel)
        return;
    // The same rule as for the text panel: only a different panel replaces the held one.
    if (_grammarRef && _grammarRef != panel)
        _grammarRef->unload();
    _grammarRef = panel;
    hold(panel);
}

// Empties the three slots but leaves the layer alive and its unloaded flag untouched, so new items
// can be added afterwards.
void OnTopSprite::exUnload()
{
    if (_notification)
        _notification->unload();
    // The guarded pointer turns null by itself only when the object is destroyed, so it is cleared
    // here to keep a later call from unloading the same item again.
    _notification.clear();
    if (_showText)
        _showText->unload();
    _showText.clear();
    if (_grammarRef)
        _grammarRef->unload();
    _grammarRef.clear();
}

void OnTopSprite::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // The held items one by one, so that one that fails leaves the others to be freed.
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    steps.run([this] {
        // The slot is emptied before the item is unloaded, so it no longer points to the item even
        // if unloading throws.
        if (const QPointer<Notification> held = std::exchange(_notification, nullptr))
            held->unload();
    });
    steps.run([this] {
        if (const QPointer<ShowText> held = std::exchange(_showText, nullptr))
            held->unload();
    });
    steps.run([this] {
        if (const QPointer<GrammarReference> held = std::exchange(_grammarRef, nullptr))
            held->unload();
    });
    // The layer comes last, after the items it holds as children have been unloaded.
    steps.finish(this);
}

} // namespace controls
