// replay DATABASE SCRIPT
//
// Carries out a scorer's script, one action a line, and prints the number of each line when it is
// done. An action that fails ends the run with its line number and the reason.

#include "platform/Error.h"
#include "platform/webservice/WebService.h"
#include "replay/CommandHands.h"
#include "replay/Script.h"
#include "store/InitDatabase.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

namespace {

using namespace Qt::StringLiterals;

void play(const QString& scriptPath, replay::Hands& hands)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        throw platform::Error(u"%1: %2"_s.arg(scriptPath, script.errorString()));

    for (int number = 1; !script.atEnd(); ++number) {
        const QByteArray line = script.readLine().trimmed();
        if (line.isEmpty())
            continue;
        try {
            replay::perform(line, hands);
        } catch (const std::exception& error) {
            throw platform::Error(u"line %1: %2"_s.arg(number).arg(error.what()));
        }
        std::cout << number << std::endl;
        platform::serveWebServices();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        std::cerr << "usage: replay DATABASE SCRIPT\n";
        return 2;
    }

    int status = 0;
    try {
        store::InitDatabase(arguments[0]).initDatabase();
        replay::CommandHands hands;
        play(arguments[1], hands);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    platform::waitForWebServices();
    return status;
}
