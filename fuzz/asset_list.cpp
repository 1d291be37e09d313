// The asset list, "Data/MainFile.csv", and what its rows say of the files they name.

#include "content/assets/asset_list.h"

#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Runtime();
    fuzz::PutFile("Data/MainFile.csv", fuzz::Bytes(data, size));
    for (const auto& asset : kestrova::DataReader::LoadMainFileData("MainFile")) {
        (void)asset->IsDownLoaded();
        (void)asset->IsZipFile();
        (void)asset->LoadAsset<engine::TextResource>();
    }
    return 0;
}
