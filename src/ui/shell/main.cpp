#include "ui/shell/application/MainWindow.h"
#include "ui/shell/application/OrbelsSplash.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyo"));

    ui::OrbelsSplash splash;
    splash.present();

    ui::MainWindow window;
    window.show();
    splash.close();

    return QGuiApplication::exec();
}
