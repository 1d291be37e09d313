#include "engine/render/gl/device.h"

#include <deque>
#include <map>

#include "engine/core/log.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/render_state.h"
#include "engine/render/gl/shader_inputs.h"

namespace engine::gl {
namespace {

/// A software GL works on vertices in the calling thread and leaves its other threads idle until a
/// flush hands them triangles to fill. Flushing this often keeps both kinds busy.
constexpr std::size_t kIndicesPerFlush = std::size_t{3} * 8000;

/// How many flushed batches may wait to be filled. A software GL keeps the memory of as many as
/// ever waited at once, and once 64 have, it fills only one at a time for good.
constexpr std::size_t kMostBatchesWaiting = 4;

/// A shader's compiled passes.
struct Programs {
    std::map<std::pair<std::size_t, std::uint32_t>, Program> byPassAndVariant;
    bool hasComplained = false;
};

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string lower = ToLower(name ? name : "");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                               [&](const char* word) { return Contains(lower, word); });
}

}  // namespace

struct Device::State {
    /// The GL's first row is the bottom one, so textures are drawn upside down to have v = 0 on
    /// top like other pictures.
    bool IsFlipped() const { return !target->GetLayout().isWindow; }

    const Program& ProgramFor(const Setting& setting, const ShaderInputs& inputs) {
        Programs& compiled = programs.Of(setting.shader);
        const std::pair key(setting.pass, inputs.Variant());
        const auto found = compiled.byPassAndVariant.find(key);
        if (found != compiled.byPassAndVariant.end()) return found->second;

        const ShaderPass& pass = setting.shader.Passes()[setting.pass];
        const Program& program =
            compiled.byPassAndVariant.try_emplace(key, pass, inputs.Macros()).first->second;
        if (!program.IsValid() && !std::exchange(compiled.hasComplained, true)) {
            Log::Error("shader \"{}\", pass {}: {}", setting.shader.Name(), setting.pass,
                       program.Fault());
        }
        return program;
    }

    void SetScissor(const std::optional<Rect>& scissor) const {
        if (!scissor) return glDisable(GL_SCISSOR_TEST);
        const glm::ivec2 low(glm::round(scissor->Min()));
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(scissor->Max())) - low, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, IsFlipped() ? target->Height() - low.y - size.y : low.y, size.x, size.y);
    }

    void Count(std::size_t indices) {
        ++counts.draws;
        counts.triangles += static_cast<int>(indices / 3);
        unflushedIndices += indices;
        if (!isSoftware || unflushedIndices < kIndicesPerFlush) return;
        glFlush();
        unflushedIndices = 0;
        batches.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        if (batches.size() <= kMostBatchesWaiting) return;
        glClientWaitSync(batches.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(batches.front());
        batches.pop_front();
    }

    void Finish() {
        glFinish();
        for (GLsync batch : batches) glDeleteSync(batch);
        batches.clear();
    }

    void LeaveTarget() {
        if (!target) return;
        targets.Of(*target).Resolve(*target);
        // A software GL makes the first draw that samples a picture drawn this frame wait for
        // every draw sent before it, and the frame's heaviest work has been sent by then. Finished
        // as it is left, the picture waits only for its own draws.
        if (isSoftware && !target->GetLayout().isWindow) Finish();
        target = nullptr;
        unflushedIndices = 0;
    }

    Copies<GpuMesh> meshes;
    Copies<GpuTexture> textures;
    Copies<GpuTarget> targets;
    Copies<Programs> programs;
    Ref<const RenderTexture> target;
    DrawCounts counts;
    std::size_t unflushedIndices = 0;
    std::deque<GLsync> batches;
    bool isSoftware = IsSoftwareRenderer();
};

Device::Device() : state_(std::make_unique<State>()) {
    GpuMesh::SetMissingValues();
    glDisable(GL_DITHER);
}

Device::~Device() {
    for (GLsync batch : state_->batches) glDeleteSync(batch);
}

bool Device::IsSoftware() const {
    return state_->isSoftware;
}

void Device::SetTarget(const RenderTexture& target) {
    if (state_->target == &target) return;
    state_->LeaveTarget();
    state_->target = target;
    state_->targets.Of(target).Bind(target, state_->textures);
    glViewport(0, 0, target.Width(), target.Height());
}

void Device::Clear(const std::optional<Color>& color) {
    // Clearing obeys the write masks and the scissor.
    Apply(RenderState(), false);
    state_->SetScissor(std::nullopt);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::Submit(const Draw& draw, const Setting& setting) {
    const Submesh run = draw.mesh->GetSubmesh(draw.submesh, draw.level);
    if (run.count == 0) return;

    Mat4 flip(1);
    if (state_->IsFlipped()) flip[1][1] = -1;
    const Mat4 worldToClip = flip * setting.worldToClip;
    const ShaderInputs inputs(draw, setting, worldToClip);
    const Program& program = state_->ProgramFor(setting, inputs);
    if (!program.IsValid()) return;
    program.Use();
    inputs.Send(program, state_->textures);

    RenderState state = setting.shader.Passes()[setting.pass].state;
    state.cull = draw.material->cull.value_or(state.cull);
    state.depthWrite = draw.material->depthWrite.value_or(state.depthWrite);
    if (setting.isFlat) state = {state.blend, Cull::None, DepthTest::Always, false};
    const Mat3 axes(draw.skin.empty() ? draw.toWorld : draw.skin.front());
    Apply(state, state_->IsFlipped() != (glm::determinant(axes) < 0));
    state_->SetScissor(draw.scissor);

    GpuMesh& mesh = state_->meshes.Of(*draw.mesh);
    mesh.Bind(*draw.mesh);
    setting.choice.empty() ? mesh.DrawRun(run, draw.level) : mesh.DrawChoice(setting.choice);
    state_->Count(setting.choice.empty() ? run.count : setting.choice.size());
}

void Device::CopyFromWindow() {
    const int width = state_->target->Width();
    const int height = state_->target->Height();
    state_->SetScissor(std::nullopt);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Device::Read(const RenderTexture& source) {
    state_->LeaveTarget();
    SetTarget(source);
    state_->LeaveTarget();

    Image image(source.Width(), source.Height());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    if (source.GetLayout().isWindow) image.FlipRows();
    return image;
}

void Device::Finish() {
    state_->LeaveTarget();
    state_->Finish();
}

DrawCounts Device::EndFrame() {
    state_->LeaveTarget();
    state_->meshes.Sweep();
    state_->targets.Sweep();
    state_->textures.Sweep();
    state_->programs.Sweep();
    return std::exchange(state_->counts, {});
}

}  // namespace engine::gl
