#pragma once

#include "store/Connection.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <span>

namespace support {

/// The whole of a file as the disk holds it, or nothing if it cannot be read.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What a failing disk or an interrupted copy can do to a database file.
enum class Damage { CutShortMidPage, BitsFlippedInAPageOfBalls };

inline const char* nameOf(Damage damage)
{
    return damage == Damage::CutShortMidPage ? "cut short" : "bits flipped";
}

/// Damages a file whose balls fill several pages: it loses its second half, or the page that holds
/// the latest balls has the places of its rows garbled.
inline void damage(const QString& path, Damage how)
{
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

    if (how == Damage::CutShortMidPage) {
        ASSERT_TRUE(file.resize(bytes.size() / pageSize / 2 * pageSize + pageSize / 2));
        return;
    }
    // Down the right edge of the tree of balls to its last leaf.
    constexpr char interiorOfATable = 0x05;
    qsizetype number = rootOfBalls;
    ASSERT_EQ(*page(number), interiorOfATable);
    while (*page(number) == interiorOfATable)
        number = qFromBigEndian<quint32>(page(number) + 8);
    // Past the leaf's header, where each of its rows is found.
    for (char& byte : std::span(page(number) + 8, 16))
        byte ^= 0x55;
    file.seek(0);
    file.write(bytes);
}

} // namespace support
