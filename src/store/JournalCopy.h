#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stop_token>

namespace store {

/// SQLite applies a journal, or a WAL, that lies beside a file before anything can check the file,
/// and it cannot tell whether the journal is the file's own: a crash's journal beside a copy put
/// back from a backup wrecks that copy. A rollback journal that tallyo can tell is not the file's
/// own is left beside it, both untouched. Before SQLite sees any other, the file and the journal
/// are copied as they are into a folder of their own beside them, and kept until the file has been
/// found sound. After an ordinary end there is no journal, and nothing is copied.
///
/// A start that is killed, or quit, before the check has answered leaves its copies, and the next
/// keeps them beside its own: until a check finds the file sound, nothing is written into it.
class JournalCopy {
public:
    /// Copies the file, and the journal or WAL beside it, if there is one, never in place of a copy
    /// kept earlier, and not at all when the latest copy holds the same bytes. Answers the copies
    /// of the file that are kept, or null if none is. Throws DatabaseError, leaving the file and
    /// its journal as they were, unless the copies are whole, and ForeignJournal, copying nothing,
    /// when the journal is not the file's own.
    [[nodiscard]] static std::shared_ptr<const JournalCopy> ofJournalBeside(const QString& path);

    /// The folders that hold the file as it was found with the journal that lay beside it, the
    /// latest first.
    [[nodiscard]] static QStringList keptOf(const QString& path);

    /// Removes every copy kept of the file, whichever start made it, for it has been found sound.
    void drop() const;

private:
    explicit JournalCopy(QString path) : _path(std::move(path)) {}

    QString _path;
};

/// A way to put back a file that was found damaged, and the balls that it keeps: a copy that tallyo
/// kept of it, moved into its place alone or with the journal kept beside it, or else the rescue of
/// what can still be read of the file.
struct WayBack {
    QStringList files; ///< to be moved into the file's folder in this order, the file last; none
                       ///< for the rescue
    int balls = 0;

    bool operator==(const WayBack&) const = default;
};

/// Of the ways back that the copies kept of a file offer, the one that keeps most balls, unless
/// more can be read of the damaged file itself. Each is tried on copies in the temporary folder, so
/// that what is kept stays as it is: none, if no copy gives a sound file. Throws DatabaseError when
/// a way cannot be tried, a temporary folder without room among the causes. Gives up, answering
/// none, once asked to stop.
[[nodiscard]] std::optional<WayBack> bestWayBack(const QString& path, std::stop_token stop = {});

} // namespace store
