/*
 * Keeps preferences in memory and stores changes in a database, beside a copy from the last launch
 * that could read it. The constructor locks the folder, then loads the save or falls back on the
 * copy; after that the getters and setters touch memory alone, and setters record the changed
 * keys. `EndFrame` and the destructor hand these to `Commit`, which keeps them when writing fails,
 * so that a later try includes them. With an empty folder path nothing is stored.
 */
#include "engine/storage/preferences.h"

#include <csignal>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/value_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSave = "preferences.db";
constexpr std::string_view kGoodCopy = "preferences.last-good.db";
constexpr std::string_view kDraft = "preferences.draft.db";
constexpr int kFramesBetweenRetries = 120;

template <class T>
T GetOr(const Preferences::Values& values, std::string_view key, T fallback) {
    // A value stored under another type counts as missing.
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// False when the save, or the folder that must hold its journal, is closed to writing. SQLite
/// then speaks of a failing disk.
bool MayWrite(const fs::path& save) {
    const bool folderOpen = access(save.parent_path().c_str(), W_OK) == 0;
    return folderOpen && (!IsThere(save) || access(save.c_str(), W_OK) == 0);
}

fs::path JournalOf(fs::path database) {
    return database += "-wal";
}

/// Makes a database under another name first, so that `path` is never there without all `values`.
void WriteWhole(const fs::path& path, const Preferences::Values& values) {
    const fs::path draft = path.parent_path() / kDraft;
    fs::create_directories(path.parent_path());
    // SQLite would take a journal left beside a new database for its own.
    for (const fs::path& stale : {draft, JournalOf(draft), JournalOf(path)}) fs::remove(stale);

    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    ValueFile(draft).Write(values, keys);
    // Closing the database normally folds its journal in and removes it. If one is still there,
    // the draft may lack values, and the rename would leave them behind.
    if (IsThere(JournalOf(draft))) throw ValueFile::Error("the disk is full");
    fs::rename(draft, path);
}

}  // namespace

Preferences::Preferences(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    // A write beyond the file size limit then fails with an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    lock_ = std::make_unique<FolderLock>(folder_);

    if (!IsThere(folder_ / kSave)) {
        // With neither file there is nothing to recover, and no save is written until a value is
        // set.
        if (IsThere(folder_ / kGoodCopy)) Recover("it is missing");
        return;
    }
    try {
        values_ = ValueFile::Read(folder_ / kSave);
        KeepGoodCopy();
    } catch (const ValueFile::Error& error) {
        // Set before `Recover`, whose `Commit` must move the damaged file away before it writes.
        mustSetAside_ = true;
        Recover(error.what());
    }
}

Preferences::~Preferences() {
    Commit();
}

void Preferences::Recover(std::string_view fault) {
    std::string_view remedy = "using the copy from the last good launch";
    try {
        values_ = ValueFile::Read(folder_ / kGoodCopy);
    } catch (const ValueFile::Error&) {
        remedy = "there is no good copy, so starting afresh";
    }
    Log::Error("The save {} cannot be read ({}); {}", (folder_ / kSave).string(), fault, remedy);

    // The copy's values are not in the save yet, so each counts as a change.
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    Commit();
}

void Preferences::KeepGoodCopy() const {
    try {
        WriteWhole(folder_ / kGoodCopy, values_);
    } catch (const std::runtime_error&) {
        // The older copy stays. If the disk is at fault, the first commit will say so.
    }
}

void Preferences::SetSaveAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || IsThere(aside); ++number) {
        aside = folder_ / fmt::format("preferences.damaged-{}.db", number);
    }
    // The journal takes the matching name. Should the second rename fail, the next try finds the
    // same number free and the journal already moved.
    if (IsThere(JournalOf(folder_ / kSave)))
        fs::rename(JournalOf(folder_ / kSave), JournalOf(aside));
    if (IsThere(folder_ / kSave)) fs::rename(folder_ / kSave, aside);
    mustSetAside_ = false;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return GetOr(values_, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return GetOr(values_, key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string fallback) const {
    return GetOr(values_, key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
}

void Preferences::Delete(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    // Stays recorded after the value is gone, so that `Commit` passes the key on as well.
    unsaved_.emplace(key);
    values_.erase(entry);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    values_.clear();
}

void Preferences::EndFrame() {
    if (framesUntilRetry_ > 0) {
        --framesUntilRetry_;
    } else if (!Commit()) {
        // A failure on one frame lets the next 120 pass, so the following try comes on the 121st.
        framesUntilRetry_ = kFramesBetweenRetries;
    }
}

bool Preferences::Commit() {
    if (folder_.empty()) unsaved_.clear();
    if (unsaved_.empty() && !mustSetAside_) return true;

    const fs::path save = folder_ / kSave;
    try {
        if (mustSetAside_) SetSaveAside();
        // A new save is made whole under another name; afterwards changes go straight into the
        // open file.
        if (!file_ && !IsThere(save)) WriteWhole(save, values_);
        if (!file_) file_ = std::make_unique<ValueFile>(save);
        file_->Write(values_, unsaved_);
    } catch (const std::runtime_error& error) {
        // Closing rolls back what was begun, and the next try starts clean.
        // A disk that is nearly full fails only now and then, and the player is told once.
        file_.reset();
        // A reason already on record means that this spell of failures has been reported.
        if (!refusal_.empty()) return false;
        refusal_ = MayWrite(save) ? error.what() : "it may not be written";
        if (std::exchange(hasFailed_, true)) {
            Log::Info("Cannot save to {} again ({})", save.string(), refusal_);
        } else {
            Log::Error(
                "Cannot save to {} ({}); playing on, with progress kept in memory until it "
                "can be stored",
                save.string(), refusal_);
        }
        refused.Raise();
        return false;
    }
    // Clears the reason, so that a new spell of failures is reported again.
    if (!std::exchange(refusal_, {}).empty()) Log::Info("Saving works again");
    unsaved_.clear();
    return true;
}

}  // namespace engine
