#pragma once

// What the README and the notices teach a scorer to type, and a shell that carries it out.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace support {

/// The one command of the README's section that names a file, as it stands on its line.
inline QString commandInReadme(const QString& section, const QString& file)
{
    QFile readme(QStringLiteral(README_FILE));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly)) << README_FILE;
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("\n## %1\n").arg(section));
    EXPECT_NE(start, -1) << section.toStdString();
    const QString body = text.mid(start + 1).section(QStringLiteral("\n## "), 0, 0);

    QStringList commands;
    static const QRegularExpression codeLine(QStringLiteral("^    (\\S.*)$"),
                                             QRegularExpression::MultilineOption);
    for (const auto& line : codeLine.globalMatch(body))
        if (line.captured(1).contains(file))
            commands.append(line.captured(1));
    EXPECT_EQ(commands.size(), 1) << commands.join('\n').toStdString();
    return commands.value(0);
}

/// How a command ended, and what it wrote.
struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

/// Carries out a line as the scorer's shell would, in a folder and with a home folder of its own.
inline Outcome runInShell(const QString& line, const QString& folder, const QString& home)
{
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    EXPECT_TRUE(shell.waitForFinished()) << line.toStdString();
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            QString::fromUtf8(shell.readAllStandardOutput()),
            QString::fromUtf8(shell.readAllStandardError())};
}

/// Installs what this build made as the README teaches, into the home folder's .local.
inline void installInto(const QString& home)
{
    QProcess cmake;
    cmake.start(QStringLiteral(CMAKE_PROGRAM),
                {QStringLiteral("--install"), QStringLiteral(BUILD_FOLDER),
                 QStringLiteral("--prefix"), home + QStringLiteral("/.local")});
    ASSERT_TRUE(cmake.waitForFinished(60'000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
}

} // namespace support
