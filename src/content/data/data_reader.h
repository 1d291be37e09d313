#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resource.h"
#include "framework/core/vocabulary.h"

/// Reads the tables under "Data/": a header line of field names, then one row per line, cut at
/// every comma, without quoting. An empty cell keeps the record's default.
///
/// A row of the wrong length is logged and dropped. A cell that does not convert is logged and
/// gives zero, not the default.
namespace kestrova::DataReader {

/// Rows, or pointers to them, by a text key; and lists of rows by a shared key.
template <class Row>
using KeyedTable = engine::TextMap<Row>;
template <class Row>
using GroupedTable = engine::TextMap<std::vector<Row>>;

/// Empty for anything but a text.
std::string GetString(const engine::Resource* resource);

/// None when there is no such table.
std::optional<std::string> LoadText(std::string_view fileName);

namespace detail {

/// The older reader says less about a bad row and leaves the blanks around a cell.
enum class Dialect { Current, Older };

void ReadRows(std::string_view fileName, std::string_view text, const engine::TypeInfo& type,
              Dialect dialect, const std::function<void*()>& addRow);

template <class T>
std::optional<std::vector<T>> Import(std::string_view fileName, Dialect dialect) {
    const std::optional<std::string> text = LoadText(fileName);
    if (!text) return std::nullopt;
    std::vector<T> rows;
    ReadRows(fileName, *text, engine::TypeOf<T>(), dialect, [&] { return &rows.emplace_back(); });
    return rows;
}

/// Empty when the record has no such field.
template <class T>
std::string KeyOf(const T& row, std::string_view keyField) {
    const engine::FieldInfo* field = engine::TypeOf<T>().FindField(keyField);
    return field && field->print ? field->print(&row) : "";
}

template <class Row>
void AddFirst(KeyedTable<Row>& table, const std::string& key, Row row, std::string_view keyField) {
    if (key.empty()) return;
    if (!table.emplace(key, std::move(row)).second) Log::Info("{}  {}   ", keyField, key);
}

}  // namespace detail

/// None when there is no such table.
template <class T>
std::optional<std::vector<T>> LoadImportData(std::string_view fileName) {
    return detail::Import<T>(fileName, detail::Dialect::Current);
}

template <class T>
std::optional<std::vector<T>> LoadImportData1(std::string_view fileName) {
    return detail::Import<T>(fileName, detail::Dialect::Older);
}

/// Points into `rows`. Rows without a key are left out, and the first row of a key wins.
template <class T>
KeyedTable<T*> LoadTable(std::vector<T>& rows, std::string_view keyField) {
    KeyedTable<T*> table;
    for (T& row : rows) detail::AddFirst(table, detail::KeyOf(row, keyField), &row, keyField);
    return table;
}

/// None when the file gives no rows.
template <class T, class KeyFunction>
std::optional<KeyedTable<T>> LoadTable(std::string_view fileName, std::string_view keyField,
                                       KeyFunction keyOf) {
    const std::vector<T> rows = LoadImportData<T>(fileName).value_or(std::vector<T>());
    if (rows.empty()) return std::nullopt;
    KeyedTable<T> table;
    for (const T& row : rows) detail::AddFirst(table, keyOf(row), row, keyField);
    return table;
}

template <class T>
KeyedTable<T> LoadTable(std::string_view fileName, std::string_view keyField) {
    const auto keyOf = [keyField](const T& row) { return detail::KeyOf(row, keyField); };
    return LoadTable<T>(fileName, keyField, keyOf).value_or(KeyedTable<T>());
}

/// The first two cells of every line, untrimmed, as key and value; there is no header. A line with
/// one cell or a repeated key is logged and skipped. None when there is no such table.
std::optional<KeyedTable<std::string>> LoadTable(std::string_view fileName);

template <class T>
GroupedTable<T> LoadTableList(std::vector<T> rows, std::string_view keyField) {
    GroupedTable<T> table;
    for (T& row : rows) {
        const std::string key = detail::KeyOf(row, keyField);
        if (!key.empty()) table[key].push_back(std::move(row));
    }
    return table;
}

template <class T>
GroupedTable<T> LoadTableList(std::string_view fileName, std::string_view keyField) {
    return LoadTableList(LoadImportData<T>(fileName).value_or(std::vector<T>()), keyField);
}

/// One value for each line; a line that does not convert is logged and gives zero.
template <class T>
std::optional<std::vector<T>> LoadList(std::string_view fileName) {
    const std::optional<std::string> text = LoadText(fileName);
    if (!text) return std::nullopt;
    std::vector<T> values;
    for (const std::string_view line : engine::Split(*text, '\n')) {
        const int lineNumber = static_cast<int>(values.size()) + 1;
        try {
            values.push_back(engine::DataNode(std::string(line), fileName, lineNumber).As<T>());
        } catch (const engine::DataError& error) {
            Log::Error("{}", error.what());
            values.push_back(T());
        }
    }
    return values;
}

/// The row of `key`, or else that of `defaultKey`, or else null. An empty key finds nothing.
template <class Row>
std::remove_pointer_t<Row>* GetTableRow(KeyedTable<Row>& table, std::string_view key,
                                        std::string_view defaultKey = {}) {
    const auto entry = key.empty() ? table.end() : table.find(key);
    if (entry == table.end()) return defaultKey.empty() ? nullptr : GetTableRow(table, defaultKey);
    if constexpr (std::is_pointer_v<Row>) {
        return entry->second;
    } else {
        return &entry->second;
    }
}

template <class Row>
std::vector<Row>* GetTableList(GroupedTable<Row>& table, std::string_view key,
                               std::string_view defaultKey = {}) {
    return GetTableRow(table, key, defaultKey);
}

}  // namespace kestrova::DataReader
