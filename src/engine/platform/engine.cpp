#include "engine/platform/engine.h"

#include <malloc.h>

#include "engine/particles/particle_emitter.h"
#include "engine/platform/host.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// Pictures, meshes and sounds come and go with every scene. Once the first large one was freed,
/// the allocator would by default take such blocks from the heap, where what a scene leaves stays
/// with the process: a few dozen megabytes a mission. Given pages of their own, they go back to the
/// system when freed.
void KeepLargeBlocksApart() {
    constexpr int kOwnPagesFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : system_(settings.system),
      screen_(settings.width, settings.height),
      wallClock_(settings.simulatedStart),
      random_(settings.seed),
      preferences_(settings.system.dataFolder),
      resources_(settings.contentFolders) {
    KeepLargeBlocksApart();
    RegisterTemplateLoaders();
    RegisterAudio();
    RegisterParticleTypes();
}

Engine::~Engine() {
    // Components go while every service that they might call is still there.
    scene_.DestroyAll();
    resources_.UnloadUnused();
}

void Engine::Step(double realSeconds) {
    if (!focused_) return;

    time_.Advance(realSeconds);
    input_.BeginFrame();
    sceneLoader_.Advance();
    scene_.BeginFrame();
    if (Host::Exists()) Host::Get().DeliverMessages();
    toolkit_.RouteTouches();

    while (time_.NextFixedStep()) {
        scene_.FixedStep();
    }

    scene_.FrameStep();
    animations_.Step();
    physics_.Step();

    scene_.LateStep();
    toolkit_.Arrange();

    scene_.EndFrame();
    debugGui_.EndFrame();
    audio_.EndFrame();
    preferences_.EndFrame();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    audio_.SetPaused(!focused);
    if (focused) {
        scene_.NotifyPause(false);
        scene_.NotifyFocus(true);
    } else {
        input_.ReleaseAll();
        scene_.NotifyFocus(false);
        scene_.NotifyPause(true);
    }
    preferences_.Commit();
}

}  // namespace engine
