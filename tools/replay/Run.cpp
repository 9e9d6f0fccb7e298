/*
 * Plays a script line by line through perform() and turns the outcome into an exit status: 0 when
 * all lines are done, 1 on an exception, 2 for a wrong number of arguments.
 */
#include "replay/Run.h"

#include "platform/Error.h"
#include "platform/webservice/WebService.h"
#include "replay/Script.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

using namespace Qt::StringLiterals;

namespace replay {
namespace {

void play(const QString& scriptPath, Hands& hands)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        throw platform::Error(u"%1: %2"_s.arg(scriptPath, script.errorString()));

    // Blank lines are counted though not performed, so the numbers match those of an editor.
    for (int number = 1; !script.atEnd(); ++number) {
        const QByteArray line = script.readLine().trimmed();
        if (line.isEmpty())
            continue;
        try {
            perform(line, hands);
        } catch (const std::exception& error) {
            throw platform::Error(u"line %1: %2"_s.arg(number).arg(error.what()));
        }
        // The flush lets a reader of the output follow the run line by line.
        std::cout << number << std::endl;
        platform::serveWebServices();
    }
}

} // namespace

int run(const HandsMaker& makeHands)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        std::cerr << "usage: replay [--taps] DATABASE SCRIPT\n";
        return 2;
    }

    int status = 0;
    try {
        play(arguments[1], *makeHands(arguments[0]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    // Reached after a failed run too, so web service work already begun is waited for either way.
    platform::waitForWebServices();
    return status;
}

} // namespace replay
