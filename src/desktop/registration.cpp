/*
 * Enters HostCard in the engine's component registry under the name "HostCard".
 */
#include "desktop/registration.h"

#include "desktop/host_card.h"

namespace kestrova {

void RegisterDesktopComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<HostCard>("HostCard");
}

}  // namespace kestrova
