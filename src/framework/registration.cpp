#include "framework/registration.h"

#include "framework/core/pool_manager.h"
#include "framework/ui/ui_event_handler.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_object_manager.h"

namespace kestrova {

void RegisterFrameworkComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<Handler>("Handler");
    registry.Add<PoolManager>("PoolManager");
    registry.Add<UIDialogManager>("UIDialogManager");
    registry.Add<UIEvent>("UIEvent");
    registry.Add<UIEventHandler>("UIEventHandler");
    registry.Add<UIOjectManager>("UIOjectManager");
}

}  // namespace kestrova
