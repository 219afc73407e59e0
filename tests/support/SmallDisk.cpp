/*
 * Gives a test a tmpfs of limited size, mounted on a fresh temporary directory, and the means to
 * fill it, empty it or refuse writes. The constructor records how far it got, and the destructor
 * undoes just that much.
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr auto filler = "filler";

int FlagsOf(int descriptor) {
    int flags = 0;
    return ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 ? flags : -1;
}

}  // namespace

SmallDisk::SmallDisk(size_t bytes) {
    std::string name = (std::filesystem::temp_directory_path() / "small-disk-XXXXXX").string();
    // mkdtemp rewrites the X's in place, so the path is kept only afterwards. On failure the
    // folder stays empty and the destructor has nothing to remove.
    if (!mkdtemp(name.data())) return;
    folder = name;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    isMounted = mount("tmpfs", name.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Immutable flags are cleared while the files can still be reached. MNT_DETACH then lets the
    // unmount go ahead even if a file in it is still open.
    if (isMounted) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            SetImmutable(entry.path(), false);
        umount2(folder.c_str(), MNT_DETACH);
    }
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void SmallDisk::Fill() const {
    const int descriptor = open((folder / filler).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    static const std::string block(4096, 'x');
    // A short write still counts as progress; the loop ends on 0 or -1, which a full disk gives.
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    // What is left is less than a block.
    while (write(descriptor, block.data(), 1) > 0) {
    }
    close(descriptor);
}

void SmallDisk::MakeRoom() const {
    std::filesystem::remove(folder / filler);
}

void SmallDisk::SetReadOnly(bool isReadOnly) const {
    // A remount alters the mount that is there, so its files stay.
    mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0), nullptr);
}

bool SetImmutable(const std::filesystem::path& file, bool isImmutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int flags = descriptor < 0 ? -1 : FlagsOf(descriptor);
    // FS_IOC_SETFLAGS replaces the whole set, so the other flags are read first and handed back. A
    // negative value carries a failed open or read through to the result.
    if (flags >= 0) flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    const bool isSet = flags >= 0 && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) close(descriptor);
    return isSet;
}

}  // namespace Engine
