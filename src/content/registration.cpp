/*
 * Enters the content components in the engine's registry, each C++ type under a text name equal to
 * its class name. The registry is a shared instance, so the entries outlast the call.
 */
#include "content/registration.h"

#include "content/assets/asset_manager.h"
#include "content/assets/download_manager.h"
#include "content/assets/loading_screens.h"
#include "content/data/data_manager.h"

namespace kestrova {

void RegisterContentComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<AssetManager>("AssetManager");
    registry.Add<DataManager>("DataManager");
    registry.Add<DownLoadManager>("DownLoadManager");
    registry.Add<EmptyLoading>("EmptyLoading");
    registry.Add<FirstLoading>("FirstLoading");
    registry.Add<LoadingView>("LoadingView");
    registry.Add<UILoadingObject>("UILoadingObject");
}

}  // namespace kestrova
