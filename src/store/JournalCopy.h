#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace store {

/// SQLite applies a journal, or a WAL, that lies beside a file before anything can check the file,
/// and it cannot tell whether the journal is the file's own: a crash's journal beside a copy put
/// back from a backup wrecks that copy. So before SQLite sees them, the file and the journal are
/// copied as they are, beside them, and kept until the file has been found sound. After an ordinary
/// end there is no journal, and nothing is copied.
class JournalCopy {
public:
    /// Copies the file, and the journal or WAL beside it, if there is one. An earlier copy that is
    /// still kept is left as it is, and then nothing is copied. Throws DatabaseError, leaving the
    /// file and its journal as they were, when the copies cannot be made.
    [[nodiscard]] static std::shared_ptr<const JournalCopy> ofJournalBeside(const QString& path);

    /// Where the file lies as it was before the journal beside it was applied, while that is kept.
    [[nodiscard]] static std::optional<QString> keptOf(const QString& path);

    /// Removes the copies, for the file has been found sound.
    void drop() const;

private:
    explicit JournalCopy(QStringList copies) : _copies(std::move(copies)) {}

    QStringList _copies; ///< the file's first
};

} // namespace store
