#pragma once

#include "platform/Error.h"

#include <optional>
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

/// The journal that lies beside the file is not its own, so neither is touched: SQLite would apply
/// it all the same, and take the file back to what another copy of it held.
class ForeignJournal : public DatabaseError {
public:
    ForeignJournal(const QString& message, QString journal, std::optional<int> balls,
                   QString uncounted = {})
        : DatabaseError(message), _journal(std::move(journal)), _balls(balls),
          _uncounted(std::move(uncounted))
    {}

    [[nodiscard]] const QString& journal() const { return _journal; }

    /// The balls of the file alone, or none where it is not sound alone, or they could not be
    /// counted.
    [[nodiscard]] std::optional<int> balls() const { return _balls; }

    /// Why the balls of the file alone could not be counted, if they could not.
    [[nodiscard]] const QString& uncounted() const { return _uncounted; }

private:
    QString _journal;
    std::optional<int> _balls;
    QString _uncounted;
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
