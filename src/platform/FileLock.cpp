#include "platform/FileLock.h"

#include "platform/Error.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace platform {
namespace {

[[noreturn]] void raise()
{
    throw Error(QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

/// The claims of the process, by file. Connections held by process-wide objects let go of theirs
/// at exit, so the list is never destroyed.
auto& FileLock::claims()
{
    static auto* const claimed = new std::map<Id, std::weak_ptr<const FileLock>>;
    return *claimed;
}

std::shared_ptr<const FileLock> FileLock::claim(const QString& path)
{
    // The file is known by its device and inode, whatever its name. Closing any descriptor of a
    // file lets go of every lock that SQLite holds on it for the process, so a file already
    // claimed is found before anything is opened, and a descriptor is closed only by the last one
    // to let go of the claim.
    const QByteArray name = QFile::encodeName(path);
    struct stat file {};
    if (stat(name.constData(), &file) == 0) {
        const auto held = claims().find({file.st_dev, file.st_ino});
        if (auto shared = held != claims().end() ? held->second.lock() : nullptr)
            return shared;
    }

    int descriptor = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock needs no right to write, and a file that cannot be written is still worth reading.
    if (descriptor < 0 && (errno == EACCES || errno == EROFS))
        descriptor = open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        raise();
    std::shared_ptr<FileLock> lock(new FileLock(descriptor));

    // A lock of this kind is the kernel's own: it neither stands in SQLite's way nor outlives the
    // process. Closing the descriptor is the only other way to let go of it.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return nullptr;
        raise();
    }
    if (fstat(descriptor, &file) != 0)
        raise();
    lock->_id = {file.st_dev, file.st_ino};
    claims()[lock->_id] = lock;
    return lock;
}

FileLock::~FileLock()
{
    if (const auto mine = claims().find(_id); mine != claims().end() && mine->second.expired())
        claims().erase(mine);
    close(_descriptor);
}

} // namespace platform
