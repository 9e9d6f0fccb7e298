#include "ui/kit/utilities/Namesakes.h"

#include <algorithm>

namespace ui::Namesakes {

QString tailOf(const QString& name, const QStringList& side)
{
    qsizetype alike = 0;
    for (const QString& other : side) {
        // Two of one name cannot be told apart by it.
        if (other != name)
            alike =
                std::max<qsizetype>(alike, std::ranges::mismatch(name, other).in1 - name.begin());
    }
    if (alike == 0)
        return {};

    // A name that another one goes on from parts from it in its last word.
    const qsizetype parting = std::min(alike, name.size() - 1);
    const qsizetype word = name.lastIndexOf(u' ', parting) + 1;
    return word == 0 ? QString() : name.mid(word);
}

QStringList tailsOf(const QStringList& names)
{
    // In alphabetical order the most alike of a name is next to it, so a long list takes no time.
    QStringList order = names;
    std::ranges::sort(order);
    order.erase(std::unique(order.begin(), order.end()), order.end());

    QStringList tails;
    for (const QString& name : names) {
        const auto at = std::ranges::lower_bound(order, name);
        QStringList neighbours;
        if (at != order.begin())
            neighbours.append(*std::prev(at));
        if (std::next(at) != order.end())
            neighbours.append(*std::next(at));
        tails.append(tailOf(name, neighbours));
    }
    return tails;
}

} // namespace ui::Namesakes
