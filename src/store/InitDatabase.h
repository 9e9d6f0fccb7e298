#pragma once

#include "store/JournalCopy.h"

#include <QDir>
#include <QString>

#include <optional>

namespace store {

/// Opens the database at start-up, and gives a new one its tables and reference rows.
class InitDatabase {
public:
    /// The application's own file, `tallyo.db` in the user's documents folder.
    InitDatabase() = default;

    /// Another file, for a test or a tool.
    explicit InitDatabase(const QString& path, const QDir& dataFolder = installedDataFolder());

    /// Where the schema and seed files lie: `assets/data` beside the program.
    [[nodiscard]] static QDir installedDataFolder();

    /// The file: where the documents folder is, unless another was named. Throws platform::Error
    /// when the documents folder cannot be made.
    [[nodiscard]] QString path() const;

    /// Registers a connection to the file in place of any other, following a link to the file it
    /// leads to. On failure none is registered, the file is as it was, and the DatabaseError names
    /// the file at fault: FileInUse while another program of ours has it open, FileHeld while
    /// another program holds it locked, NewerFile when a newer version made it, UnwritableFile
    /// when it or its folder cannot be written to, ForeignJournal when the journal beside it is not
    /// its own, DamagedFile when SQLite finds it damaged. What is no file, a folder or a named pipe
    /// or a link that leads nowhere, is refused without being opened.
    ///
    /// SQLite's check of the whole file goes on alongside what follows: until it has answered, the
    /// connection reads but writes nothing, and once it has found damage it does neither.
    void initDatabase() const;

    /// Whether copies of the file are kept, as it was before SQLite applied a journal that lay
    /// beside it: until a check finds the file sound. They lie beside the file that a link leads
    /// to.
    [[nodiscard]] bool keepsCopies() const;

    /// Of the ways to put the file back from the copies kept of it, the one that keeps most balls.
    /// It tries each on copies of its own, which takes as long as reading them all.
    [[nodiscard]] std::optional<WayBack> bestWayBack(std::stop_token stop = {}) const;

    /// Waits for the check of the registered connection's file. Throws DamagedFile, naming the
    /// file, if it has found damage, and FileHeld or DatabaseError if it could not finish.
    void awaitCheck() const;

private:
    std::optional<QString> _path;
    QDir _dataFolder = installedDataFolder();
};

} // namespace store
