// Starts as the application does, on the database given, and quits once the home screen is drawn.

#include "benchmark/FirstFrame.h"
#include "ui/shell/application/MainWindow.h"

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const auto window = ui::MainWindow::launch(store::InitDatabase(argv[1]));
    return bench::runToFirstFrame(*window);
}
