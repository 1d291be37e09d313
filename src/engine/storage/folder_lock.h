#pragma once

#include <filesystem>

namespace engine {

/// Keeps other processes out of a folder until it is destroyed or its process dies.
class FolderLock {
public:
    /// Makes the folder if need be. One that cannot be opened is not locked; one that is locked
    /// already throws `FolderInUse`.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace engine
