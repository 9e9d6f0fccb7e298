// Starts as the application does, on the database given, and quits once the home screen is drawn.

#include "benchmark/FirstFrame.h"
#include "store/SQLConnectionManager.h"
#include "ui/shell/application/MainWindow.h"

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const auto window = ui::MainWindow::launch(store::InitDatabase(argv[1]));
    // A home screen that says why it is empty is no measure.
    if (!store::SQLConnectionManager::getConnection()) {
        std::cerr << "The database did not open.\n";
        return 1;
    }
    return bench::runToFirstFrame(*window);
}
