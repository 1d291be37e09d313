/*
 * Stores the receipts as one YAML file in the output folder and reads them back through the
 * described fields.
 */
#include "forge/core/ledger.h"

#include "engine/core/files.h"

namespace forge {
namespace {

constexpr std::string_view kFileName = ".ledger";

Yaml ToYaml(const Digests& digests) {
    Yaml yaml;
    for (const auto& [path, digest] : digests) yaml[path] = digest;
    return yaml;
}

}  // namespace

void Receipt::Describe(Description<Receipt>& type) {
    // These names must match the keys that SaveLedger writes by hand.
    type.Field("basis", &Receipt::basis)
        .Field("inputs", &Receipt::inputs)
        .Field("outputs", &Receipt::outputs);
}

Ledger LoadLedger(const std::filesystem::path& outputFolder) {
    try {
        return DataNode::Load(outputFolder / kFileName).As<Ledger>();
    } catch (const engine::DataError&) {
        // A DataError counts as having no receipts; other exceptions pass through.
        return {};
    }
}

bool SaveLedger(const std::filesystem::path& outputFolder, const Ledger& ledger) {
    Yaml yaml;
    for (const auto& [job, receipt] : ledger) {
        yaml[job] = {{"basis", receipt.basis},
                     {"inputs", ToYaml(receipt.inputs)},
                     {"outputs", ToYaml(receipt.outputs)}};
    }
    // Failure is reported only by the result, so the caller has to check it.
    return engine::WriteFile(outputFolder / kFileName, yaml.Text());
}

}  // namespace forge
