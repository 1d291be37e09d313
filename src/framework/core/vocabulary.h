#pragma once

#include "engine/core/color.h"
#include "engine/core/description.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

/// The engine's names that nearly every file of the game uses.
namespace kestrova {

using engine::Color;
using engine::Component;
using engine::Description;
using engine::Log;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

}  // namespace kestrova
