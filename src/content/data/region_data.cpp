/*
 * Reads the two tables whose blocks vary in length, one value to a line. `LineReader` hands out
 * the lines in order and throws on a bad one, `ReadBlocks` repeats a block reader until the text
 * ends and catches that error, and the two loaders supply the block readers. Each value is known
 * only by its position, so the order of the reads is the file format.
 */
#include "content/data/region_data.h"

#include "content/data/data_reader.h"
#include "content/services.h"
#include "framework/core/performance_manager.h"

namespace kestrova::DataReader {
namespace {

/// Hands out a table's lines. Running out of them, or a wrong value, throws `DataError`.
class LineReader {
public:
    // The lines are views into `text_`, which must therefore be declared, and so initialised,
    // before `lines_`. A missing table reads as empty text and gives no blocks.
    explicit LineReader(std::string_view fileName)
        : fileName_(fileName),
          text_(LoadText(fileName).value_or("")),
          lines_(engine::Split(text_, '\n')) {}

    // Blank lines count as the end only when nothing else follows; between blocks, one would be
    // read as a value.
    bool AtEnd() const {
        return std::all_of(lines_.begin() + next_, lines_.end(),
                           [](auto line) { return engine::Trim(line).empty(); });
    }
    int LinesRead() const { return next_; }

    engine::DataNode Line() {
        if (next_ == std::ssize(lines_)) Fail("the last block is cut short");
        ++next_;
        return {std::string(lines_[next_ - 1]), fileName_, next_};
    }

    std::string Name() { return std::string(engine::Trim(Line().Text())); }

    std::vector<std::string> CountedNames() {
        std::vector<std::string> names;
        for (int left = Line().As<int>(); left > 0; --left) names.push_back(Name());
        return names;
    }

    [[noreturn]] void Fail(std::string_view message) const {
        engine::DataNode("", fileName_, next_).Fail(message);
    }

private:
    std::string_view fileName_;
    std::string text_;
    std::vector<std::string_view> lines_;
    int next_ = 0;
};

template <class ReadBlock>
void ReadBlocks(std::string_view fileName, ReadBlock readBlock) {
    // The `try` encloses the whole loop because, after a bad line, the start of the next block
    // cannot be told.
    try {
        for (LineReader lines(fileName); !lines.AtEnd();) readBlock(lines);
    } catch (const engine::DataError& error) {
        Log::Error("{}", error.what());
    }
}

void AddList(NameLists& lists, const std::string& key, std::vector<std::string> names,
             const LineReader& lines) {
    if (!lists.emplace(key, std::move(names)).second)
        lines.Fail(fmt::format("\"{}\" is given twice", key));
}

void UseLowScenes(std::vector<std::string>& entries) {
    for (std::string& entry : entries) {
        if (engine::Contains(entry, "scene") && engine::Contains(entry, "day")) entry += "_low";
    }
}

}  // namespace

Regions LoadRegionResources(std::string_view fileName) {
    const bool usesLowScenes = IsLowestTier() && ContentServices::Get().LowestDeviceUsesLowScenes();
    Regions regions;
    ReadBlocks(fileName, [&](LineReader& lines) {
        RegionData region;
        region.RegionName = lines.Name();
        region.Tips = lines.Line().Text();
        region.isPrepare = lines.Line().As<bool>();
        region.unlockStarNum = lines.Line().As<int>();
        region.dayShowScenceName = lines.Name();
        region.nightShowScenceName = lines.Name();

        std::vector<std::string> entries = lines.CountedNames();
        // `regions.all` is still empty during the first block, so the first region keeps its
        // normal scenes.
        if (usesLowScenes && !regions.all.empty()) UseLowScenes(entries);
        // Comes before the `push_back`, so that a repeated name throws while `all` and `entries`
        // still hold the same regions.
        AddList(regions.entries, region.RegionName, std::move(entries), lines);
        regions.all.push_back(std::move(region));
    });
    return regions;
}

NameLists LoadDynamicLoadPath(std::string_view fileName) {
    NameLists lists;
    ReadBlocks(fileName, [&](LineReader& lines) {
        const std::string scene = lines.Name();
        const int length = lines.Line().As<int>();
        // Two tiers with two paths each need a `length` of 8: a name, a count and two paths,
        // twice. The test runs only between tiers, so a tier once begun is read whole.
        for (const int first = lines.LinesRead(); lines.LinesRead() - first < length;) {
            const std::string tier = lines.Name();
            AddList(lists, scene + tier, lines.CountedNames(), lines);
        }
    });
    return lists;
}

}  // namespace kestrova::DataReader
