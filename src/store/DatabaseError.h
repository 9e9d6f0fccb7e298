#pragma once

#include "platform/Error.h"

namespace store {

/// The database could not be opened, or refused a statement.
class DatabaseError : public platform::Error {
public:
    using Error::Error;
};

} // namespace store
