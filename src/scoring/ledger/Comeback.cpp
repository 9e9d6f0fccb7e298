/*
 * Keeps comebacks as text at the end of a row's remarks, parted by "; ", so that the latest can be
 * read and removed again. Writer and pattern must agree: a change of wording in one needs the same
 * in the other.
 */
#include "scoring/ledger/Comeback.h"

#include <QRegularExpression>

namespace scoring {

using namespace Qt::StringLiterals;

QString Comeback::appendedTo(const QString& remarks) const
{
    const QString remark =
        u"%1 after ball %2, back for ball %3"_s.arg(retirement).arg(retiredAfter).arg(backFor);
    return remarks.isEmpty() ? remark : remarks + u"; "_s + remark;
}

std::optional<Comeback> Comeback::takeFrom(QString& remarks, int ballNo)
{
    static const QRegularExpression latest(
        uR"((?:^|; )([^;]+) after ball (\d+), back for ball (\d+)$)"_s);
    const QRegularExpressionMatch match = latest.match(remarks);
    if (!match.hasMatch() || match.captured(3).toInt() != ballNo)
        return std::nullopt;

    const Comeback comeback{match.captured(1), match.captured(2).toInt(), ballNo};
    // The match begins at the separator, so that is cut as well.
    remarks.truncate(match.capturedStart());
    return comeback;
}

} // namespace scoring
