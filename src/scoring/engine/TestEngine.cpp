/*
 * Passes the current ball's batting team to openInnings, so it bats again.
 */
#include "scoring/engine/TestEngine.h"

namespace scoring {

delivery::Transaction TestEngine::followOn()
{
    atomically([this] { openInnings(getCurrentTransaction().battingTeam); });
    return futureTrans();
}

} // namespace scoring
