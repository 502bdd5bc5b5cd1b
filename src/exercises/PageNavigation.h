#pragma once

#include "components/BravoNavigation.h"
#include "components/ShellNavigation.h"

#include <QDomDocument>
#include <QString>

#include <optional>

namespace controls {
class OnTopSprite;
}
namespace iwb::media::audioPlayer {
class IAudioPlayer;
}

namespace exercises {

// The navigation bar's tools that exercises, games and pages set.
enum class BarTool { ShowText, Grammar, Video, Check, ShowAll, Wordlist, PreviousPart, NextPart };

// Where the home screen stands in the book.
struct BookPosition
{
    int bookNo = 0;
    QString unitType;
    int unitNo = 0;
    int partNo = 0;
    int objNo = 0;
    int objsNo = 0;
};

// What the exercises, games and pages ask of the navigation bar, the home screen and the program's
// layers, which sit above them, besides what every component may ask. The screens register the one
// implementation as the shell's when the program loads (screens/NavigationHooks.cpp); without it,
// as without a home screen or a bar, there is no position and every request does nothing.
class PageNavigation : public ::components::ShellNavigation
{
public:
    static inline const QString Enabled = QStringLiteral("enabled");
    static inline const QString Disabled = QStringLiteral("disabled");

    // The registered shell's navigation, else the one that finds nothing.
    static PageNavigation &current();

    // None without a home screen.
    virtual std::optional<BookPosition> position() const { return std::nullopt; }
    virtual void setUnitNo(int) {}
    // The song or video chosen on the part screen is forgotten.
    virtual void forgetChosenObject() {}

    virtual bool hasNaviBar() const { return false; }
    // A tool the bar does not have is left alone.
    virtual void setToolState(BarTool, const QString &) {}
    virtual void setToolVisible(BarTool, bool) {}
    // The show-all tool as a new exercise finds it.
    virtual void resetShowAll() {}
    // The check tool looks at the exercises again.
    virtual void refreshCheck(bool /*skipBravo*/ = false, bool /*traceable*/ = true) {}
    // Attaches or detaches the bar's touch handlers, all groups.
    virtual void setNaviBarListening(bool) {}
    virtual iwb::media::audioPlayer::IAudioPlayer *audioBar() const { return nullptr; }
    // The video the bar's video tool plays, and the file it was read from.
    virtual void offerVideo(const QDomDocument &, const QString &) {}
    virtual void forgetVideo() {}
    virtual bool videoOffered() const { return false; }
    virtual void loadVideo() {}

    virtual controls::OnTopSprite *onTopSprite() const { return nullptr; }
    // The two object texts and the unit details on the top bar.
    virtual void setObjectDetailsTexts(const QString &, const QString &, const QString &) {}
    // What a page's reward asks of the bar.
    virtual ::components::BravoNavigation rewardNavigation() const { return {}; }

protected:
    ~PageNavigation() = default;
};

} // namespace exercises
