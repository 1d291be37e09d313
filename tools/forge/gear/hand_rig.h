#pragma once

#include <array>
#include <vector>

#include "forge/core/model.h"

/// The skeleton of a hand, in millimetres. A hand's space has its origin in the wrist, z along the
/// fingers and y out of the back. Everything here describes the right hand, whose thumb is towards
/// -x; the left is its mirror image.
namespace forge::gear {

enum class Side { Left, Right };
inline constexpr Side kSides[] = {Side::Left, Side::Right};

inline constexpr int kDigitCount = 5;
inline constexpr int kJointCount = 3;
inline constexpr int kThumb = 0;

struct Digit {
    const char* name;
    Vec3 root;
    Vec3 heading;
    Vec3 nail;  ///< The side that it bends away from.
    std::array<float, kJointCount> lengths;
    std::array<float, kJointCount + 1> radii;
};
extern const std::array<Digit, kDigitCount> kDigits;

/// A digit's spread, then the bend of its three joints, in degrees.
using Bend = Vec4;
using HandShape = std::array<Bend, kDigitCount>;

/// Slightly open. The glove is modelled in this shape.
extern const HandShape kRelaxedHand;

/// A digit's three joints and its tip, in the hand's space.
std::array<Pose, kJointCount + 1> JointsOf(int digit, Bend bend);

/// Mirrors a point of the right hand for the left.
Vec3 OnSide(Side side, Vec3 point);

/// `inner`, which is relative to `outer`, in the space that `outer` is in. Scale is ignored.
Pose operator*(const Pose& outer, const Pose& inner);
Vec3 operator*(const Pose& pose, Vec3 point);
Pose Inverse(const Pose& pose);
Pose InMetres(Pose pose);

struct ArmPose {
    Pose wrist = {};
    Quat forearm{1, 0, 0, 0};  ///< Relative to the wrist.
    HandShape shape = kRelaxedHand;
};

/// An arm's bones are its hand, its forearm, and then the joints of each digit.
inline constexpr int kHandBone = 0;
inline constexpr int kForearmBone = 1;
inline constexpr int kArmBoneCount = 2 + kDigitCount * kJointCount;
constexpr int BoneOf(int digit, int joint) {
    return 2 + digit * kJointCount + joint;
}

/// Each bone relative to its parent, in metres.
std::array<Pose, kArmBoneCount> BonePoses(Side side, const ArmPose& arm);

/// Adds an arm's bones to a model, and returns their nodes. The names are the same in every model,
/// which is how the gloves find the bones of whatever they hold.
std::vector<int> AddArmBones(Model& model, int parent, Side side, const ArmPose& arm);

}  // namespace forge::gear
