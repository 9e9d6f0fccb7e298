/*
 * Maps three engine names to their outcomes: two build a new engine that the caller owns, the
 * 20-20 name throws, and an unknown name gives null, which the caller has to test for.
 */
#include "scoring/engine/TransactionFactory.h"

#include "scoring/engine/OneDayEngine.h"
#include "scoring/engine/TestEngine.h"

namespace scoring {

std::unique_ptr<delivery::TransactionEngine> TransactionFactory::getEngine(const QString& name,
                                                                           int matchId) const
{
    if (name == ONEDAY_ENGINE)
        return std::make_unique<OneDayEngine>(matchId);
    if (name == TEST_ENGINE)
        return std::make_unique<TestEngine>(matchId);
    if (name == TT_ENGINE)
        throw platform::Error(QStringLiteral("Functionality for 20-20 is not yet implemented."));
    return nullptr;
}

} // namespace scoring
