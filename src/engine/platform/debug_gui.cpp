/*
 * Draws a developer GUI with Dear ImGui on top of the engine's own input and rendering. Every
 * drawing call goes through `Open`, which makes the backend on first use and begins a frame if
 * none is open. `EndFrame` closes that frame and turns its calls into draw lists, and the overlay
 * callback later copies these into one mesh and adds a draw for each command. A frame in which
 * nothing was asked for leaves no picture, so nothing is submitted. The ImGui context is global
 * state that all of this shares.
 */
#include "engine/platform/debug_gui.h"

#include <algorithm>
#include <deque>

#include <imgui.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr ImU32 kBoxColor = IM_COL32(0, 0, 0, 160);
constexpr float kBoxRounding = 4;

ImVec2 ToGui(const Vec2& point) {
    return {point.x, point.y};
}

Image FontPicture(ImFontAtlas& fonts) {
    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    // The atlas keeps ownership of these bytes, so they are copied into the picture and not freed
    // here.
    fonts.GetTexDataAsRGBA32(&bytes, &width, &height);
    Image picture(width, height);
    std::ranges::copy_n(reinterpret_cast<const Pixel*>(bytes), width * height,
                        picture.Pixels().begin());
    return picture;
}

}  // namespace

/// Feeds the library our input, and turns its lists into our draws.
class DebugGui::Backend {
public:
    Backend()
        : context_(ImGui::CreateContext(), ImGui::DestroyContext),
          font_("DebugGuiFont", FontPicture(*ImGui::GetIO().Fonts), {.mips = false}),
          material_(Material::Make("Hidden/DebugGui")) {
        // Without a file name, ImGui neither loads nor saves window settings on disk.
        ImGui::GetIO().IniFilename = nullptr;
        // ImGui hands this pointer back in the commands that draw text, so `fontId_` must stay at
        // its address as long as the backend lives.
        ImGui::GetIO().Fonts->SetTexID(&fontId_);
        for (const int part : {ImGuiCol_ChildBg, ImGuiCol_Button}) {
            ImGui::GetStyle().Colors[part] = ImColor(kBoxColor);
        }
        // The callback holds `this`, which is why the destructor takes it away again.
        Graphics::Get().overlay = [this](DrawList& list) { Submit(list); };
    }

    ~Backend() { Graphics::Get().overlay = nullptr; }

    void BeginFrame() {
        // Only the first call in a frame gets past this; the rest find the frame open and add to
        // it.
        if (std::exchange(isOpen_, true)) return;
        // Not cleared any sooner, because the last frame's draw commands point into this list
        // until they have been submitted.
        pictures_.clear();
        FeedInput();
        ImGui::NewFrame();
        // One bare window covers the whole screen, so its coordinates are screen pixels and things
        // that place themselves flow from its top left.
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("Screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    }

    void EndFrame() {
        // Stays set until the next `EndFrame`, and tells `Submit` whether the draw data belongs to
        // the frame just ended.
        hasPicture_ = std::exchange(isOpen_, false);
        if (!hasPicture_) return;
        ImGui::End();
        ImGui::Render();
    }

    /// Good until the next frame begins, even if the texture goes first.
    ImTextureID IdOf(const Texture& texture) { return &pictures_.emplace_back(texture); }

private:
    using TextureId = Ref<const Texture>;

    /// The pointer is the first finger, or else the mouse.
    static void FeedInput() {
        const Input& input = Input::Get();
        const Touch* finger = input.Touches().empty() ? nullptr : &input.Touches().front();
        const Vec2 pointer = finger ? finger->position : input.MousePosition();

        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToGui(Screen::Get().Size());
        io.DeltaTime = Time::Get().RealDelta();
        // Input counts y from the bottom and ImGui from the top: at a height of 720, a pointer at
        // y 700 becomes 20.
        io.MousePos = {pointer.x, io.DisplaySize.y - pointer.y};
        // In the frame in which a finger lifts, this is already false while the position is still
        // the finger's. ImGui therefore sees the release over the button that was pressed, which
        // is what makes it a click.
        io.MouseDown[0] = finger && !finger->IsOver();
        io.MouseWheel = input.Wheel();
    }

    void Submit(DrawList& list) {
        if (!hasPicture_) return;
        MeshData& mesh = mesh_.Edit();
        mesh.Clear();
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* layer : std::span(data.CmdLists, data.CmdListsCount)) {
            // Taken before this layer's indices are added, because `IdxOffset` counts from the
            // start of the layer's own index buffer.
            const std::size_t firstIndex = mesh.indices.size();
            AddGeometry(*layer, mesh);
            for (const ImDrawCmd& command : layer->CmdBuffer) {
                mesh.submeshes.push_back({firstIndex + command.IdxOffset, command.ElemCount});
                const ImVec4& clip = command.ClipRect;
                const float height = data.DisplaySize.y;
                // The scissor counts y from the bottom, so the clip's edges are flipped and swap
                // roles: at a height of 720, a clip from y 100 to 300 becomes 420 to 620.
                list.Add({.mesh = &mesh_,
                          .submesh = mesh_.SubmeshCount() - 1,
                          .material = material_.get(),
                          .scissor = Rect::FromCorners({clip.x, height - clip.w},
                                                       {clip.z, height - clip.y}),
                          .texture = *static_cast<TextureId*>(command.TextureId)});
            }
        }
    }

    static void AddGeometry(const ImDrawList& layer, MeshData& mesh) {
        const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
        // Each layer numbers its vertices from 0. If 100 are in the mesh already, index 5 must
        // become 105.
        for (const ImDrawIdx index : layer.IdxBuffer) mesh.indices.push_back(firstVertex + index);
        for (const ImDrawVert& vertex : layer.VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            mesh.positions.emplace_back(vertex.pos.x, vertex.pos.y, 0);
            mesh.uvs.emplace_back(vertex.uv.x, vertex.uv.y);
            mesh.colors.push_back({color.x, color.y, color.z, color.w});
        }
    }

    // Declared first, so that it exists before the font is built from its atlas and is destroyed
    // after everything else here.
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context_;
    Texture font_;
    TextureId fontId_{font_};
    // A deque, since adding at its end leaves earlier elements where they are, and ImGui holds
    // pointers to them.
    std::deque<TextureId> pictures_;
    std::shared_ptr<Material> material_;
    Mesh mesh_;
    bool isOpen_ = false;
    bool hasPicture_ = false;
};

// Both are defined here, where `Backend` is complete, as the `unique_ptr` requires.
DebugGui::DebugGui() = default;
DebugGui::~DebugGui() = default;

DebugGui::Backend& DebugGui::Open() {
    if (!backend_) backend_ = std::make_unique<Backend>();
    backend_->BeginFrame();
    return *backend_;
}

void DebugGui::EndFrame() {
    if (!backend_) return;
    backend_->EndFrame();
    // In a frame without labels or buttons this empties the shown texts too.
    shownTexts_ = std::exchange(texts_, {});
}

void DebugGui::Box(const Rect& area) {
    Open();
    ImGui::GetWindowDrawList()->AddRectFilled(ToGui(area.Min()), ToGui(area.Max()), kBoxColor,
                                              kBoxRounding);
}

void DebugGui::Line(const Vec2& from, const Vec2& to, const Color& color) {
    Open();
    ImGui::GetWindowDrawList()->AddLine(ToGui(from), ToGui(to),
                                        ImColor(color.r, color.g, color.b, color.a));
}

void DebugGui::Label(const Rect& area, const std::string& text) {
    Open();
    // The `true` intersects the area with the clip already in force, so a label within a scroll
    // area can't spill out of it.
    ImGui::PushClipRect(ToGui(area.Min()), ToGui(area.Max()), true);
    ImGui::GetWindowDrawList()->AddText(ToGui(area.Min()), IM_COL32_WHITE, text.c_str());
    ImGui::PopClipRect();
    texts_.push_back(text);
}

bool DebugGui::Button(const Rect& area, const std::string& text) {
    Open();
    const ImVec2 flow = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ToGui(area.Min()));
    const bool clicked = ImGui::Button(text.c_str(), ToGui(area.Size()));
    // Puts the cursor back, so that a button with a fixed place doesn't shift the things that
    // place themselves.
    ImGui::SetCursorScreenPos(flow);
    texts_.push_back(text);
    return clicked;
}

void DebugGui::Space(float pixels) {
    Open();
    ImGui::Dummy({0, pixels});
}

void DebugGui::Label(const std::string& text) {
    Open();
    ImGui::TextUnformatted(text.c_str());
    texts_.push_back(text);
}

bool DebugGui::Button(const std::string& text) {
    Open();
    texts_.push_back(text);
    return ImGui::Button(text.c_str());
}

void DebugGui::Picture(const Texture& texture, const Vec2& size) {
    // `Open` runs while the arguments are evaluated, so the frame has begun before `Image` is
    // called.
    ImGui::Image(Open().IdOf(texture), ToGui(size));
    ImGui::SameLine();
}

Vec2 DebugGui::ScrollArea(const std::string& name, const Vec2& size,
                          const std::function<void()>& contents) {
    Open();
    ImGui::BeginChild(
        name.c_str(), ToGui(size), true,
        ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysHorizontalScrollbar);
    contents();
    // Must be read before `EndChild`, while the child is still the current window.
    const Vec2 scroll(ImGui::GetScrollX(), ImGui::GetScrollY());
    ImGui::EndChild();
    return scroll;
}

}  // namespace engine
