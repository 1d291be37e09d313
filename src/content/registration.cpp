#include "content/registration.h"

#include "content/assets/asset_manager.h"
#include "content/assets/download_manager.h"
#include "content/data/data_manager.h"

namespace kestrova {

void RegisterContentComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<AssetManager>("AssetManager");
    registry.Add<DataManager>("DataManager");
    registry.Add<DownLoadManager>("DownLoadManager");
}

}  // namespace kestrova
