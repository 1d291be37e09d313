#include "forge/gear/marks.h"

#include "engine/core/description.h"

namespace forge::gear {

Mark::Mark(const engine::DataNode& node, const Finish& finish) : finish_(finish) {
    node.AllowOnly({"side", "left", "top", "end", "finish", "repeat", "line", "relief"});
    const std::pair<const char*, glm::ivec3> views[] = {
        {"side", {2, 1, 0}}, {"left", {2, 1, 0}}, {"top", {2, 0, 1}}, {"end", {0, 1, 2}}};
    for (const auto& [key, axes] : views) {
        if (!node.Find(key)) continue;
        outline_ = ReadOutline(node[key], 0.1f);
        axes_ = axes;
    }
    if (outline_.empty()) node.Fail("a mark needs a side, left, top or end");
    leftOnly_ = node.Find("left") != nullptr;
    least_ = most_ = outline_.front();
    for (const Vec2& corner : outline_) {
        least_ = glm::min(least_, corner);
        most_ = glm::max(most_, corner);
    }
    const Vec3 repeat = node.Get("repeat", Vec3(1));
    count_ = repeat[0];
    step_ = {repeat[1], repeat[2]};
    line_ = node.Get("line", line_);
    relief_ = node.Get("relief", relief_);
}

float Mark::DistanceAt(Vec2 point) const {
    const float distance = SignedDistance(outline_, point);
    return line_ > 0 ? std::abs(distance) - line_ / 2 : distance;
}

Vec4 Mark::Over(Vec4 below, const Spot& spot) const {
    constexpr float kLeastFacing = 0.25f;
    const float facing = spot.normal[axes_.z];
    if ((leftOnly_ ? -facing : std::abs(facing)) < kLeastFacing) return below;

    // Of a row of marks, only the nearest can matter.
    Vec2 point(spot.position[axes_.x], spot.position[axes_.y]);
    const float along = glm::dot(point - (least_ + most_) / 2.0f, step_) / glm::dot(step_, step_);
    point -= step_ * std::max(0.0f, std::min(std::round(along), count_ - 1));
    const float rim = std::max(std::abs(relief_), spot.size);
    if (glm::distance(point, glm::clamp(point, least_, most_)) > line_ + rim) return below;

    const float distance = DistanceAt(point);
    const Vec4 color = glm::mix(below, finish_.At(spot), Clamp01(0.5f - distance / spot.size));
    if (relief_ == 0) return color;

    // The rim is lit from above and behind, which is where the eye expects light.
    const Vec2 towardsLight(-0.5f, 0.87f);
    const float slope = (DistanceAt(point + towardsLight * 0.1f) - distance) / 0.1f;
    const float onRim = Clamp01(1 - std::abs(distance) / rim);
    const float lit = (relief_ > 0 ? slope : -slope) - 0.25f;
    const Vec4 shaded = lit > 0 ? Vec4(glm::sqrt(Vec3(below)), below.a) : color * 0.25f;
    return glm::mix(color, shaded, onRim * std::min(std::abs(lit), 0.85f));
}

}  // namespace forge::gear
