/*
 * Turns a stance into a posture. Solve starts from a copy of the resting pose, bends the body,
 * places the legs under it, sinks a fallen trunk to the ground and lastly lifts head and tail out
 * of it. The order counts, since legs are solved against the chest and hips as already turned.
 * Joints, resting pose and probe vertices are fixed by the constructor, and Solve changes none of
 * them.
 */
#include "forge/animals/rig.h"

#include <algorithm>

namespace forge::animals {
namespace {

/// Flesh gives, so a body lies this many statures into the ground.
constexpr float kSettling = 0.025f;
/// How many statures a shoulder blade or a hip may slide to help a leg reach.
constexpr float kMostSlide = 0.13f;
/// Degrees by which the hock straightens when a hind leg trails.
constexpr float kHockOpening = 24;

Quat Pitch(float degrees) {
    return AxisAngle(kRight, degrees);
}

/// The three long bones of a leg at rest, which bend together by one angle.
struct Linkage {
    /// A foreleg gives at the elbow alone. A hind leg folds like a Z.
    Vec2 Angles(float bend) const {
        // With a bend of 60 and no fold, a hind leg turns by 60 and then by -63 degrees, so its
        // last bone ends only 3 degrees from its resting direction.
        return isFore ? Vec2(-bend, fold) : Vec2(bend + fold * 0.3f, -bend * 1.05f - fold);
    }

    Vec3 Reach(float bend) const {
        const Vec2 angles = Angles(bend);
        // The last bone inherits the turn of the one above it, hence the sum of both angles.
        return spans[0] + Pitch(angles.x) * spans[1] + Pitch(angles.x + angles.y) * spans[2];
    }

    /// Unfolds until the leg is `length` long, or as long as it gets.
    float BendFor(float length) const {
        // Starts tightly folded and opens by one degree at a time. If the leg is already longer
        // than `length` at the start, the starting bend is returned and PlaceLeg has to make up
        // the difference.
        constexpr float kStep = 1;
        float bend = isFore ? 115 : 75;
        float reach = glm::length(Reach(bend));
        while (reach < length && bend > kMostStretch) {
            const float next = glm::length(Reach(bend - kStep));
            // Interpolates within the last step: with a reach of 0.50 at 40 degrees and 0.52 at
            // 39, a length of 0.51 gives 39.5.
            if (next >= length) return bend - kStep * InverseLerp(reach, next, length);
            // Once the reach shrinks again, the leg is past its longest. Above 60 degrees that is
            // no reason to stop, as the leg is still far from straight.
            if (next < reach && bend < 60) break;
            reach = next;
            bend -= kStep;
        }
        return bend;
    }

    static constexpr float kMostStretch = -32;

    std::array<Vec3, 3> spans;
    bool isFore;
    float fold;
};

// Degrees from straight down, growing towards the back, so that the difference of two swings can
// be handed to Pitch.
float SwingOf(Vec3 direction) {
    return glm::degrees(std::atan2(-direction.z, -direction.y));
}

}  // namespace

Vec3 Deformed(const Vertex& vertex, const PerBone<Mat4>& deformation) {
    Vec3 position(0);
    for (int slot = 0; slot < 4; ++slot) {
        position +=
            TransformPoint(deformation[vertex.bones[slot]], vertex.position) * vertex.weights[slot];
    }
    return position;
}

Rig::Rig(const Species& source, const Mesh& shape, float ground)
    : species(source), joints_(RestingJoints(source)), ground_(ground) {
    rest_[Bone::Spine].position = joints_[Bone::Spine];
    // The spine is bone 0 and the root, so it alone keeps its joint as an absolute position.
    for (int bone = 1; bone < kBoneCount; ++bone) {
        rest_[bone].position = joints_[bone] - joints_[ParentOf(static_cast<Bone>(bone))];
    }
    for (std::size_t index = 0; index < shape.vertices.size(); index += 2) {
        // Hair bends out of the way.
        const Vertex& vertex = shape.vertices[index];
        if (vertex.color.a == 0) continue;
        const PartShares parts = PartShares::Of(vertex);
        if (parts[Part::Body] > 0.9f) trunk_.push_back(vertex);
        if (parts[Part::Head] > 0.5f) head_.push_back(vertex);
        // Raise turns the tail about its base, so vertices whose first bone is the base are not
        // used as probes.
        if (parts[Part::Tail] > 0.5f && vertex.bones[0] != IndexOf(Bone::TailBase))
            tail_.push_back(vertex);
    }
}

PerBone<Mat4> Rig::Deformation(const Posture& posture) const {
    PerBone<Mat4> matrices;
    matrices[Bone::Spine] = posture[Bone::Spine].Matrix();
    // Relies on a parent having a lower number than its children, so that its matrix is ready
    // first.
    for (int bone = 1; bone < kBoneCount; ++bone) {
        matrices[bone] = matrices[ParentOf(static_cast<Bone>(bone))] * posture[bone].Matrix();
    }
    // This needs a loop of its own: children build on their parent's matrix as it is before the
    // resting joint is taken out.
    for (int bone = 0; bone < kBoneCount; ++bone) matrices[bone] *= Translation(-joints_[bone]);
    return matrices;
}

Posture Rig::Solve(const Stance& stance) const {
    Posture posture = rest_;
    BendBody(posture, stance);
    PlaceLegs(posture, stance);

    // Moving the trunk moves the legs, and their thighs are what it lies on: so once more.
    const float firstHeight = posture[Bone::Spine].position.y;
    for (int pass = 0; pass < 2 && stance.fallen > 0; ++pass) {
        // Clearance is 0 when the lowest point of the trunk lies `kSettling` statures below the
        // ground.
        const float clearance = Lowest(posture, trunk_).y - ground_ + kSettling * species.Stature();
        float& height = posture[Bone::Spine].position.y;
        const float resting = height - clearance;
        // Blends from the height before the first pass, so that a second pass does not add to the
        // fall. From 0.8 with a resting height of 0.2, half fallen gives 0.5. The maximum keeps
        // the trunk from sinking below its rest.
        height = std::max(resting, Lerp(firstHeight, resting, stance.fallen));
        PlaceLegs(posture, stance);
    }
    // A bird has no ground under it until it has fallen.
    if (species.legs || stance.fallen > 0) {
        Raise(posture, Bone::NeckBase, head_);
        Raise(posture, Bone::TailBase, tail_);
    }
    return posture;
}

void Rig::BendBody(Posture& posture, const Stance& stance) const {
    const auto turn = [&](Bone bone, Vec3 degrees) { posture[bone].rotation = FromEuler(degrees); };
    posture[Bone::Spine].position += stance.shift * species.Stature();
    turn(Bone::Spine, stance.turn);
    // Chest and hips turn against each other and share the whole bend: an arch of 20 gives 7
    // degrees to the chest and -13 to the hips.
    turn(Bone::Chest, Vec3(stance.arch * 0.35f, stance.curl * 0.5f, 0));
    turn(Bone::Hips, Vec3(stance.arch * -0.65f, stance.curl * -0.5f, 0));
    turn(Bone::NeckBase, stance.neck * Vec3(0.72f, 0.5f, 0.5f));
    turn(Bone::NeckMiddle, stance.neck * Vec3(0.28f, 0.5f, 0.5f));
    // The neck's two joints together pitch by the whole of `neck.x`, which is undone here so that
    // lowering the neck does not tip the head.
    posture[Bone::Head].rotation = Pitch(-stance.neck.x) * FromEuler(stance.head);
    turn(Bone::Jaw, {stance.jaw, 0, 0});
    for (int i = 0; i < 3; ++i) {
        // A tail may hang or stick out, and swings about an axis that suits both.
        const float share = (i == 0 ? 0.75f : 0.2f) * species.gait.tailLift;
        posture[Bone::TailBase + i].rotation =
            AxisAngle(Direction({0, -1, 1}), stance.tail.y * 0.5f) * Pitch(stance.tail.x * share);
    }
    for (const int side : {0, 1}) {
        const auto onSide = [&](Bone bone, Vec3 degrees) {
            // Mirroring left to right keeps the pitch and reverses the other two angles.
            turn(side == 0 ? bone : LeftTwin(bone),
                 side == 0 ? degrees : degrees * Vec3(1, -1, -1));
        };
        onSide(Bone::RightEar, Vec3(-0.6f, 0.8f, -0.2f) * stance.ears[side]);
        onSide(Bone::RightWing, {0, stance.wings.z * 0.4f, stance.wings.x});
        onSide(Bone::RightWingTip, {0, stance.wings.z, stance.wings.y});
    }
}

void Rig::PlaceLegs(Posture& posture, const Stance& stance) const {
    if (!species.legs) return;
    // Computed once for all legs, because placing a leg moves neither chest nor hips.
    const PerBone<Mat4> deformation = Deformation(posture);
    for (int leg = 0; leg < kLegCount; ++leg) {
        PlaceLeg(posture, leg, stance, deformation[IsFore(leg) ? Bone::Chest : Bone::Hips]);
    }
}

void Rig::PlaceLeg(Posture& posture, int leg, const Stance& stance, const Mat4& girdle) const {
    const Footing& footing = stance.feet[leg];
    const float stature = species.Stature();
    const Bone rightTop = IsFore(leg) ? Bone::RightShoulder : Bone::RightThigh;
    const Bone top = IsRight(leg) ? rightTop : LeftTwin(rightTop);
    const Vec4 toeBall = (IsFore(leg) ? species.legs->fore : species.legs->hind)[4];
    const Vec3 restingToe(IsRight(leg) ? toeBall.x : -toeBall.x, 0, toeBall.z + toeBall.w);

    // The foot first, in the model's space. The legs of a fallen body sag to the ground.
    const Quat girdleTurn = glm::quat_cast(Mat3(girdle));
    Vec3 toe = restingToe + footing.offset * stature;
    // A `carried` of 0 leaves the foot planted in the model's space, and 1 lets it move with the
    // girdle.
    toe = glm::mix(toe, TransformPoint(girdle, toe), footing.carried);
    const float floor = toeBall.w * 1.2f * footing.carried;
    toe.y = std::max(floor, Lerp(toe.y, floor, 0.78f * stance.fallen * footing.carried));
    const Quat footTurn =
        engine::Slerp(Quat(1, 0, 0, 0), girdleTurn, footing.carried) * Pitch(footing.tilt);
    Vec3 fetlock = toe + footTurn * (joints_[top + 3] - restingToe);
    fetlock.y = std::max(fetlock.y, toeBall.w);

    // Then the leg, in the girdle's space. A shoulder blade rides along with its foot.
    const Vec3 goal = TransformPoint(glm::inverse(girdle), fetlock);
    const Vec3 ride = IsFore(leg) ? Vec3(0, 0.42f, 0.16f) : Vec3(0, 0.15f, 0.05f);
    Vec3 slide = glm::clamp((goal - joints_[top + 3]) * ride, -0.06f * stature, 0.06f * stature);
    const Vec3 wanted = goal - joints_[top] - slide;
    const float trailing = SmoothStep(0.05f, 0.5f, (joints_[top + 3].z - goal.z) / stature);
    const Linkage linkage{
        {rest_[top + 1].position, rest_[top + 2].position, rest_[top + 3].position},
        IsFore(leg),
        footing.fold - (IsFore(leg) ? 0 : trailing * kHockOpening)};
    const float bend = linkage.BendFor(glm::length(wanted));
    const Vec3 reach = linkage.Reach(bend);
    // The pitch lines the bent leg up in side view first. Only the small sideways remainder is
    // left to RotationBetween, which keeps the leg from twisting.
    const Quat swing = Pitch(SwingOf(wanted) - SwingOf(reach));
    const Quat aim = RotationBetween(swing * reach, wanted) * swing;
    // Positive when the foot is out of reach, negative when the leg cannot fold short enough. The
    // top joint slides along the leg by this much, within limits.
    const float shortfall = glm::length(wanted) - glm::length(reach);
    slide += Direction(wanted) * std::clamp(shortfall, -kMostSlide * stature, kMostSlide * stature);

    const Vec2 angles = linkage.Angles(bend);
    posture[top] = {rest_[top].position + slide, aim};
    posture[top + 1].rotation = Pitch(angles.x);
    posture[top + 2].rotation = Pitch(angles.y);
    // Undoes the turns inherited from girdle and leg, so that the foot keeps `footTurn` in the
    // model's space.
    posture[top + 3].rotation =
        glm::inverse(girdleTurn * aim * Pitch(angles.x + angles.y)) * footTurn;
}

Vec3 Rig::Lowest(const Posture& posture, const std::vector<Vertex>& probes) const {
    const PerBone<Mat4> deformation = Deformation(posture);
    // Without probes the height stays at the largest float, so Raise returns at once.
    Vec3 lowest(0, std::numeric_limits<float>::max(), 0);
    for (const Vertex& probe : probes) {
        const Vec3 position = Deformed(probe, deformation);
        if (position.y < lowest.y) lowest = position;
    }
    return lowest;
}

void Rig::Raise(Posture& posture, Bone bone, const std::vector<Vertex>& probes) const {
    constexpr float kMostDegreesAtOnce = 12;
    for (int pass = 0; pass < 10; ++pass) {
        const Vec3 lowest = Lowest(posture, probes);
        if (lowest.y > ground_ - 0.001f) return;
        const PerBone<Mat4> deformation = Deformation(posture);
        const Vec3 lever =
            (lowest - TransformPoint(deformation[bone], joints_[bone])) * Vec3(1, 0, 1);
        // A point 0.1 deep and 0.5 away from the joint asks for about 11 degrees. Larger turns are
        // cut to 12, and the next pass looks again, as another vertex may be lowest by then.
        const float degrees = glm::degrees(std::atan2(ground_ - lowest.y, glm::length(lever)));
        // The turn is applied on the left of the bone's own rotation, so its axis has to be in the
        // parent's space; the transpose undoes the parent's rotation.
        const Vec3 axis =
            glm::transpose(Mat3(deformation[ParentOf(bone)])) * Direction(glm::cross(lever, kUp));
        posture[bone].rotation =
            AxisAngle(axis, std::min(degrees, kMostDegreesAtOnce)) * posture[bone].rotation;
    }
}

}  // namespace forge::animals
