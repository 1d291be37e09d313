/*
 * Turns comma-separated text into records through the field descriptions of each record type.
 * `LoadText` fetches a table, `ReadRows` matches its header to fields and fills the rows its
 * caller hands out, and `ReadCell` converts one value at a time. The keyed `LoadTable` splits its
 * pairs itself and needs no description.
 */
#include "content/data/data_reader.h"

#include "engine/resources/resources.h"

namespace kestrova::DataReader {
namespace {

void ReadCell(void* row, const engine::FieldInfo& field, std::string_view cell,
              std::string_view fileName) {
    try {
        field.read(row, engine::DataNode(std::string(cell), fileName, 0), nullptr);
    } catch (const engine::DataError&) {
        Log::Info("Eroo!!!!!!!!!!{}", fileName);
        Log::Info("{}", field.name);
        Log::Error("{}", cell);
        // A `LevelData::goal` cell of "abc" ends as 0 here, while an empty one is skipped by
        // `ReadRows` and stays 1.
        field.clear(row);
    }
}

}  // namespace

std::string GetString(const engine::Resource* resource) {
    const auto* text = dynamic_cast<const engine::TextResource*>(resource);
    return text ? text->text : "";
}

std::optional<std::string> LoadText(std::string_view fileName) {
    const auto resource =
        engine::Resources::Get().Load<engine::TextResource>(fmt::format("Data/{}", fileName));
    if (!resource) return std::nullopt;
    return GetString(resource.get());
}

void detail::ReadRows(std::string_view fileName, std::string_view text,
                      const engine::TypeInfo& type, Dialect dialect,
                      const std::function<void*()>& addRow) {
    const std::vector<std::string_view> lines = engine::Split(text, '\n');

    // Null for a column that names no field.
    std::vector<const engine::FieldInfo*> columns;
    for (const std::string_view name : engine::Split(lines[0], ',')) {
        columns.push_back(type.FindField(engine::Trim(name)));
    }

    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = engine::Split(lines[line], ',');
        // A comma inside a value also cuts: under three headers, "a,b,c,d" has four cells and is
        // dropped. The logged `line` counts the header as 0.
        if (cells.size() != columns.size()) {
            if (dialect == Dialect::Current)
                Log::Info("1{}   {}   {}", cells.size(), columns.size(), line);
            Log::Error("erro!!!! get Value{}", fileName);
            continue;
        }

        // Asked for only after the length check, so a dropped line leaves no default record
        // behind. `Import` hands out a pointer into a growing vector, good only until the next
        // call.
        void* row = addRow();
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const std::string_view trimmed = engine::Trim(cells[column]);
            if (!columns[column] || trimmed.empty()) continue;
            ReadCell(row, *columns[column], dialect == Dialect::Current ? trimmed : cells[column],
                     fileName);
        }
    }
}

std::optional<KeyedTable<std::string>> LoadTable(std::string_view fileName) {
    const std::optional<std::string> text = LoadText(fileName);
    if (!text) return std::nullopt;

    KeyedTable<std::string> table;
    for (const std::string_view line : engine::Split(*text, '\n')) {
        const std::vector<std::string_view> cells = engine::Split(line, ',');
        // The size is tested first because `cells[1]` needs two cells. After "a,1", the line "a,2"
        // fails to insert and 1 stays.
        if (cells.size() < 2 || !table.emplace(cells[0], cells[1]).second) {
            Log::Error("{}: skipping \"{}\", which is not a new key and a value", fileName, line);
        }
    }
    return table;
}

}  // namespace kestrova::DataReader
