#include "content/registration.h"

#include "content/data/data_manager.h"

namespace kestrova {

void RegisterContentComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<DataManager>("DataManager");
}

}  // namespace kestrova
