/*
 * Paints flat marks such as outlines, bands, rows and lettering onto a surface. The constructor
 * reduces the different ways of placing a mark to one outline in two axes plus a facing axis, so
 * the rest need not know which was used. Over then decides for one spot whether the mark reaches
 * it, folds a row back onto its first mark, and blends either lettering or the outline over the
 * colour below.
 */
#include "forge/gear/marks.h"

#include "engine/core/description.h"
#include "forge/core/sheet.h"

namespace forge::gear {
namespace {

/// The text in a picture's alpha, with next to no margin.
Image Lettering(const std::string& text) {
    constexpr int kHeight = 28;
    Image page(kHeight * static_cast<int>(text.size() + 1), kHeight * 2);
    DrawText(page, text, Vec2(4), kHeight);
    // Starts as a single point in the text's area, so that a text without ink still gives a small
    // picture to crop.
    Bounds ink = Bounds::Around(Vec3(kHeight / 2, kHeight * 0.7f, 0), Vec3(0));
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            if (page.At(x, y).a > 0) ink.Add(Vec3(x, y, 0));
        }
    }
    const glm::ivec3 corner = ink.min - 1.0f;
    // Leaves one pixel around the ink: columns 10 to 20 measure 10, and the crop takes 13 columns
    // from 9 to 21.
    const glm::ivec3 size = ink.Size() + 3.0f;
    return page.Cropped(corner.x, corner.y, size.x, size.y);
}

}  // namespace

Mark::Mark(const engine::DataNode& node, const Finish& finish) : finish_(finish) {
    node.AllowOnly({"side", "left", "top", "above", "end", "band", "finish", "repeat", "line",
                    "relief", "text"});
    // For each view, the two axes that the outline is drawn in, then the axis it faces along.
    const std::pair<const char*, glm::ivec3> views[] = {{"side", {2, 1, 0}},
                                                        {"left", {2, 1, 0}},
                                                        {"top", {2, 0, 1}},
                                                        {"above", {2, 0, 1}},
                                                        {"end", {0, 1, 2}}};
    for (const auto& [key, axes] : views) {
        if (!node.Find(key)) continue;
        outline_ = ReadOutline(node[key], 0.1f);
        axes_ = axes;
    }
    if (const engine::DataNode* band = node.Find("band")) {
        constexpr float kReach = 1e4f;
        const auto span = band->As<Vec2>();
        outline_ = {{span.x, -kReach}, {span.y, -kReach}, {span.y, kReach}, {span.x, kReach}};
        axes_ = {2, 1, 0};
        // Lets spots facing any way pass, so that a band runs right around the object.
        leastFacing_ = 0;
    }
    if (outline_.empty()) node.Fail("a mark needs a side, left, top, above, end or band");
    onlySide_ = node.Find("left") ? -1.0f : node.Find("above") ? 1.0f : 0.0f;
    least_ = most_ = outline_.front();
    for (const Vec2& corner : outline_) {
        least_ = glm::min(least_, corner);
        most_ = glm::max(most_, corner);
    }
    const Vec3 repeat = node.Get("repeat", Vec3(1));
    // The number of marks, then the step between them. The default step of (1, 1) matters for a
    // single mark too, since Over divides by the step's squared length.
    count_ = repeat[0];
    step_ = {repeat[1], repeat[2]};
    line_ = node.Get("line", line_);
    relief_ = node.Get("relief", relief_);
    if (const engine::DataNode* text = node.Find("text")) lettering_ = Lettering(text->Text());
}

float Mark::DistanceAt(Vec2 point) const {
    const float distance = SignedDistance(outline_, point);
    // With a line width the mark becomes a stroke centred on the outline: for a width of 2, a spot
    // on the outline is at -1.
    return line_ > 0 ? std::abs(distance) - line_ / 2 : distance;
}

float Mark::InkAt(Vec2 point, const Spot& spot) const {
    // From the left and from ahead, the first axis runs against the way one reads.
    const bool isReversed = (spot.normal[axes_.z] < 0) == (axes_.z == 0);
    float ink = 0;
    for (const Vec2& tap : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 share = (point + tap * (spot.size / 4) - least_) / (most_ - least_);
        ink += lettering_->Sample({isReversed ? 1 - share.x : share.x, 1 - share.y}).a / 4;
    }
    return ink;
}

Vec4 Mark::Over(Vec4 below, const Spot& spot) const {
    const float facing = spot.normal[axes_.z];
    if ((onlySide_ == 0 ? std::abs(facing) : facing * onlySide_) < leastFacing_) return below;

    // Of a row of marks, only the nearest can matter.
    Vec2 point(spot.position[axes_.x], spot.position[axes_.y]);
    // Counts in steps from the first mark's centre. With 3 marks 10 apart, a spot 17 along gives
    // 1.7, rounds to 2 and is moved back by 20, to -3.
    const float along = glm::dot(point - (least_ + most_) / 2.0f, step_) / glm::dot(step_, step_);
    point -= step_ * std::max(0.0f, std::min(std::round(along), count_ - 1));
    const float rim = std::max(std::abs(relief_), spot.size);
    if (glm::distance(point, glm::clamp(point, least_, most_)) > line_ + rim) return below;

    if (lettering_) return glm::mix(below, finish_.At(spot), InkAt(point, spot));

    const float distance = DistanceAt(point);
    // Fades over the width of one spot; a spot centred on the edge takes half of each colour.
    const Vec4 color = glm::mix(below, finish_.At(spot), Clamp01(0.5f - distance / spot.size));
    if (relief_ == 0) return color;

    // The rim is lit from above and behind, which is where the eye expects light.
    const Vec2 towardsLight(-0.5f, 0.87f);
    const float slope = (DistanceAt(point + towardsLight * 0.1f) - distance) / 0.1f;
    const float onRim = Clamp01(1 - std::abs(distance) / rim);
    // The slope is about 1 on the edge towards the light and -1 on the far one. A raised mark thus
    // gets 0.75 and is brightened, or -1.25 and is darkened; a negative relief swaps the two. The
    // offset leaves edges that run along the light slightly dark.
    const float lit = (relief_ > 0 ? slope : -slope) - 0.25f;
    const Vec4 shaded = lit > 0 ? Vec4(glm::sqrt(Vec3(below)), below.a) : color * 0.25f;
    return glm::mix(color, shaded, onRim * std::min(std::abs(lit), 0.85f));
}

}  // namespace forge::gear
