/*
 * Draws on-screen panels on heap use, frame rate, loaded textures and components. ProfileStats
 * reads the heap once a frame, keeps the differences between readings, and builds its text from
 * them. UtilAssetsInfo works from a snapshot instead: refresh measures and sorts the textures, and
 * drawing only reads that list until the next refresh. The component list is gathered anew in each
 * frame.
 */
#include "devtools/statistics.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include <malloc.h>

#include "engine/core/enum_names.h"
#include "engine/core/screen.h"
#include "engine/core/system.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/debug_gui.h"
#include "engine/scene/scene.h"

namespace kestrova {
namespace {

using engine::DebugGui;
using engine::FormatFixed;

constexpr double kAllocationWindowSeconds = 0.3;
constexpr float kStatsMargin = 5;
constexpr float kStatsWidth = 310;

constexpr float kListTopShare = 0.1f;
constexpr float kListHeightShare = 0.7f;
constexpr float kListWidth = 250;
constexpr Vec2 kThumbnailSize{40, 40};
constexpr int kBytesPerPixel = 4;

constexpr engine::Rect kObjectListArea{10, 10, 700, 450};

std::int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Bytes in use in the malloc arenas, plus those in blocks mapped directly, which the first
    // figure leaves out.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

std::string Megabytes(std::int64_t bytes) {
    return FormatFixed(static_cast<float>(bytes) / ProfileStats::SIZE_MB, 2) + " MB";
}

std::string PerSecond(float seconds, int decimals) {
    // A frame length of zero shows as 0 and is not divided by.
    return FormatFixed(seconds > 0 ? 1 / seconds : 0, decimals);
}

std::string Line(std::string_view label, std::size_t padding, std::string_view value) {
    return fmt::format("{}{}{}\n", label, std::string(padding, ' '), value);
}

bool IsPlainPicture(const engine::Texture& texture) {
    // Compares the exact dynamic type, so a class derived from Texture, such as a render texture,
    // does not match.
    return typeid(texture) == typeid(engine::Texture);
}

}  // namespace

void ProfileStats::Describe(Description<ProfileStats>& type) {
    type.Field("m_IsShow", &ProfileStats::m_IsShow)
        .Field("m_IsShowSubMemory", &ProfileStats::m_IsShowSubMemory)
        .Field("m_IsShowGC", &ProfileStats::m_IsShowGC)
        .Field("m_FontSizeBase", &ProfileStats::m_FontSizeBase);
}

void ProfileStats::OnFrame() {
    // Sampled before the visibility test, so that the peak and the collections are still tracked
    // while the box is hidden.
    Sample(HeapInUse());
    if (!m_IsShow) return;

    const std::string text = Text();
    // Each line of the text ends in a newline, so this is the number of lines. The basic five give
    // a height of trunc(5 * 15.175) + 5 = 80.
    const auto lines = static_cast<float>(std::ranges::count(text, '\n'));
    const Vec2 screen = engine::Screen::Get().Size();
    DebugGui::Get().Box({kStatsMargin, kStatsMargin, kStatsWidth,
                         std::trunc(lines * m_FontSizeBase) + kStatsMargin});
    DebugGui::Get().Label({2 * kStatsMargin, kStatsMargin, screen.x, screen.y}, text);
}

void ProfileStats::Sample(std::int64_t heapInUse) {
    const engine::Time& time = engine::Time::Get();
    // Compared with the last reading, so m_UsedMemSize is replaced only afterwards. In the first
    // call it is 0, and no shrinkage can show.
    if (m_UsedMemSize - heapInUse >= SIZE_MB) {
        m_CollectDeltaTime = static_cast<float>(time.RealNow() - m_LastCollectTime);
        m_LastCollectTime = time.RealNow();
        m_LastCollectDeltaTime = time.RealDelta();
    }
    m_UsedMemSize = heapInUse;
    m_MaxUsedMemSize = std::max(m_MaxUsedMemSize, heapInUse);

    // The start value of -9999 lets the first call through, and its rate is then the whole heap,
    // measured from 0.
    if (time.RealNow() - m_LastAllocSet <= kAllocationWindowSeconds) return;
    // Growth over a window of just above 0.3 seconds, not per second. If the heap shrank, the
    // former rate stays, but the new window still starts from the smaller size.
    if (heapInUse >= m_LastAllocMemSize) m_AllocRate = heapInUse - m_LastAllocMemSize;
    m_LastAllocMemSize = heapInUse;
    m_LastAllocSet = time.RealNow();
}

std::string ProfileStats::Text() const {
    const engine::SystemInfo& system = engine::System::Get().Info();
    std::string text = PerSecond(engine::Time::Get().RealDelta(), 3) + " FPS\n";
    text += Line("Used Mem", 22, Megabytes(m_UsedMemSize));
    text += Line("Max Used Mem", 14, Megabytes(m_MaxUsedMemSize));
    text += Line("Heap", 22, Megabytes(HeapInUse()));
    text += Line("System Memory", 9, fmt::format("{} MB", system.systemMemoryMb));
    if (m_IsShowSubMemory) {
        text += Line("Graphic Memory", 12, fmt::format("{} MB", system.graphicsMemoryMb));
    }
    if (m_IsShowGC) {
        text += Line("Allocation rate", 15, Megabytes(m_AllocRate));
        text += Line("Collection frequency", 6, FormatFixed(m_CollectDeltaTime, 2) + " s");
        text += Line("Last collect delta", 12,
                     fmt::format("{} s ({} fps)", FormatFixed(m_LastCollectDeltaTime, 3),
                                 PerSecond(m_LastCollectDeltaTime, 1)));
    }
    return text;
}

std::int64_t UtilAssetsInfo::getTextureMemory(const engine::Texture& texture) {
    if (!IsPlainPicture(texture)) return 0;
    std::int64_t bytes = 0;
    for (int level = 0; level < texture.MipCount(); ++level) {
        // Four bytes a pixel whatever the format, and each level halves both sides: 256 x 128 with
        // two levels is 131072 + 32768 = 163840 bytes. The 64-bit factor comes first so that the
        // product is not worked out in int.
        bytes +=
            std::int64_t{kBytesPerPixel} * (texture.Width() >> level) * (texture.Height() >> level);
    }
    return bytes;
}

std::string UtilAssetsInfo::getMemoryShow(float kilobytes) {
    if (kilobytes < ProfileStats::SIZE_KB) return FormatFixed(kilobytes, 2) + "KB";
    // 1536 kilobytes read as "1.50M".
    return FormatFixed(kilobytes / ProfileStats::SIZE_KB, 2) + "M";
}

void UtilAssetsInfo::OnFrame() {
    if (!std::exchange(hasInit, true)) refresh();

    DebugGui& gui = DebugGui::Get();
    const float screenHeight = engine::Screen::Get().Size().y;
    gui.Space(screenHeight * kListTopShare);
    if (gui.Button("Textures Memory")) isShow = !isShow;
    if (!isShow) return;

    gui.Label(fmt::format("texures asset count:{} || {}", textures.size(), totoalMemoryStr));
    if (gui.Button("refresh")) refresh();
    gui.ScrollArea("Textures", {kListWidth, screenHeight * kListHeightShare},
                   [this] { DrawList(); });
}

void UtilAssetsInfo::refresh() {
    // Unused textures are unloaded first, so that they are not counted.
    engine::Resources::Get().UnloadUnused();
    textures.clear();
    float totalTextureMemory = 0;
    for (const engine::Texture* texture : engine::Texture::All()) {
        const float kilobytes =
            static_cast<float>(getTextureMemory(*texture)) / ProfileStats::SIZE_KB;
        std::string info = fmt::format("{} ({}*{})\n{}", texture->Name(), texture->Width(),
                                       texture->Height(), getMemoryShow(kilobytes));
        if (IsPlainPicture(*texture)) {
            info += fmt::format("({})", engine::EnumName(texture->Format()));
        }
        totalTextureMemory += kilobytes;
        textures.push_back({texture, kilobytes, std::move(info)});
    }
    totoalMemoryStr = getMemoryShow(totalTextureMemory);
    // Stable, so textures of equal size keep the order in which they were found. Those counted as
    // zero go to the end.
    std::ranges::stable_sort(textures, std::greater(), &Entry::kilobytes);
}

void UtilAssetsInfo::DrawList() const {
    for (const Entry& entry : textures) {
        // The texture may be gone since the last refresh; its text was made then and can still be
        // shown.
        if (entry.texture) DebugGui::Get().Picture(*entry.texture, kThumbnailSize);
        DebugGui::Get().Label(entry.info);
    }
}

void ShowObject::OnStart() {
    engine::Resources::Get().UnloadUnused();
}

void ShowObject::OnFrame() {
    const auto components = engine::Scene::Get().FindComponents<Component>(engine::Search::All);
    std::string text = std::to_string(components.size());
    // One line per component, so an object with three components is named three times.
    for (const Component* component : components) text += '\n' + component->Object().name;
    DebugGui::Get().Label(kObjectListArea, text + '\n');
}

}  // namespace kestrova
