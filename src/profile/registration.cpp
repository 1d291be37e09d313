#include "profile/registration.h"

#include "profile/audio_manager.h"

namespace kestrova {

void RegisterProfileComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<AudioManager>("AudioManager");
}

}  // namespace kestrova
