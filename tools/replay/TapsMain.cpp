// What `replay --taps` runs.

#include "replay/Run.h"
#include "replay/TapHands.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // This has to precede the application object, whose constructor picks and loads the Qt
    // platform plugin.
    driver::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    return replay::run(
        [](const QString& database) { return std::make_unique<replay::TapHands>(database); });
}
