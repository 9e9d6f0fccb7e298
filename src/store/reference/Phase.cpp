/*
 * Maps phasemaster to Phase and lists the phases through the TableDao base.
 */
#include "store/reference/Phase.h"

namespace store {

using namespace Qt::StringLiterals;

namespace {

const Table<Phase> phases{"phasemaster",
                          {
                              {"name", &Phase::name},
                              {"last_update", &Phase::lastUpdate},
                          }};

} // namespace

PhaseDao::PhaseDao() : TableDao(phases) {}

QList<Phase> PhaseDao::getPhases() const
{
    // The least recently changed phase comes first, and the name settles ties.
    return getList(u"SELECT * FROM phasemaster ORDER BY last_update, name"_s);
}

} // namespace store
