#include "screens/store/registration.h"

#include "screens/store/gear_preview.h"

namespace kestrova {

void RegisterStoreComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<UIShowWeaponModel>("UIShowWeaponModel");
}

}  // namespace kestrova
