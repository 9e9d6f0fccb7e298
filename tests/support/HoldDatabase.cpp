// hold_database FILE
//
// Another program of ours on the same file: it opens the file as the application does, says so on
// a line of its own, and keeps it open until its input ends or it is killed.

#include "store/InitDatabase.h"

#include <QCoreApplication>

#include <iostream>
#include <limits>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    try {
        const store::InitDatabase file(QCoreApplication::arguments().value(1));
        file.initDatabase();
        file.awaitCheck();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cout << "open" << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
}
