#pragma once

#include "store/Connection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <span>

namespace support {

/// The whole of a file as the disk holds it, or nothing if it cannot be read.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A disk of its own in a folder, of a size in bytes, for as long as it lives: a disk that fills
/// when it is asked to. Only root can make one.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 size) : _folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(size);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData()) != 0)
            _problem = QStringLiteral("no disk can be mounted here: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk()
    {
        if (_problem.isEmpty())
            ::umount2(QFile::encodeName(_folder).constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

    /// Why there is none, or the empty text.
    [[nodiscard]] QString problem() const { return _problem; }

private:
    QString _folder;
    QString _problem;
};

/// What a failing disk, an interrupted copy or a stray program can do to a database file.
enum class Damage {
    CutShortMidPage,
    CutShortByAByte,
    CutShortWithinARow,
    BitsFlippedInAPageOfBalls,
    RootOfBallsZeroed,
    BallsZeroed,
    FirstPageZeroed,
    IndexOutOfStepWithItsTable,
    IndexListsRowsThatAreGone,
    HeaderOverwritten,
};

inline const char* nameOf(Damage damage)
{
    switch (damage) {
    case Damage::CutShortMidPage:
        return "cut short";
    case Damage::CutShortByAByte:
        return "cut short by a byte";
    case Damage::CutShortWithinARow:
        return "cut short within a row";
    case Damage::BitsFlippedInAPageOfBalls:
        return "bits flipped";
    case Damage::RootOfBallsZeroed:
        return "root of the balls zeroed";
    case Damage::BallsZeroed:
        return "balls zeroed";
    case Damage::FirstPageZeroed:
        return "first page zeroed";
    case Damage::IndexOutOfStepWithItsTable:
        return "index out of step";
    case Damage::IndexListsRowsThatAreGone:
        return "index lists rows that are gone";
    case Damage::HeaderOverwritten:
        return "header overwritten";
    }
    return "";
}

/// Changes a table for a while behind the back of one of its indexes, which is made to follow none
/// of its rows.
inline void changeBehindTheIndex(const QString& path, const QString& index, const QString& change)
{
    QString definition;
    const auto redefine = [&](const QString& sql) {
        store::Connection file(path);
        file.execute(QStringLiteral("PRAGMA writable_schema = ON"));
        file.execute(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE name = ?"),
                     {sql, index});
    };
    store::Connection(path).select(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                   {index}, [&definition](const store::Row& row) {
                                       definition = row[QStringLiteral("sql")].toString();
                                   });
    redefine(definition + QStringLiteral(" WHERE 0"));
    store::Connection(path).execute(change);
    redefine(definition);
}

/// The balls of the latest innings no longer lie where an index says.
inline void putAnIndexOutOfStep(const QString& path)
{
    changeBehindTheIndex(
        path, QStringLiteral("ballbyballdetail_by_innings"),
        QStringLiteral("UPDATE ballbyballdetail SET innings = innings + 1 WHERE innings = "
                       "(SELECT MAX(innings) FROM ballbyballdetail)"));
}

/// An index still lists the players of the latest match, whose rows are gone. SQLite's check
/// reads the whole file before it finds that out, but reading those players fails at once.
inline void leaveGoneRowsInAnIndex(const QString& path)
{
    changeBehindTheIndex(path, QStringLiteral("matchplayers_by_side"),
                         QStringLiteral("DELETE FROM matchplayers WHERE match_id = "
                                        "(SELECT MAX(id) FROM matchfixtures)"));
}

/// Damages a file whose balls fill several pages: it loses its second half, its last byte, or the
/// last letter of a row that ends the file, the page that holds the latest balls has the places of
/// its rows garbled, the page from which the tree of balls branches, or every page of that tree, is
/// zeroed, an index is out of step with the balls or lists players that are gone, or what SQLite
/// writes first is overwritten or, with the page from which the list of tables branches, zeroed.
/// Another program that has the file open finds out at its next statement, as it would after any
/// other program's write.
inline void damage(const QString& path, Damage how)
{
    if (how == Damage::IndexOutOfStepWithItsTable)
        return putAnIndexOutOfStep(path);
    if (how == Damage::IndexListsRowsThatAreGone)
        return leaveGoneRowsInAnIndex(path);
    if (how == Damage::CutShortWithinARow) {
        // Two rows too long to share a page go on new pages at the end, each ending in its text.
        const QString address =
            QStringLiteral("https://scores.example.org/%1").arg(QString(900, u'x'));
        for (int row = 0; row < 2; ++row)
            store::Connection(path).execute(
                QStringLiteral("INSERT INTO syncsettings (sc_url) VALUES (?)"), {address});
    }

    int rootOfBalls = 0;
    store::Connection(path).select(
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'ballbyballdetail'"), {},
        [&rootOfBalls](const store::Row& row) {
            rootOfBalls = row[QStringLiteral("rootpage")].toInt();
        });

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype pageSize = qFromBigEndian<quint16>(bytes.constData() + 16);
    const auto page = [&](qsizetype number) { return bytes.data() + (number - 1) * pageSize; };
    ASSERT_GT(bytes.size() / pageSize, 4);
    constexpr char interiorOfATable = 0x05;
    // The count of changes to the file, which tells others that their copies of its pages are old.
    qToBigEndian(qFromBigEndian<quint32>(bytes.constData() + 24) + 1, bytes.data() + 24);

    switch (how) {
    case Damage::CutShortMidPage:
        bytes.resize(bytes.size() / pageSize / 2 * pageSize + pageSize / 2);
        break;
    case Damage::CutShortByAByte:
        bytes.chop(1);
        break;
    case Damage::CutShortWithinARow:
        ASSERT_EQ(bytes.back(), 'x');
        bytes.chop(1);
        break;
    case Damage::RootOfBallsZeroed:
        ASSERT_EQ(*page(rootOfBalls), interiorOfATable);
        std::fill_n(page(rootOfBalls), pageSize, '\0');
        break;
    case Damage::BallsZeroed: {
        QList<qsizetype> tree{rootOfBalls};
        for (qsizetype i = 0; i < tree.size(); ++i) {
            const char* branch = page(tree[i]);
            if (*branch != interiorOfATable)
                continue;
            // Each branch is a row of the page that starts with the number of its page, and the
            // last lies in the page's header.
            tree.append(qFromBigEndian<quint32>(branch + 8));
            for (int row = 0; row < qFromBigEndian<quint16>(branch + 3); ++row)
                tree.append(qFromBigEndian<quint32>(
                    branch + qFromBigEndian<quint16>(branch + 12 + 2 * row)));
        }
        for (const qsizetype number : tree)
            std::fill_n(page(number), pageSize, '\0');
        break;
    }
    case Damage::BitsFlippedInAPageOfBalls: {
        // Down the right edge of the tree of balls to its last leaf.
        qsizetype number = rootOfBalls;
        ASSERT_EQ(*page(number), interiorOfATable);
        while (*page(number) == interiorOfATable)
            number = qFromBigEndian<quint32>(page(number) + 8);
        // Past the leaf's header, where each of its rows is found.
        for (char& byte : std::span(page(number) + 8, 16))
            byte ^= 0x55;
        break;
    }
    case Damage::HeaderOverwritten:
        bytes.replace(0, 16, "A page of notes.");
        break;
    case Damage::FirstPageZeroed:
        ASSERT_EQ(page(1)[100], interiorOfATable);
        std::fill_n(page(1), pageSize, '\0');
        break;
    case Damage::IndexOutOfStepWithItsTable:
    case Damage::IndexListsRowsThatAreGone:
        break;
    }
    file.seek(0);
    file.write(bytes);
    ASSERT_TRUE(file.resize(bytes.size()));
}

/// Another program that takes the file for itself, for so many seconds at a time and so many times,
/// with a fifth of a second between. It has the file once the process has said so.
inline void holdFile(QProcess& other, const QString& path, double seconds, int times)
{
    other.start(QStringLiteral("/usr/bin/python3"),
                {"-uc",
                 "import sqlite3, sys, time\n"
                 "file = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)\n"
                 "for time_ in range(int(sys.argv[3])):\n"
                 "    file.execute('BEGIN EXCLUSIVE')\n"
                 "    print('locked')\n"
                 "    time.sleep(float(sys.argv[2]))\n"
                 "    file.execute('COMMIT')\n"
                 "    time.sleep(0.2)\n",
                 path, QString::number(seconds), QString::number(times)});
    ASSERT_TRUE(other.waitForReadyRead()) << other.readAllStandardError().toStdString();
}

/// What the owner and the group of a file may do with it: somebody else in the group, as
/// asSomebodyElse is, may do the same.
inline constexpr QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
inline constexpr QFile::Permissions writable = readOnly | QFile::WriteOwner | QFile::WriteGroup;
/// What a folder needs besides, to be gone into.
inline constexpr QFile::Permissions searchable = QFile::ExeOwner | QFile::ExeGroup;

/// Root may write to anything, so for a while it has to be somebody else, in root's group.
inline void asSomebodyElse(const std::function<void()>& work)
{
    constexpr uid_t nobody = 65534;
    const bool isRoot = geteuid() == 0;
    ASSERT_TRUE(!isRoot || setresuid(nobody, nobody, 0) == 0);
    const auto beRootAgain = qScopeGuard([=] { EXPECT_TRUE(!isRoot || !setresuid(0, 0, 0)); });
    work();
}

} // namespace support
