#include "engine/storage/value_file.h"

#include <cerrno>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// What went wrong, in the words that the game's messages use, for the failures a player meets.
/// `cause` is the system's error number of the failing call.
std::string Reason(sqlite3* database, int cause) {
    switch (sqlite3_errcode(database)) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM: return "it may not be written";
        case SQLITE_IOERR:
            // A file-size limit refuses a write as a full disk does.
            return cause == EFBIG || cause == ENOSPC ? "the disk is full"
                                                     : "the disk failed to read or write it";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return "it is damaged";
        case SQLITE_CANTOPEN: return "it cannot be opened";
        default: return sqlite3_errmsg(database);
    }
}

/// SQLite keeps the system's error number only for some of its failures, so it is taken from the
/// call that has just failed.
int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw ValueFile::Error(Reason(database, errno));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

Database Open(const std::string& address, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &handle, flags, nullptr);
    Database database(handle, sqlite3_close);
    Check(handle, result);
    return database;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Preferences::Values ReadAll(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    Check(database, sqlite3_step(check.get()));
    if (TextAt(check.get(), 0) != "ok") throw ValueFile::Error("it fails the integrity check");

    Preferences::Values values;
    const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
    while (Check(database, sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    }
    return values;
}

/// An address that spells out every letter of the path, so that none can be taken for an option.
std::string Uri(const fs::path& path, std::string_view options) {
    std::string uri = "file:";
    for (const char letter : fs::absolute(path).string()) {
        uri += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
    }
    return fmt::format("{}?{}", uri, options);
}

}  // namespace

Preferences::Values ValueFile::Read(const fs::path& path) {
    // Reading must create nothing. A journal left by a killed game is replayed in memory, which
    // SQLite does when it may take the file for itself; the folder's lock makes that true.
    std::error_code error;
    const bool hasJournal = fs::exists(fs::path(path) += "-wal", error);
    const Database database = Open(Uri(path, hasJournal ? "vfs=unix-none" : "immutable=1"),
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    Execute(database.get(), "PRAGMA locking_mode = EXCLUSIVE");
    return ReadAll(database.get());
}

ValueFile::ValueFile(const fs::path& path)
    : database_(Open(fs::absolute(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    Execute(
        database_.get(),
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void ValueFile::Write(const Preferences::Values& values, const std::set<std::string>& keys) {
    sqlite3* database = database_.get();
    Execute(database,
            "BEGIN; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) "
            "WITHOUT ROWID");
    const Statement store = Prepare(database, "REPLACE INTO preferences VALUES (?, ?)");
    const Statement erase = Prepare(database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        sqlite3_stmt* statement = entry == values.end() ? erase.get() : store.get();
        Bind(statement, 1, key);
        if (entry != values.end()) {
            std::visit([statement](const auto& value) { Bind(statement, 2, value); },
                       entry->second);
        }
        Check(database, sqlite3_step(statement));
        sqlite3_reset(statement);
    }
    Execute(database, "COMMIT");
}

}  // namespace engine
