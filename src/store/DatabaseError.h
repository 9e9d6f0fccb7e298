#pragma once

#include "platform/Error.h"

#include <utility>

namespace store {

/// The database could not be opened, or refused a statement.
class DatabaseError : public platform::Error {
public:
    using Error::Error;
};

/// Another program of ours has the file open, and so it is not opened a second time.
class FileInUse : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// Another program holds the file locked for longer than a statement waits.
class FileHeld : public DatabaseError {
public:
    FileHeld(const QString& message, QString holder)
        : DatabaseError(message), _holder(std::move(holder))
    {}

    /// Its name and process, as in "python3 (process 4242)", or "another program".
    [[nodiscard]] const QString& holder() const { return _holder; }

private:
    QString _holder;
};

/// SQLite has found the file damaged. Nothing is written into it.
class DamagedFile : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The file, or the folder it lies in, cannot be written to, so no ball could be stored.
class UnwritableFile : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// A newer version of tallyo, or of SQLite, made the file, so it is left as it is.
class NewerFile : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

} // namespace store
