#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "forge/core/job.h"

namespace forge {

/// What a finished job read and wrote.
struct Receipt {
    static void Describe(Description<Receipt>& type);

    std::string basis;  ///< Digest of all that it depends on besides `inputs`. Empty if it failed.
    Digests inputs;
    Digests outputs;
};

/// The receipts by job. It lives among the output and holds only relative paths and digests, so
/// the output folder stays valid when it is copied.
using Ledger = std::map<std::string, Receipt>;

/// Empty when the folder has no ledger or a damaged one.
Ledger LoadLedger(const std::filesystem::path& outputFolder);
bool SaveLedger(const std::filesystem::path& outputFolder, const Ledger& ledger);

}  // namespace forge
