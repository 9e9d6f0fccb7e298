#pragma once

#include "benchmark/Memory.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

namespace bench {

/// Runs the program until the window has been drawn, and then prints its peak memory.
inline int runToFirstFrame(const QQuickWindow& window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        std::cout << megabytes("VmHWM") << std::endl;
        QCoreApplication::exit();
    });
    return QGuiApplication::exec();
}

} // namespace bench
