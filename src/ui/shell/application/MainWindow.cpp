/*
 * Sizes the window to its screen, puts the application into it and starts it, with launch holding
 * a splash up meanwhile.
 */
#include "ui/shell/application/MainWindow.h"

#include "ui/kit/stage/Guard.h"
#include "ui/shell/application/OrbelsSplash.h"
#include "ui/shell/application/Tallyo.h"

#include <QIcon>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace ui {

MainWindow::MainWindow(const store::InitDatabase& database, QScreen* onScreen)
{
    if (onScreen)
        setScreen(onScreen);
    setTitle(u"tallyo"_s);
    setIcon(QIcon(u":/icons/tallyo114.png"_s));
    // The screen must be settled by now: room of 1366 by 728 gives 1280 by 728, with 1024 by 728
    // as the minimum.
    const Fit fit = fitTo(screen()->availableGeometry().size());
    setMinimumSize(fit.minimum);
    resize(fit.size);

    // Must come before start, since application() casts the content without a check.
    setContent(std::make_unique<Tallyo>());
    guarded([&] { application().start(database); });
}

MainWindow::Fit MainWindow::fitTo(const QSize& room)
{
    return {designSize.boundedTo(room), leastSize.boundedTo(room)};
}

std::unique_ptr<MainWindow> MainWindow::launch(const store::InitDatabase& database)
{
    loadFonts();
    // Lives until the return, so it goes only after the window is shown.
    OrbelsSplash splash;
    splash.present();

    auto window = std::make_unique<MainWindow>(database);
    window->show();
    return window;
}

Tallyo& MainWindow::application() const
{
    return *static_cast<Tallyo*>(content());
}

} // namespace ui
