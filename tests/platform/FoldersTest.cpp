/*
 * Checks that documentsFolder makes the folder in the user's home when it is missing, and throws
 * an Error when it cannot. Each test first points the environment of the process at a temporary
 * home.
 */
#include "platform/Folders.h"

#include "platform/Error.h"
#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace platform {
namespace {

/// Gives the process a home of its own, with nothing in it, until the result goes out of scope.
auto moveHomeTo(const QTemporaryDir& home)
{
    // A variable that is not set reads as null, one set to nothing as empty, so the guard knows
    // which to unset again.
    const QByteArray user = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    return qScopeGuard([user, config] {
        user.isNull() ? qunsetenv("HOME") : qputenv("HOME", user);
        config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    });
}

TEST(DocumentsFolder, IsMadeWhenItIsMissing)
{
    const QTemporaryDir home;
    // Declared after the directory, so the environment is restored before the directory is
    // deleted.
    const auto moved = moveHomeTo(home);
    const QString documents = home.filePath("Documents");

    EXPECT_EQ(documentsFolder().path(), documents);
    EXPECT_TRUE(QFileInfo(documents).isDir());
    EXPECT_EQ(documentsFolder().path(), documents);
}

TEST(DocumentsFolder, SaysWhyItCannotBeMade)
{
    const QTemporaryDir home;
    const auto moved = moveHomeTo(home);
    // Opening it for writing creates a plain file where the folder would go.
    QFile inTheWay(home.filePath("Documents"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));

    EXPECT_THAT([] { (void)documentsFolder(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("cannot be made")));
}

} // namespace
} // namespace platform
