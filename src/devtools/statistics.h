#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Shows the frame rate and the use of the heap.
///
/// Memory is freed as it is let go of, so a "collection" here is a frame in which the heap shrinks
/// by a megabyte or more, as when a scene goes.
class ProfileStats final : public Component {
public:
    static constexpr std::int64_t SIZE_KB = 1024;
    static constexpr std::int64_t SIZE_MB = SIZE_KB * SIZE_KB;

    static void Describe(Description<ProfileStats>& type);

    void OnFrame() override;

    /// Takes one reading of the heap, in bytes.
    void Sample(std::int64_t heapInUse);
    std::string Text() const;

    /// The box; its line for graphics memory; its three lines on collections.
    bool m_IsShow = true;
    bool m_IsShowSubMemory = false;
    bool m_IsShowGC = false;

    /// The height of a line, by which the box is sized.
    float m_FontSizeBase = 15.175f;

private:
    std::int64_t m_UsedMemSize = 0;
    std::int64_t m_MaxUsedMemSize = 0;

    /// When the last collection came, how long after the one before, and its frame's length.
    double m_LastCollectTime = 0;
    float m_CollectDeltaTime = 0;
    float m_LastCollectDeltaTime = 0;

    /// The heap's growth in the last window; the heap and the time at the start of this one.
    std::int64_t m_AllocRate = 0;
    std::int64_t m_LastAllocMemSize = 0;
    double m_LastAllocSet = -9999;
};

/// Lists every loaded texture with the memory that it takes, the largest first.
class UtilAssetsInfo final : public Component {
public:
    /// In bytes, with its mip levels. A render texture counts for nothing.
    static std::int64_t getTextureMemory(const engine::Texture& texture);
    static std::string getMemoryShow(float kilobytes);

    void OnFrame() override;
    void refresh();

private:
    struct Entry {
        Ref<const engine::Texture> texture;
        float kilobytes = 0;
        std::string info;
    };

    void DrawList() const;

    std::vector<Entry> textures;
    std::string totoalMemoryStr;
    bool hasInit = false;
    bool isShow = false;
};

/// Shows how many components there are, and the object of each.
class ShowObject final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kestrova
