#pragma once

#include <filesystem>

namespace Engine {

/// A file system of its own, with little room, for as long as it lives. Mounting one takes a right that not every
/// machine gives: a test skips when `IsMounted` is false.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }
    const std::filesystem::path& Folder() const { return folder; }

    /// Takes all the room that is left, with one file.
    void Fill() const;
    /// Gives that room back.
    void MakeRoom() const;
    void SetReadOnly(bool isReadOnly) const;

private:
    std::filesystem::path folder;
    bool isMounted = false;
};

/// An immutable file cannot be written, renamed or replaced, even by root. False where the file system cannot say so.
bool SetImmutable(const std::filesystem::path& file, bool isImmutable);

}  // namespace Engine
