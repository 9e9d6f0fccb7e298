#pragma once

#include <QStringList>

/// Keeps apart the players of one side whose long names begin alike.
namespace ui::Namesakes {

/// The end of a name from the word in which it parts from the most alike of the others: "2" of
/// "Eagles of the Northern Territory 2" beside "Eagles of the Northern Territory 1". Where the name
/// must be cut, this stays in sight. Empty when it parts from all of them in its first word, whose
/// start stays in sight anyway.
[[nodiscard]] QString tailOf(const QString& name, const QStringList& side);

/// The tail of each of these names among the others, as long a list as they are.
[[nodiscard]] QStringList tailsOf(const QStringList& names);

/// The same, of the names of these rows: `name` is a member such as `&MatchBowling::bowlerName`.
template <typename Row>
[[nodiscard]] QStringList tailsOf(const QList<Row>& rows, QString Row::*name)
{
    QStringList names;
    for (const Row& row : rows)
        names.append(row.*name);
    return tailsOf(names);
}

} // namespace ui::Namesakes
