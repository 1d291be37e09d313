/*
 * Builds a tree of nodes from YAML and hands out their contents, throwing an error that names file
 * and line when a node is not of the kind asked for. Loading reads the bytes, parsing lets
 * yaml-cpp build its own tree, and the reader copies that recursively. Nodes from one parse share
 * a single string for the file name. The getters check the kind first and let an empty node pass;
 * the mutable ones also give it the kind asked for.
 */
#include "engine/core/data_node.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/files.h"

namespace engine {

/// Copies the parser's tree into ours, expanding aliases.
class YamlReader {
public:
    explicit YamlReader(std::string_view file) : file_(std::make_shared<std::string>(file)) {}

    DataNode Read(const YAML::Node& source, int line, int depth) {
        DataNode node;
        node.file_ = file_;
        node.line_ = line;
        // Checked before any children are read, so that the recursion stops here. An aliased node
        // counts again at each place where it is used, which bounds the expanded tree and not just
        // the text.
        if (depth > kDeepest || ++count_ > kMostNodes) node.Fail("too deep or too large");

        // A null value takes none of these branches and stays Empty.
        if (source.IsScalar()) {
            node.SetText(source.Scalar());
        } else if (source.IsSequence()) {
            node.kind_ = DataNode::Kind::List;
            for (const auto& item : source)
                node.items_.push_back(Read(item, Line(item), depth + 1));
        } else if (source.IsMap()) {
            node.kind_ = DataNode::Kind::Map;
            for (const auto& entry : source) {
                // A value is placed at its key, which is where a reader looks for it.
                DataNode value = Read(entry.second, Line(entry.first), depth + 1);
                const std::string& key = entry.first.Scalar();
                // The failure carries the line of the second occurrence, because it is raised on
                // the new value.
                if (node.Find(key)) value.Fail(fmt::format("\"{}\" is given twice", key));
                node.entries_.push_back({key, std::move(value)});
            }
        }
        return node;
    }

private:
    // Aliases can make a short file endless.
    static constexpr int kDeepest = 100;
    static constexpr int kMostNodes = 1'000'000;

    // The parser counts lines from 0, messages from 1.
    static int Line(const YAML::Node& source) { return source.Mark().line + 1; }

    std::shared_ptr<const std::string> file_;
    int count_ = 0;
};

DataNode::DataNode(std::string text, std::string_view file, int line)
    : kind_(Kind::Text),
      line_(line),
      file_(std::make_shared<std::string>(file)),
      text_(std::move(text)) {}

DataNode DataNode::Parse(std::string_view yaml, std::string_view file) {
    try {
        return YamlReader(file).Read(YAML::Load(std::string(yaml)), 1, 0);
    } catch (const YAML::Exception& error) {
        // Only the parser's own errors are reworded here. A DataError thrown while copying already
        // names its place and passes through.
        throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

DataNode DataNode::Load(const std::filesystem::path& file) {
    const auto yaml = ReadFile(file);
    if (!yaml) throw DataError(fmt::format("{}: cannot be read", file.string()));
    return Parse(*yaml, file.string());
}

void DataNode::Expect(Kind kind, std::string_view what) const {
    if (kind_ != kind && kind_ != Kind::Empty) Fail(fmt::format("expected {}", what));
}

const std::string& DataNode::Text() const {
    Expect(Kind::Text, "a single value");
    return text_;
}

const std::vector<DataNode>& DataNode::Items() const {
    Expect(Kind::List, "a list");
    return items_;
}

std::vector<DataNode>& DataNode::Items() {
    Expect(Kind::List, "a list");
    // An empty node becomes a list even if the caller adds nothing, so asking it for a text or a
    // map fails from then on.
    kind_ = Kind::List;
    return items_;
}

const std::vector<DataNode::Entry>& DataNode::Entries() const {
    Expect(Kind::Map, "a map");
    return entries_;
}

std::vector<DataNode::Entry>& DataNode::Entries() {
    Expect(Kind::Map, "a map");
    kind_ = Kind::Map;
    return entries_;
}

// Searches the entries one by one. An empty node gives null, but a text or a list throws.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Entry::key);
    return found == entries_.end() ? nullptr : &found->value;
}

DataNode* DataNode::Find(std::string_view key) {
    // Goes through the const version, so unlike the mutable Entries() it leaves an empty node
    // empty.
    return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* value = Find(key);
    // A missing key has no line of its own, so the map's line is reported.
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            value.Fail(fmt::format("unknown key \"{}\"; known: {}", key, fmt::join(keys, ", ")));
        }
    }
}

void DataNode::SetText(std::string text) {
    kind_ = Kind::Text;
    text_ = std::move(text);
    // Drops former children, so that a node that was a list or a map keeps none of them beside its
    // text.
    items_.clear();
    entries_.clear();
}

std::string DataNode::Place() const {
    return fmt::format("{}:{}", file_ ? *file_ : "?", line_);
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}: {}", Place(), message));
}

}  // namespace engine
