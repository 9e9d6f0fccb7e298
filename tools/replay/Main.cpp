// replay [--taps] DATABASE SCRIPT
//
// Enters a scorer's script into a database: by scoring commands, or by touch on the real screens.

#include "replay/CommandHands.h"
#include "replay/Run.h"
#include "store/InitDatabase.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {

/// The screens are in a program of their own, so that a run without them loads none of their
/// libraries. That program takes over this process.
int handOverToTaps(char** arguments)
{
    QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath()) + "/replay-taps";
    arguments[0] = program.data();
    execv(program.constData(), arguments);
    std::perror(program.constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (QCoreApplication::arguments().value(1) == u"--taps")
        return handOverToTaps(argv + 1);

    return replay::run([](const QString& database) {
        const store::InitDatabase file(database);
        file.initDatabase();
        // A script is not begun on a file that may be damaged.
        file.awaitCheck();
        return std::make_unique<replay::CommandHands>();
    });
}
