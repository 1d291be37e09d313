/*
 * Finds where a wrist should be and how far each digit should bend for a hand to hold an object.
 * The wrist is settled first, by moving the palm in until it touches; the digits are then solved
 * one at a time against that fixed wrist, because Place depends on it. A digit's pose is the one
 * with the lowest Discomfort in a search from coarse to fine. All measuring is done on the right
 * hand's skeleton and mirrored in Place, so the resulting angles serve either side.
 */
#include "forge/gear/grasp.h"

namespace forge::gear {
namespace {

/// Gloves give a little, so a firm grip sinks in this far.
constexpr float kGive = 1.2f;
/// A digit further than this from the surface does not feel for it.
constexpr float kFeel = 22;

/// Spread, first joint, second joint. The last joint follows the second, as a real one does.
struct Range {
    Vec3 least, most, easiest;
};
constexpr Range kThumbRange = {{-40, -35, -8}, {60, 68, 60}, {5, 10, 18}};
constexpr Range kFingerRange = {{-16, -12, 4}, {16, 88, 100}, {0, 55, 65}};

Bend ToBend(Vec3 angles) {
    return {angles, angles.z * 0.65f};
}

class Solver {
public:
    Solver(const Approach& approach, const TriangleTree& object)
        : approach_(approach), object_(object) {}

    Grasp Solve() {
        constexpr int kFarthestStart = 70;
        wrist_.rotation = LookRotation(approach_.fingers, -approach_.palm);
        const Vec3 seated =
            approach_.target - wrist_.rotation * OnSide(approach_.side, approach_.seat);
        for (int away = kFarthestStart; away >= 0; --away) {
            // Backs the hand off along its own up axis and brings it in 1 mm at a time. If nothing
            // touches, the last step, at 0, leaves the seat exactly on the target.
            wrist_.position = seated + wrist_.rotation * kUp * static_cast<float>(away);
            if (IsPalmTouching()) break;
        }
        Grasp grasp{wrist_};
        for (int digit = 0; digit < kDigitCount; ++digit)
            grasp.shape[digit] = ToBend(BestAngles(digit));
        return grasp;
    }

private:
    Vec3 Place(Vec3 inHand) const { return wrist_ * OnSide(approach_.side, inHand); }

    /// The room between a ball of the hand and the object; negative when they overlap.
    float Gap(Vec3 inHand, float radius) const {
        // With a radius of 12 and no padding, reach is 10.8, so a ball may sink in 1.2 mm before
        // its gap turns negative.
        const float reach = radius + approach_.padding - kGive;
        return object_.Distance(Place(inHand), reach + kFeel) - reach;
    }

    bool IsPalmTouching() const {
        for (int digit = kThumb + 1; digit < kDigitCount; ++digit) {
            for (const float share : {0.45f, 0.7f, 1.0f}) {
                if (Gap(kDigits[digit].root * share, 12) < 0) return true;
            }
        }
        return false;
    }

    // Weighs strain, the miss from a wanted tip, and contact. Overlap costs the square and a gap
    // is linear: 2 mm too deep adds 12, while 2 mm short on the last phalanx adds 2.4. Without a
    // wanted tip, outer phalanges are drawn in harder, which curls the digit around the object.
    float Discomfort(int digit, Vec3 angles, const Range& range) const {
        const auto joints = JointsOf(digit, ToBend(angles));
        const auto& radii = kDigits[digit].radii;
        const std::optional<Vec3>& tip = approach_.tips[digit];
        // A factor of 5 on spread counts 25 times once squared, which stops a free finger from
        // straying sideways in search of contact.
        const Vec3 strain = (angles - range.easiest) * Vec3(digit == kThumb || tip ? 1 : 5, 1, 1);
        float cost = 0.004f * glm::dot(strain, strain);
        if (tip) cost += 6 * glm::distance(Place(joints.back().position), *tip);
        for (int joint = 0; joint < kJointCount; ++joint) {
            for (const float share : {0.33f, 0.67f, 1.0f}) {
                const float gap =
                    Gap(glm::mix(joints[joint].position, joints[joint + 1].position, share),
                        std::min(glm::mix(radii[joint], radii[joint + 1], share), 12.0f));
                cost += gap < 0 ? 3 * gap * gap
                                : gap * (tip ? 0.45f : 0.4f * static_cast<float>(joint + 1));
            }
        }
        return cost;
    }

    /// Tries a lattice over the whole range, then ever finer ones around the best so far.
    Vec3 BestAngles(int digit) const {
        const Range& range = digit == kThumb ? kThumbRange : kFingerRange;
        Vec3 best = (range.least + range.most) / 2.0f;
        float lowest = Discomfort(digit, best, range);
        Vec3 step = (range.most - range.least) / 8.0f;
        // The first pass takes 9 steps per axis, 729 poses, and spans the range exactly. The next
        // three try 27 each at half the previous step: for a finger's first joint 12.5 degrees,
        // then 6.25, 3.125 and about 1.56.
        for (const int reach : {4, 1, 1, 1}) {
            const Vec3 centre = best;
            const int side = 2 * reach + 1;
            for (int cell = 0; cell < side * side * side; ++cell) {
                const Vec3 offset(
                    glm::ivec3(cell % side, cell / side % side, cell / (side * side)) - reach);
                const Vec3 angles = glm::clamp(centre + offset * step, range.least, range.most);
                const float cost = Discomfort(digit, angles, range);
                if (cost >= lowest) continue;
                lowest = cost;
                best = angles;
            }
            step /= 2;
        }
        return best;
    }

    const Approach& approach_;
    const TriangleTree& object_;
    Pose wrist_;
};

}  // namespace

Grasp SolveGrasp(const Approach& approach, const TriangleTree& object) {
    return Solver(approach, object).Solve();
}

}  // namespace forge::gear
