#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace engine {

class FolderLock;
class ValueFile;

/// Another running game has the data folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Values by key that outlive the process. A key holds one kind of value at a time, and reading it
/// as another kind gives the fallback.
///
/// The game never flushes. The frame loop commits all of a frame's writes as one transaction, so a
/// payment and its goods are on disk together or not at all. When the disk refuses, play goes on
/// from memory and the commit is tried again; the first refusal of a launch is an error, and any
/// later ones are only noted. A write past the process's file-size limit fails as on a full disk,
/// instead of ending the game.
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the save in `folder`; with an empty path nothing is kept. A damaged save is set aside,
    /// and the copy from the last good launch takes its place. Throws `FolderInUse`.
    explicit Preferences(std::filesystem::path folder);
    ~Preferences();

    bool Has(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string fallback = {}) const;
    const Values& All() const { return values_; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// For the frame loop. After a failure it lets some frames pass between tries.
    void EndFrame();

    /// Only between frames. False when the changes are still unsaved.
    bool Commit();

    /// Why saving fails, in the words of the game's messages; empty while it works.
    const std::string& Refusal() const { return refusal_; }

    /// Raised when saving fails after it worked, or for the first time: once for each spell of
    /// failures, for whoever tells the player.
    Event<> refused;

private:
    void Set(std::string_view key, Value value);
    void Recover(std::string_view fault);
    void KeepGoodCopy() const;
    void SetSaveAside();

    std::filesystem::path folder_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<ValueFile> file_;
    Values values_;
    std::set<std::string> unsaved_;
    bool mustSetAside_ = false;
    std::string refusal_;
    bool hasFailed_ = false;
    int framesUntilRetry_ = 0;
};

}  // namespace engine
