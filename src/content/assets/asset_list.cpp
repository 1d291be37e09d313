/*
 * Turns the text of an asset list into asset objects, one for each row that fits.
 * `LoadMainFileData` splits the text into lines and cells, and `ReadEntry` converts the cells and
 * picks the class. The cells are views into the loaded text, so that text has to outlive the loop.
 */
#include "content/assets/asset_list.h"

#include "content/assets/bundle_asset.h"
#include "content/assets/local_asset.h"
#include "content/data/data_reader.h"

namespace kestrova::DataReader {
namespace {

constexpr std::size_t kColumnCount = 6;

std::unique_ptr<AssetBase> ReadEntry(const std::vector<std::string_view>& cells,
                                     std::string_view fileName, int line) {
    const auto cell = [&](std::size_t column) {
        return engine::DataNode(std::string(engine::Trim(cells[column])), fileName, line);
    };
    AssetRow row{cell(0).Text(),    cell(1).As<AssetsType>(), cell(2).As<bool>(),
                 cell(3).As<int>(), cell(4).As<int>(),        cell(5).Text()};
    // Tested before any object is made, since `BundleAsset` builds its file paths from this name
    // and relies on it. Packaged rows must pass too.
    if (!BundleAsset::StaysInFolder(row.FullName)) {
        cell(0).Fail(fmt::format("\"{}\" leads out of the assets' folder", row.FullName));
    }
    // Every other type, `Unknowns` included, becomes a packaged asset.
    if (row.ObjectType == AssetsType::AssetBundles)
        return std::make_unique<BundleAsset>(std::move(row));
    return std::make_unique<LocalAsset>(std::move(row));
}

}  // namespace

std::vector<std::unique_ptr<AssetBase>> LoadMainFileData(std::string_view fileName) {
    const std::optional<std::string> text = LoadText(fileName);
    if (!text) {
        Log::Error("The asset list Data/{} is missing", fileName);
        return {};
    }

    std::vector<std::unique_ptr<AssetBase>> entries;
    const std::vector<std::string_view> lines = engine::Split(*text, '\n');
    const std::size_t headerCells = engine::Split(lines[0], ',').size();
    for (int line = 1; line < std::ssize(lines); ++line) {
        const std::vector<std::string_view> cells = engine::Split(lines[line], ',');
        // The header sets the width. With eight header cells a row needs eight as well, of which
        // the last two go unread; a header of five lets no row through.
        if (cells.size() != headerCells || cells.size() < kColumnCount) {
            Log::Error("erro!!!! get Value{}", fileName);
            continue;
        }
        try {
            entries.push_back(ReadEntry(cells, fileName, line + 1));
        } catch (const engine::DataError& error) {
            Log::Error("{}", error.what());
        }
    }
    return entries;
}

}  // namespace kestrova::DataReader
