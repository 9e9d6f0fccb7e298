#pragma once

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

    /// Registers a connection to the file in place of any other. On failure none is registered, the
    /// file is as it was, and the DatabaseError names the file at fault: FileInUse while another
    /// program of ours has it open, FileHeld while another program holds it locked, NewerFile when
    /// a newer version made it, DamagedFile when SQLite finds it damaged.
    ///
    /// SQLite's check of the whole file goes on alongside what follows: until it has answered, the
    /// connection reads but writes nothing, and once it has found damage it does neither.
    void initDatabase() const;

    /// Where the file lies as it was before SQLite applied a journal that lay beside it, while that
    /// copy is kept: until the check finds the file sound.
    [[nodiscard]] std::optional<QString> keptCopy() const;

    /// Waits for the check of the registered connection's file. Throws DamagedFile, naming the
    /// file, if it has found damage, and FileHeld or DatabaseError if it could not finish.
    void awaitCheck() const;

private:
    std::optional<QString> _path;
    QDir _dataFolder = installedDataFolder();
};

} // namespace store
