#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a file. The message begins with the file's name and, where there is one, the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file: nothing, a text, a list or a map, with the place where it was written.
///
/// Asking a node for what it is not throws a `DataError` that names that place. An empty node
/// counts as an empty text, list and map alike.
class DataNode {
public:
    enum class Kind { Empty, Text, List, Map };
    struct Entry;

    DataNode() = default;

    /// A text that comes from elsewhere than YAML, such as a table's cell.
    DataNode(std::string text, std::string_view file, int line);

    /// `file` is only for messages.
    static DataNode Parse(std::string_view yaml, std::string_view file);
    static DataNode Load(const std::filesystem::path& file);

    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    std::vector<DataNode>& Items();

    /// In the order of the file.
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    /// Null when the map has no such key.
    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    const DataNode& operator[](std::string_view key) const;

    /// Converts to any type that has a `Codec`; include "engine/core/description.h" to use these.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T fallback) const;

    /// Fails on the first key that is not one of these, which is how misspellings are found.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Replaces the value, keeping the place.
    void SetText(std::string text);

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class YamlReader;

    void Expect(Kind kind, std::string_view what) const;

    Kind kind_ = Kind::Empty;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<DataNode> items_;
    std::vector<Entry> entries_;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
};

}  // namespace engine
