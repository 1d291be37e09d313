#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/assets/asset_base.h"

namespace kestrova::DataReader {

/// Reads an asset list: a header line, then rows whose six cells are the fields of `AssetRow`, in
/// that order. A row that does not fit, or whose path would leave the assets' folder, is logged and
/// skipped.
std::vector<std::unique_ptr<AssetBase>> LoadMainFileData(std::string_view fileName);

}  // namespace kestrova::DataReader
