#pragma once

#include "support/DatabaseTest.h"

#include <QRegularExpression>

namespace support {

/// Of the look-ups made so far, those that read through a table which grows with the matches
/// stored.
[[nodiscard]] inline QStringList wholeTableReads()
{
    // Searches by pattern and a career's runs concern every match; reference lists never grow.
    const QRegularExpression mayScan(
        "LIKE|UPPER|WHERE category.name|WHERE striker_batsman_id|sqlite_");
    const QRegularExpression scan(
        R"(^SCAN (?!personcategory$)|^SEARCH (?!extramaster).*KEY \(rowid[<>])");
    QStringList reads;
    for (const QVariantMap& prepared : TemporaryDatabase::query("SELECT sql FROM sqlite_stmt")) {
        const QString sql = prepared["sql"].toString();
        if (!sql.contains("WHERE") || sql.contains(mayScan))
            continue;
        for (const QVariantMap& step :
             TemporaryDatabase::query("EXPLAIN QUERY PLAN " + sql, QVariantList(sql.count('?')))) {
            if (const QString detail = step["detail"].toString(); detail.contains(scan))
                reads.append(detail + " in " + sql);
        }
    }
    return reads;
}

} // namespace support
