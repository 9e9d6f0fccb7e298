#pragma once

#include "platform/Logger.h"
#include "store/JournalCopy.h"
#include "ui/kit/dialogs/CustomAlert.h"
#include "ui/kit/stage/ViewStack.h"

#include <memory>
#include <optional>
#include <thread>

namespace platform {
class Event;
}
namespace scoring {
class ScoreBoardController;
class ScoreBoardEvent;
} // namespace scoring
namespace store {
class InitDatabase;
}

namespace ui {

/// What is known of the ways to put a damaged file back from the copies kept of it.
struct WaysBack {
    enum State { NoCopy, Trying, Found, NoneSound, Untried } state = NoCopy;
    std::optional<store::WayBack> best;
    QString problem; ///< why they could not be tried
};

/// The application: it starts everything, holds the screens and the side navigation, and is where
/// every scoring command arrives.
class Tallyo : public ui::Skinnable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onHome READ onHome NOTIFY screenChanged)
    Q_PROPERTY(bool onQuickSetup READ onQuickSetup NOTIFY screenChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY hasFileChanged)
    Q_PROPERTY(QRect banner READ banner NOTIFY bannerChanged)

public:
    enum Destination { Home, QuickSetup, Reports, Sync, Backup };
    Q_ENUM(Destination)

    /// The screen density for which the layout is designed.
    static constexpr int applicationDPI = 160;

    Tallyo();
    ~Tallyo() override;

    /// Goes from the banner and the database to the home screen. A database that will not open is
    /// reported, and start-up goes on without it: Home then says why, and no screen that needs the
    /// file is offered.
    void start(const store::InitDatabase& database);

    /// The main screen stack.
    [[nodiscard]] ViewStack& viewModule() const { return *_viewModule; }

    [[nodiscard]] bool onHome() const;
    [[nodiscard]] bool onQuickSetup() const;

    /// False once start-up has left the application without its file.
    [[nodiscard]] bool hasFile() const { return !_withoutFile; }

    /// Where the banner lies on the active screen; empty while it is hidden.
    [[nodiscard]] static QRect banner();

    /// A button of the side navigation was tapped.
    Q_INVOKABLE void loadViewModules(ui::Tallyo::Destination destination);

signals:
    void screenChanged();
    void bannerChanged();
    void hasFileChanged();
    /// Sent by the worker that has tried the ways back from a damaged file.
    void waysBackFound(const ui::WaysBack& ways);

private:
    void configureBanner();
    void openDatabase(const store::InitDatabase& database);
    void cannotOpen(const QString& cause, const AlertVO& notice);
    void fileIsDamaged(const QString& cause);
    void waysBackTried(const WaysBack& ways);
    void showHome();
    void scoreEventHandler(scoring::ScoreBoardEvent& event);
    static void screenEventHandler(const platform::Event& event);
    void showComingSoon(const QString& feature);
    void showError(const QString& message);

    CustomAlert* const _alert = new CustomAlert(this);
    ViewStack* _viewModule = nullptr;
    std::unique_ptr<const store::InitDatabase> _database;
    std::unique_ptr<scoring::ScoreBoardController> _scoreController;
    std::optional<AlertVO> _withoutFile; ///< the notice of why start-up left it without its file
    platform::Logger _logger;
    WaysBack _waysBack;
    std::jthread _tryingWaysBack; ///< last, for it is stopped before what it reports to goes
};

} // namespace ui
