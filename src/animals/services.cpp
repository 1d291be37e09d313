/*
 * Answers where the hunter is by asking the virtual HuntersCamera, so replacing the camera alone
 * moves the position too.
 */
#include "animals/services.h"

#include "engine/render/camera.h"

namespace kestrova {

engine::Camera* AnimalServices::HuntersCamera() {
    return engine::Camera::Main();
}

Vec3 AnimalServices::HunterPosition() {
    const engine::Camera* camera = HuntersCamera();
    return camera ? camera->Object().Position() : Vec3(0);
}

}  // namespace kestrova
