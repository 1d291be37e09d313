// Downloaded bundles: read, mounted and loaded from.

#include "engine/resources/bundle.h"

#include "engine/core/data_node.h"
#include "engine/resources/resource.h"
#include "engine/resources/resources.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Runtime();
    std::shared_ptr<engine::Bundle> bundle;
    try {
        // Bytes that do not form a bundle end the input here as an expected outcome. Another kind
        // of exception is not caught, and so stops the fuzzer as a finding.
        bundle = std::make_shared<engine::Bundle>(std::string(fuzz::Bytes(data, size)), "fuzzed");
    } catch (const engine::DataError&) {
        return 0;
    }
    engine::Resources& resources = engine::Resources::Get();
    resources.Mount(bundle);
    for (const std::string_view name : {"gun", "note", "Gear/gun", "a"}) {
        (void)bundle->PathOf(name);
        (void)resources.Load<engine::TextResource>(name);
    }
    // The engine outlives the input, so the bundle is unmounted first and its resources are
    // dropped after, before the next input mounts its own.
    resources.Unmount(*bundle);
    resources.UnloadUnused();
    return 0;
}
