#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/preferences.h"

struct sqlite3;

namespace engine {

/// The database in which the preferences are kept. Every operation throws `Error` when it fails.
class ValueFile {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Checks and reads a file without changing it, even on a disk that cannot be written.
    static Preferences::Values Read(const std::filesystem::path& path);

    /// Opens a file for writing, making it if need be.
    explicit ValueFile(const std::filesystem::path& path);

    /// In one transaction, stores these keys as they are in `values`, or deletes those not there.
    void Write(const Preferences::Values& values, const std::set<std::string>& keys);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
