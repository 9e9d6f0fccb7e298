/*
 * Gives failures their type and wording. A bad entry becomes a Refusal, while reportingAs rewraps
 * only database errors and lets other exceptions, a Refusal among them, pass unchanged. Some
 * wordings leave the cause out, but it can still be had from the nested exception.
 */
#include "scoring/ledger/Failure.h"

#include "delivery/TransactionException.h"
#include "store/DatabaseError.h"

#include <exception>

namespace scoring {

using namespace Qt::StringLiterals;

namespace {

QString wording(Failure failure, const QString& cause)
{
    switch (failure) {
    case Failure::Delivery:
        return u"Transactions Execution Unsuccessful: DatabaseError: "_s + cause;
    case Failure::Undo:
        return u"Transactions Undo Execution Unsuccessful"_s;
    case Failure::AddBall:
        return u"Add ball Execution Unsuccessful"_s;
    case Failure::ReplaceBowler:
        return u"Replace Bowler Execution Unsuccessful: "_s + cause;
    case Failure::UpdateBatsmen:
        return u"Update Batsmen Execution Unsuccessful: "_s + cause;
    }
    // A new kind of failure needs a case above, or it ends here with undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

void require(bool condition, const char* reason)
{
    if (!condition)
        throw Refusal(QString::fromUtf8(reason));
}

void reportingAs(Failure failure, const std::function<void()>& work)
{
    try {
        work();
    } catch (const store::DatabaseError& error) {
        std::throw_with_nested(delivery::TransactionException(wording(failure, error.message())));
    }
}

} // namespace scoring
