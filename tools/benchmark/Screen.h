#pragma once

#include "driver/TouchDriver.h"
#include "ui/shell/application/MainWindow.h"

#include <QCoreApplication>

namespace bench {

/// The real application, on the field view of the one match in a database.
struct Screen {
    explicit Screen(const QString& database) : window(store::InitDatabase(database))
    {
        openMatch();
    }

    void openMatch()
    {
        scorer.tap(scorer.row(QStringLiteral("recentMatches"), 0));
        scorer.tap(QStringLiteral("openBtn"));
        draw();
    }

    /// Lets the screen come to rest, and draws it.
    void draw()
    {
        scorer.settle();
        drawFrame();
        QCoreApplication::processEvents();
    }

    /// Draws the next frame now, in place of waiting for the display to ask for it.
    void drawFrame()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }

    ui::MainWindow window;
    driver::TouchDriver scorer{window};
};

} // namespace bench
