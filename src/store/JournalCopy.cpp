#include "store/JournalCopy.h"

#include "store/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace store {

using namespace Qt::StringLiterals;

namespace {

QString copyOf(const QString& file)
{
    return file + u".as-found"_s;
}

/// A copy appears whole or not at all, and is on the disk before the journal is applied.
void copy(const QString& from, const QString& to)
{
    QFile source(from);
    QSaveFile target(to);
    const auto fail = [&](const QString& problem) {
        throw DatabaseError(
            u"cannot keep %1 as it is before the journal beside it is applied: %2"_s.arg(
                QDir::toNativeSeparators(from), problem));
    };
    if (!source.open(QIODevice::ReadOnly))
        fail(source.errorString());
    if (!target.open(QIODevice::WriteOnly))
        fail(target.errorString());
    constexpr qint64 chunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(chunk);
        if (bytes.isEmpty() && source.error() != QFile::NoError)
            fail(source.errorString());
        target.write(bytes);
    }
    if (!target.commit())
        fail(target.errorString());
}

} // namespace

std::shared_ptr<const JournalCopy> JournalCopy::ofJournalBeside(const QString& path)
{
    QStringList files;
    for (const QString& journal : {path + u"-journal"_s, path + u"-wal"_s}) {
        if (QFileInfo(journal).size() > 0)
            files.append(journal);
    }
    if (files.isEmpty() || QFileInfo(path).size() == 0 || QFileInfo::exists(copyOf(path)))
        return nullptr;

    // The file's copy comes last, so that while it lies there its journal's lies beside it.
    files.append(path);
    QStringList copies;
    auto removeOnFailure = qScopeGuard([&copies] {
        for (const QString& made : std::as_const(copies))
            QFile::remove(made);
    });
    for (const QString& file : std::as_const(files)) {
        copy(file, copyOf(file));
        copies.prepend(copyOf(file));
    }
    removeOnFailure.dismiss();
    return std::shared_ptr<const JournalCopy>(new JournalCopy(copies));
}

std::optional<QString> JournalCopy::keptOf(const QString& path)
{
    if (!QFileInfo::exists(copyOf(path)))
        return std::nullopt;
    return copyOf(path);
}

void JournalCopy::drop() const
{
    // The file's copy goes first, so that none lies there without its journal's.
    for (const QString& copy : _copies)
        QFile::remove(copy);
}

} // namespace store
