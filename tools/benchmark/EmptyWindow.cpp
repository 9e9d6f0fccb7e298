// The yardstick for start-up and memory: a Qt Quick Controls window with nothing in it.

#include "benchmark/FirstFrame.h"

#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls.Basic\n"
                    "ApplicationWindow { width: 1280; height: 800; visible: true }");
    return bench::runToFirstFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
}
