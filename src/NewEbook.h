/*
 * Declares the start-up object and the state its asynchronous steps share. The steps are private:
 * outside code supplies a completion handler, and can read the two start-up switches and the
 * loading screen.
 */
#pragma once

#include "net/LoadingScreen.h"
#include "platform/display/TextureAtlas.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::display {
class Sprite;
}
namespace net {
class InternetAccess;
}
namespace iwb::updater {
class UpdateChecker;
}

// The start-up sequence: reads the start-up words, probes the maker's server behind a loading
// screen ("https://" first, then "http://"), runs the update check on desktops, and then calls its
// completion exactly once.
class NewEbook : public QObject
{
    Q_OBJECT
public:
    NewEbook(platform::display::Sprite *root, std::function<void()> onComplete, QString uuid, QString isbn,
             QString fontName, QObject *parent = nullptr);
    ~NewEbook() override;

    bool offline() const { return _offline; }
    bool skipUpdate() const { return _skipUpdate; }
    // Null until a probing start has built it, so an offline start never has one.
    net::LoadingScreen *loadingScreen() const { return _loadingScreen.data(); }

    static inline const QString OfflineWord = QStringLiteral("offline");
    static inline const QString SkipUpdateWord = QStringLiteral("skipUpdate");

private:
    void onInvoke(const QStringList &words);
    void con(const QString &scheme);
    void updateStep();
    void startApp();
    bool isDesktop() const;

    // Guarded and not owned: if the root is deleted during start-up, this reads as null.
    QPointer<platform::display::Sprite> _root;
    std::function<void()> _onComplete;
    QString _uuid;
    QString _isbn;
    QString _fontName;
    bool _offline = false;
    bool _skipUpdate = false;
    bool _invoked = false;
    bool _completed = false;
    QPointer<net::LoadingScreen> _loadingScreen;
    QPointer<net::InternetAccess> _probe;
    QPointer<iwb::updater::UpdateChecker> _updateChecker;
    // Empty means not drawn yet or already released. Both atlases outlast a single attempt, so the
    // second one reuses them.
    std::optional<platform::display::TextureAtlas> _loadingAtlas;
    std::optional<platform::display::TextureAtlas> _alertAtlas;
};
