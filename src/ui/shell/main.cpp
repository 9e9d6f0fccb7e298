/*
 * Sets up the Qt application, then launches the main window and holds it while the event loop
 * runs.
 */
#include "ui/shell/application/MainWindow.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyo"));

    const auto window = ui::MainWindow::launch();
    return QGuiApplication::exec();
}
