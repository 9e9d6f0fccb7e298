#pragma once

#include "support/DatabaseTest.h"

#include <QRegularExpression>

namespace support {

/// The statement without its subqueries.
[[nodiscard]] inline QString ownClauses(QString sql)
{
    static const QRegularExpression innermost(R"(\([^()]*\))");
    while (sql.contains(innermost))
        sql.remove(innermost);
    return sql;
}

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
        // A list of every row reads through its table once, in its outermost loop, and no more.
        bool listsAll = !ownClauses(sql).contains("WHERE");
        for (const QVariantMap& step :
             TemporaryDatabase::query("EXPLAIN QUERY PLAN " + sql, QVariantList(sql.count('?')))) {
            const QString detail = step["detail"].toString();
            if (listsAll && step["parent"].toInt() == 0 && detail.startsWith("SCAN ")) {
                listsAll = false;
                continue;
            }
            if (detail.contains(scan))
                reads.append(detail + " in " + sql);
        }
    }
    return reads;
}

} // namespace support
