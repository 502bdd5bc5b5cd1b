#include "components/videoPlayer/VideoPlayer.h"

#include "Main.h"
#include "controls/naviBar/NaviBar.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"
#include "UnitTypes/UnitTypeBase.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <QStringList>

namespace components::videoPlayer {

VideoPlayer::VideoPlayer(QString type, std::shared_ptr<VideoPlayerParams> params, platform::display::Stage *stage,
                         Callback onExitButton, Callback onVideoComplete, Callback onVideoClick,
                         bool unloadVideoExercise, QObject *parent)
    : QObject(parent), _type(std::move(type)), _params(std::move(params)), _stage(stage),
      _onExitButton(std::move(onExitButton)), _onVideoComplete(std::move(onVideoComplete)),
      _onVideoClick(std::move(onVideoClick)), _unloadVideoExercise(unloadVideoExercise)
{
}

void VideoPlayer::listenForClicks()
{
    if (!_stage || !_onVideoClick || _listening)
        return;
    _listening = true;
    _stage->addEventListener(
        platform::display::EventType::Touch, this,
        [this](platform::display::Event &event) {
            const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
            if (touch && touch->touch().phase == platform::display::TouchPhase::Ended && _listening && _onVideoClick)
                _onVideoClick();
        },
        this);
}

void VideoPlayer::stopListeningForClicks()
{
    if (_listening && _stage)
        _stage->removeEventListener(platform::display::EventType::Touch, this);
    _listening = false;
}

void VideoPlayer::unload()
{
    if (!beginUnload())
        return;
    endUnload();
}

bool VideoPlayer::beginUnload()
{
    if (_unloading)
        return false;
    _unloading = true;
    return true;
}

void VideoPlayer::endUnload()
{
    if (_unloadEnded)
        return;
    _unloadEnded = true;
    if (_unloadVideoExercise)
        unloadVideoExercise();
    if (Main::touchBlocker && Main::touchBlocker->isVisible())
        Main::touchBlocker->setVisible(false);
    emit unloaded();
}

void VideoPlayer::restoreNaviBar()
{
    if (!Main::homeContainer)
        return;
    controls::naviBar::NaviBar *bar = Main::homeContainer->naviBar.data();
    if (!bar)
        return;
    bar->listenersActive(true, false, true, false);
    if (auto *audio = bar->audioPlayer(); audio && audio->deactivatedBtns())
        audio->enableButtons();
    if (bar->naviBar_video)
        bar->naviBar_video->setState(controls::naviBar::NaviBarButton::Enabled);
}

// Video exercises are told apart by their class name, as the page tells its exercises apart.
bool VideoPlayer::pageIsVideoExercise()
{
    if (!Main::homeContainer || !Main::homeContainer->bookContainer)
        return false;
    const auto *section = Main::homeContainer->bookContainer->sectionContainer.data();
    const auto *unit = section ? section->unitContainer.data() : nullptr;
    const auto *part = unit ? unit->partContainer.data() : nullptr;
    const auto *page = part ? part->exerciseContainer.data() : nullptr;
    const auto *exercise = page ? page->exercise() : nullptr;
    return exercise && QString::fromLatin1(exercise->metaObject()->className()).endsWith(QLatin1String("VideoExercise"));
}

void VideoPlayer::unloadVideoExercise()
{
    if (!pageIsVideoExercise())
        return;
    screens::HomeContainer &home = *Main::homeContainer;
    home.state = screens::ScreenState::Part;
    // A grammar video's page is only its video, as a song's is: closing it leaves for the section.
    static const QStringList onePageUnits{QStringLiteral("video"), QStringLiteral("game"), QStringLiteral("content"),
                                          QStringLiteral("song"), QStringLiteral("grammarVideo")};
    if (onePageUnits.contains(home.unitType)) {
        // The unit's unload would free its part screen too; each goes on its own so that a
        // failing part screen still leaves the unit screen freed.
        screens::UnitContainer *unit = home.bookContainer->sectionContainer->unitContainer;
        if (screens::PartContainer *part = unit->partContainer)
            part->unload();
        unit->unload();
        home.state = screens::ScreenState::Section;
    }
    if (controls::naviBar::NaviBar *bar = home.naviBar.data())
        bar->handleNaviBar();
}

} // namespace components::videoPlayer
