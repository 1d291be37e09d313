#include "devtools/registration.h"

#include "devtools/sample_stage.h"
#include "engine/scene/component_type.h"

namespace kestrova {

void RegisterDeveloperComponents() {
    engine::ComponentRegistry::Get().Add<SampleStage>("SampleStage");
}

}  // namespace kestrova
