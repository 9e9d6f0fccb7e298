#pragma once

#include <QString>

#include <sys/types.h>

#include <memory>
#include <utility>

namespace platform {

/// A program's claim on a file, which keeps away every other program that claims it too. The kernel
/// holds it for the process and lets it go however the process ends, killed or not. A program that
/// only reads the file, and claims nothing, is not kept away.
class FileLock {
public:
    /// Claims the file, making it empty if it is missing. Answers null while another program holds
    /// it. Within the process there is one claim to a file, shared by all who ask. Throws Error
    /// when the file cannot be opened.
    [[nodiscard]] static std::shared_ptr<const FileLock> claim(const QString& path);

    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

private:
    /// The device and the inode.
    using Id = std::pair<dev_t, ino_t>;

    explicit FileLock(int descriptor) : _descriptor(descriptor) {}
    static auto& claims();

    int _descriptor;
    Id _id{};
};

} // namespace platform
