#pragma once

#include "driver/TouchDriver.h"
#include "replay/StoreMatch.h"
#include "support/DatabaseTest.h"
#include "support/WarningTrap.h"
#include "ui/shell/application/MainWindow.h"
#include "ui/shell/application/Tallyo.h"
#include "ui/shell/wizard/models/QSDataTansporter.h"

#include <optional>

namespace support {

/// The base of a test of the real application, started on a fresh database at 1024 x 768.
class ApplicationTest : public DatabaseTest {
protected:
    ApplicationTest() { restart(); }

    /// Quits and starts again, so that the home screen shows what the test has stored meanwhile.
    /// The window takes its size, as from a window manager, before the first event is handled.
    void restart() { restart(database.path()); }
    void restart(const QString& databaseFile, std::optional<QSize> size = {})
    {
        scorer.reset();
        window.reset();
        ui::QSDataTansporter::getInstance().reset();
        window = std::make_unique<ui::MainWindow>(store::InitDatabase(databaseFile));
        window->resize(size.value_or(window->minimumSize()));
        scorer = std::make_unique<driver::TouchDriver>(*window);
    }

    /// Stores a match in an empty database, and opens it from the home screen.
    void openNewMatch(const replay::MatchSetup& setup)
    {
        replay::storeMatch(setup);
        restart();
        scorer->tap(scorer->row("recentMatches", 0));
        scorer->tap("openBtn");
    }

    /// The active screen of the main stack if it is of that class, else null.
    template <typename Screen>
    [[nodiscard]] Screen* active() const
    {
        return window->application().viewModule().active<Screen>();
    }

    WarningTrap warnings;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<driver::TouchDriver> scorer;
};

} // namespace support
