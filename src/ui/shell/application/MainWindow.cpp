#include "ui/shell/application/MainWindow.h"

#include "ui/kit/stage/Guard.h"
#include "ui/shell/application/OrbelsSplash.h"
#include "ui/shell/application/Tallyo.h"

#include <QIcon>

using namespace Qt::StringLiterals;

namespace ui {

MainWindow::MainWindow(const store::InitDatabase& database)
{
    setTitle(u"tallyo"_s);
    setIcon(QIcon(u":/icons/tallyo114.png"_s));
    setMinimumSize({1024, 768});
    resize(1280, 800);

    setContent(std::make_unique<Tallyo>());
    guarded([&] { application().start(database); });
}

std::unique_ptr<MainWindow> MainWindow::launch(const store::InitDatabase& database)
{
    loadFonts();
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
