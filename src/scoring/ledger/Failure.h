#pragma once

#include "platform/Error.h"

#include <functional>

namespace scoring {

/// A command that the match cannot take: the fault lies in what was entered, not in the database.
class Refusal : public platform::Error {
public:
    using Error::Error;
};

/// Throws a Refusal unless the condition holds.
void require(bool condition, const char* reason);

/// The kinds of work whose failure to store has a wording of its own.
enum class Failure { Delivery, Undo, AddBall, ReplaceBowler, UpdateBatsmen };

/// Does the work, and turns a database error into the TransactionException of that kind, with the
/// database error nested in it.
void reportingAs(Failure failure, const std::function<void()>& work);

} // namespace scoring
