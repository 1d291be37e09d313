/*
 * Holds the measurements of the hand and turns bend angles into joint poses. LocalJoint places a
 * joint relative to the one before it; JointsOf chains those into the hand's space for modelling
 * and solving, while BonePoses keeps them relative, mirrors them for the left and converts them to
 * metres for a model's nodes.
 */
#include "forge/gear/hand_rig.h"

#include <fmt/format.h>

#include "forge/gear/assembly.h"

namespace forge::gear {

// The order of the rows is shared with kRelaxedHand, kThumb and BoneOf, so a digit cannot be moved
// in one place alone.
const std::array<Digit, kDigitCount> kDigits = {{
    {"thumb",
     {-19, -7, 22},
     {-0.62f, -0.36f, 0.7f},
     {-0.72f, 0.66f, -0.3f},
     {41, 30, 17},
     {18, 12.5f, 11.2f, 9.6f}},
    {"index", {-29, 2, 90}, {0, 0, 1}, {-0.08f, 1, 0}, {43, 26, 17}, {11.5f, 10.2f, 9.2f, 8.3f}},
    {"middle", {-8.5f, 4, 94}, {0, 0, 1}, {0, 1, 0}, {46, 29, 18}, {11.5f, 10.3f, 9.3f, 8.4f}},
    {"ring", {11.5f, 2, 90}, {0, 0, 1}, {0.06f, 1, 0}, {43, 27, 17}, {11, 9.8f, 8.9f, 8}},
    {"little", {30, -2, 81}, {0, 0, 1}, {0.16f, 1, 0}, {34, 21, 15}, {10.3f, 9, 8.2f, 7.5f}},
}};

const HandShape kRelaxedHand = {
    {{0, 0, 14, 18}, {-12, 18, 34, 20}, {-1, 20, 38, 22}, {10, 22, 38, 22}, {23, 22, 36, 22}}};

namespace {

Pose LocalJoint(int digit, int joint, Bend bend) {
    const Digit& measures = kDigits[digit];
    if (joint == 0) {
        return {measures.root,
                LookRotation(measures.heading, measures.nail) * FromEuler({bend[1], bend[0], 0})};
    }
    // The tip is a fourth pose without a bend of its own; `bend[joint + 1]` would run past the end
    // of the four values there.
    const float angle = joint < kJointCount ? bend[joint + 1] : 0;
    return {{0, 0, measures.lengths[joint - 1]}, AxisAngle(kRight, angle)};
}

}  // namespace

std::array<Pose, kJointCount + 1> JointsOf(int digit, Bend bend) {
    std::array<Pose, kJointCount + 1> joints;
    Pose reached;
    for (int joint = 0; joint <= kJointCount; ++joint) {
        joints[joint] = reached = reached * LocalJoint(digit, joint, bend);
    }
    return joints;
}

Vec3 OnSide(Side side, Vec3 point) {
    return side == Side::Left ? point * Vec3(-1, 1, 1) : point;
}

Pose operator*(const Pose& outer, const Pose& inner) {
    return {outer * inner.position, outer.rotation * inner.rotation};
}

Vec3 operator*(const Pose& pose, Vec3 point) {
    return pose.position + pose.rotation * point;
}

// The conjugate is the inverse for unit quaternions only, so rotations must be kept normalised.
Pose Inverse(const Pose& pose) {
    const Quat back = glm::conjugate(pose.rotation);
    return {back * -pose.position, back};
}

Pose InMetres(Pose pose) {
    pose.position *= kMillimetre;
    return pose;
}

std::array<Pose, kArmBoneCount> BonePoses(Side side, const ArmPose& arm) {
    std::array<Pose, kArmBoneCount> poses;
    poses[kHandBone] = InMetres(arm.wrist);
    poses[kForearmBone].rotation = arm.forearm;
    for (int digit = 0; digit < kDigitCount; ++digit) {
        for (int joint = 0; joint < kJointCount; ++joint) {
            const Pose right = LocalJoint(digit, joint, arm.shape[digit]);
            const Vec3 axis(right.rotation.x, right.rotation.y, right.rotation.z);
            // Mirroring across x keeps a turn about x and reverses turns about y and z. The bend
            // of a finger is thus the same on both hands, while a spread of -12 degrees becomes
            // 12. The wrist and forearm are used as given, so they must already suit the side.
            const Quat turn(right.rotation.w, side == Side::Left ? axis * Vec3(1, -1, -1) : axis);
            poses[BoneOf(digit, joint)] = InMetres({OnSide(side, right.position), turn});
        }
    }
    return poses;
}

std::vector<int> AddArmBones(Model& model, int parent, Side side, const ArmPose& arm) {
    const std::string suffix = side == Side::Left ? "_L" : "_R";
    const auto poses = BonePoses(side, arm);
    const int hand = model.AddNode("hand" + suffix, parent, poses[kHandBone]);
    // Nodes are added in the order of the bone indices, so the result can be indexed with
    // kHandBone or BoneOf.
    std::vector<int> nodes = {hand, model.AddNode("forearm" + suffix, hand, poses[kForearmBone])};
    for (int digit = 0; digit < kDigitCount; ++digit) {
        for (int joint = 0; joint < kJointCount; ++joint) {
            nodes.push_back(
                model.AddNode(fmt::format("{}{}{}", kDigits[digit].name, joint + 1, suffix),
                              joint == 0 ? hand : nodes.back(), poses[BoneOf(digit, joint)]));
        }
    }
    return nodes;
}

}  // namespace forge::gear
