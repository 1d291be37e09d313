/*
 * Models an animal as distance functions built from blended lumps, and ties skin vertices to
 * bones. The constructor lays down trunk and neck, then the limbs, the species' own lumps, the
 * head, the eye and the tail. That order matters, because limb muscles are fitted to the trunk and
 * the eye is placed by tracing the skin built so far. Limbs are shaped for the right side only, at
 * positive x. `Distance` then joins body, jaw and tail for meshing, while `Bind` takes its weights
 * from the body alone.
 */
#include "forge/animals/anatomy.h"

#include <algorithm>

namespace forge::animals {
namespace {

/// A ball moved by multiples of its own radius, and resized.
Vec4 Beside(Vec4 ball, Vec3 radii, float size) {
    // Offsets count in radii, so proportions hold at any size of animal: for a ball of radius 0.1,
    // an offset of 0.5 moves the centre by 0.05.
    return {Vec3(ball) + radii * ball.w, ball.w * size};
}

Vec4 Resized(Vec4 ball, float size) {
    return Beside(ball, Vec3(0), size);
}

Vec4 Between(Vec4 from, Vec4 to, float share, float radius) {
    return {glm::mix(Vec3(from), Vec3(to), share), radius};
}

/// A muscle or a bone, `width` times as wide as it is deep.
Lump Muscle(Vec4 from, Vec4 to, float width, float blend, Bone bone) {
    return {.from = from, .to = to, .squash = {width, 1, 1}, .blend = blend, .bone = bone};
}

/// Where a line from near the skin meets it.
Vec3 SkinAlong(const Sculpture& body, Vec3 near, Vec3 outward) {
    // Each pass steps by the signed distance, so a start inside the body moves outward and one
    // outside moves back. Nothing checks that it has converged, so the start has to be close to
    // the skin.
    for (int pass = 0; pass < 12; ++pass) near -= outward * body.Distance(near);
    return near;
}

/// Moves each end of a muscle out of the trunk until `relief` of its radius stands proud.
Lump Proud(Lump muscle, const Sculpture& trunk, Vec2 relief) {
    for (const int end : {0, 1}) {
        Vec4& ball = end == 0 ? muscle.from : muscle.to;
        // An end that is already outside the trunk stays where it is.
        if (trunk.Distance(Vec3(ball)) > 0) continue;
        const float flank = SkinAlong(trunk, ball, kRight).x;
        // The squashed ball reaches `ball.w * squash.x` sideways, so this leaves its outer face
        // `relief` radii beyond the flank. With radius 0.1, squash 0.6 and relief 0.2, the centre
        // sits 0.04 under the skin and the face 0.02 above it. The `max` lets an end move outward
        // but never inward.
        ball.x = std::max(ball.x, flank + ball.w * (relief[end] - muscle.squash.x));
    }
    return muscle;
}

void AddShoulder(Sculpture& body, const Sculpture& trunk, const Legs& legs) {
    const auto& [blade, elbow, knee, fetlock, toe] = legs.fore;
    const Bone shoulder = Bone::RightShoulder;
    const float blend = elbow.w * 0.5f;

    // The blade slopes forward to the point of the shoulder, and the arm back to the elbow.
    const Vec4 point = Beside(Between(blade, elbow, 0.58f, blade.w), {0.05f, 0, 0.85f}, 0.95f);
    body.Add(
        Proud(Muscle(Resized(blade, 0.9f), point, 0.6f, blend * 0.8f, shoulder), trunk, {0, 0.2f}));
    body.Add(Proud(Muscle(point, Beside(elbow, {0, 0.3f, 0}, 1), 0.7f, blend * 0.6f, shoulder),
                   trunk, {0.2f, 0.3f}));
    body.Add(
        Proud(Muscle(Beside(blade, {0.1f, -0.6f, -0.3f}, 0.9f),
                     Beside(elbow, {0.1f, 1.2f, -0.3f}, 1.15f), 0.62f, blend * 0.55f, shoulder),
              trunk, {0.02f, 0.26f}));
    // Lies inward of the elbow and belongs to the chest, so it stays with the trunk when the leg
    // swings.
    body.Add(Muscle(Beside(elbow, {-0.8f, 0.6f, 0.9f}, 0.85f),
                    Beside(elbow, {-0.6f, 0.4f, 0}, 0.7f), 0.9f, blend, Bone::Chest));

    // The bonier the leg, the sooner it thins toward the knee. From an elbow of 0.1 to a knee of
    // 0.05, the wrist's radius is 0.0725 at boniness 0 and 0.06 at boniness 1.
    const Vec4 wrist = Between(elbow, knee, 0.62f,
                               glm::mix(elbow.w, knee.w, glm::mix(0.55f, 0.8f, legs.boniness)));
    // Adding 1 to a bone steps to the next in the enumeration, so the bones of a leg must be
    // listed there from the top down.
    body.Add(
        Muscle(Beside(elbow, {0, -0.25f, 0.12f}, 0.9f), wrist, 0.76f, blend * 0.6f, shoulder + 1));
    body.Add(Muscle(Beside(elbow, {0, 0.1f, -0.65f}, 0.42f), Resized(wrist, 0.6f), 0.85f,
                    blend * 0.6f, shoulder + 1));
    body.Add(Muscle(wrist, Resized(knee, 0.9f), 0.86f, knee.w * 0.3f, shoulder + 1));
}

void AddHaunch(Sculpture& body, const Sculpture& trunk, const Legs& legs) {
    const auto& [hip, stifle, hock, fetlock, toe] = legs.hind;
    const Bone thigh = Bone::RightThigh;
    const float blend = stifle.w * 0.4f;
    const Vec4 calf = Between(stifle, hock, 0.6f,
                              glm::mix(stifle.w, hock.w, glm::mix(0.6f, 0.78f, legs.boniness)));

    body.Add(Muscle(hip, stifle, 0.6f, blend, thigh));
    body.Add(Proud(Muscle(Beside(hip, {0.05f, 0.25f, 0.66f}, 0.42f),
                          Beside(stifle, {0.1f, 0.15f, 0.45f}, 0.55f), 0.8f, blend * 1.1f, thigh),
                   trunk, {0.08f, 0.22f}));
    body.Add(Muscle(Beside(hip, {-0.05f, -0.3f, -0.5f}, 0.58f),
                    Beside(stifle, {-0.1f, -0.15f, -0.85f}, 0.6f), 0.85f, blend * 0.6f, thigh));
    body.Add(
        Muscle(Beside(stifle, {0, -0.1f, -0.25f}, 0.92f), calf, 0.6f, blend * 0.7f, thigh + 1));
    body.Add(Muscle(calf, Resized(hock, 0.95f), 0.74f, hock.w * 0.4f, thigh + 1));

    // The hamstring runs to the point of the hock.
    const Vec4 heel = Beside(hock, Vec3(0, 1, -1) * (0.4f + 0.55f * legs.boniness), 0.5f);
    // `heel` sits above and behind the hock, by 0.4 of the hock's radius each way at boniness 0
    // and by 0.95 at boniness 1. This lump ends on it and the next one starts from it, already on
    // the bone below.
    body.Add(Muscle(Beside(calf, {0, 0.9f, -0.55f}, 0.45f), heel, 0.8f, hock.w * 0.4f, thigh + 1));
    body.Add(Muscle(heel, Beside(hock, {0, -1.2f, -0.1f}, 0.7f), 0.9f, hock.w * 0.4f, thigh + 2));
}

void AddFoot(Sculpture& body, Foot foot, Vec4 fetlock, Vec4 toe, Bone bone) {
    const float blend = toe.w * 0.3f;
    if (foot == Foot::Paw || foot == Foot::Sole) {
        body.Add({.from = fetlock,
                  .to = Beside(toe, {0, 0, -0.35f}, 1),
                  .squash = {1.15f, 0.95f, 1},
                  .blend = blend,
                  .bone = bone});
        for (const float across : {-0.9f, -0.32f, 0.32f, 0.9f}) {
            // The square pulls the outer toes back: the inner pair lies about 0.70 radii ahead of
            // the toe joint, the outer pair about 0.35.
            const Vec4 digit = Beside(toe, {across, -0.4f, 0.75f - 0.5f * across * across}, 0.42f);
            body.Add(Muscle(Beside(digit, {-across * 0.4f, 0.9f, -1.2f}, 1), digit, 0.85f,
                            blend * 0.3f, bone));
        }
        return;
    }

    const Vec4 coronet = Beside(toe, {0, 0.55f, -0.3f}, 0.8f);
    body.Add(
        Muscle(Resized(fetlock, 1.12f), Beside(fetlock, {0, -0.2f, -0.2f}, 1), 0.95f, blend, bone));
    body.Add(Muscle(Resized(fetlock, 0.85f), Resized(coronet, 0.9f), 1, blend, bone));
    // Centred at height 0, so its widest part is level with the ground.
    const Vec4 sole(toe.x, 0, toe.z + toe.w * 0.15f, toe.w * 1.12f);
    body.Add(Muscle(coronet, sole, foot == Foot::Hoof ? 0.97f : 0.88f, blend * 0.4f, bone));
}

void AddShank(Sculpture& body, const Legs& legs, const LegJoints& joints, Bone cannon) {
    const auto& [top, upper, knee, fetlock, toe] = joints;
    const float slimness = glm::mix(1.0f, 0.7f, legs.boniness);
    const Vec4 middle = Between(knee, fetlock, 0.4f,
                                (knee.w + fetlock.w) / 2 * glm::mix(1.0f, 0.8f, legs.boniness));
    body.Add(Muscle(knee, Beside(knee, {0, -0.5f, 0}, 0.95f), 0.92f, knee.w * 0.3f, cannon));
    body.Add(Muscle(Resized(knee, slimness), middle, 0.84f, knee.w * 0.4f, cannon));
    body.Add(Muscle(middle, Resized(fetlock, (1 + slimness) / 2), 0.86f, knee.w * 0.1f, cannon));
    // Only the fore legs of pawed animals have this pad. Both ends of the muscle are the same,
    // which makes it a ball.
    if (legs.foot == Foot::Paw && cannon == Bone::RightForeCannon) {
        const Vec4 wristPad = Beside(knee, {0, -0.2f, -0.85f}, 0.45f);
        body.Add(Muscle(wristPad, wristPad, 1, knee.w * 0.3f, cannon));
    }
    AddFoot(body, legs.foot, fetlock, toe, cannon + 1);
}

/// Scoops a socket, sets the ball in it and hoods it with a brow. Takes head space.
void AddEye(Sculpture& body, const Head& head, Vec3 centre, Vec3 gaze) {
    const float size = head.eye.size;
    // Points to the outer corner of the eye: to the animal's right if it gazes straight ahead, to
    // the rear if it gazes to the right.
    const Vec3 outward = glm::cross(kUp, gaze);
    // Places a ball in units of the eye's size; a positive `depth` goes into the head. The
    // socket's balls reach about 0.15 below the skin (0.9 - 0.75), and the eyeball's front comes
    // to 0.05 below it (1.2 - 1.15), so the eye bulges slightly from the socket's floor.
    const auto ball = [&](float along, float up, float depth, float radius) {
        return Vec4(centre + (outward * along + kUp * up - gaze * depth) * size, radius * size);
    };
    const float brow = head.eye.brow;
    body.Add({.from = ball(-0.9f, 0.95f, 1.05f, brow),
              .to = ball(0.8f, 1.2f, 1.2f, brow),
              .blend = size},
             head);
    body.Add({.from = ball(-0.5f, -0.15f, -0.75f, 0.9f),
              .to = ball(0.3f, -0.1f, -0.75f, 0.9f),
              .blend = size * 0.7f,
              .hollow = true},
             head);
    body.Add({.from = ball(0, 0, 1.2f, 1.15f), .to = ball(0, 0, 1.2f, 1.15f), .blend = size * 0.2f},
             head);
}

}  // namespace

Anatomy::Anatomy(const Species& source) : species(source) {
    const auto& [base, middle, poll] = species.neck;
    body.Add(species.trunk, {.taper = species.keel, .boxiness = 0.15f}, Bone::Spine, base.w * 0.3f);
    body.Add(Muscle(base, middle, species.neckWidth, base.w * 0.3f, Bone::NeckBase));
    body.Add(Muscle(middle, poll, glm::mix(species.neckWidth, 1.0f, 0.2f), middle.w * 0.18f,
                    Bone::NeckMiddle));
    if (species.legs) {
        body.CutAtGround();
        // Copied before any limb goes on, so that the relief of each muscle is measured from the
        // bare trunk and neck, not from the muscles added before it.
        const Sculpture trunk = body;

        // The ligament that carries the head runs on from the withers.
        const Section withers = species.TrunkAt(species.legs->fore[0].z);
        const float girth = withers.halfWidth * 0.42f;
        // With its centre 1.2 girths below the top of the withers and a radius of one girth, it
        // stays 0.2 girths under the top line.
        body.Add(Muscle({0, withers.top - girth * 1.2f, withers.forward, girth},
                        Beside(middle, {0, 0.42f, -0.2f}, 0.5f), 0.9f, girth * 0.5f,
                        Bone::NeckBase));
        AddShoulder(body, trunk, *species.legs);
        AddShank(body, *species.legs, species.legs->fore, Bone::RightForeCannon);
        AddHaunch(body, trunk, *species.legs);
        AddShank(body, *species.legs, species.legs->hind, Bone::RightHindCannon);
    }
    for (const Lump& lump : species.lumps) body.Add(lump);

    const Head& head = species.head;
    body.Add(head.skull, {head.taper, head.boxiness}, Bone::Head, 0.06f, &head);
    jaw.Add(head.jaw, {0.15f, head.boxiness / 2}, Bone::Jaw, 0.02f, &head);
    for (const Lump& lump : head.lumps) (lump.bone == Bone::Jaw ? jaw : body).Add(lump, head);

    const Vec3 gazeOnHead = AxisAngle(kUp, head.eye.gaze) * kForward;
    gaze = head.rotation * gazeOnHead;
    // Tracing works in the body's space and `AddEye` in the head's, hence the two gazes and the
    // conversions back and forth.
    eye = SkinAlong(body, head.ToBody(head.eye.at), gaze);
    AddEye(body, head, head.FromBody(eye), gazeOnHead);
    // The socket and eyeball have changed the skin, so the point is traced again to end up on the
    // finished eye.
    eye = SkinAlong(body, eye, gaze);

    constexpr int kTailLumps = 12;
    for (int i = 0; i < kTailLumps; ++i) {
        const Vec4 from = Spline(species.tail, static_cast<float>(i) / kTailLumps);
        const Vec4 to = Spline(species.tail, static_cast<float>(i + 1) / kTailLumps);
        // Each lump starts where the last one ended, so they join without any blend.
        tail.Add(Muscle(from, to, 1, 0, Bone::TailBase));
    }
}

float Anatomy::Distance(Vec3 point) const {
    // The mouth stays a crease; behind it the jaw melts into the cheek.
    const Head& head = species.head;
    const Vec3 onHead = head.FromBody(point);
    float distance = body.Distance(point);
    // Within about 1.41 head units of the head's origin the jaw counts and the tail is skipped;
    // farther out the jaw is skipped.
    if (engine::LengthSquared(onHead) < 2) {
        // The edges run backwards: 0 at the corner of the mouth and ahead of it, 1 from 0.12
        // behind it. Halfway, the blend is 2% of the head's length.
        const float melt = SmoothStep(head.mouthCorner, head.mouthCorner - 0.12f, onHead.z);
        return sdf::Union(distance, jaw.Distance(point), melt * head.length * 0.04f);
    }
    // Points more than 0.3 ahead of the tail's root do not measure the tail at all.
    if (point.z < species.tail[0].z + 0.3f)
        distance = sdf::Union(distance, tail.Distance(point), 0.015f);
    return distance;
}

sdf::Field Anatomy::Field() const {
    return [this](Vec3 point) { return Distance(point); };
}

void Anatomy::Bind(Vertex& vertex) const {
    std::vector<float> pull = body.Pull(vertex.position);
    const auto on = [&](Bone bone) -> float& { return pull[IndexOf(bone)]; };

    // The trunk is one mass, shared out along its length.
    const float along =
        InverseLerp(species.trunk.front().forward, species.trunk.back().forward, vertex.position.z);
    // The trunk was sculpted on `Spine` alone. Its pull is taken off that bone and split among
    // hips, ribs and chest, in shares that add up to the whole. At `along` 0.45 they get 0.5, 0.4
    // and 0.1; at 0.7 they get 0, 0.4 and 0.6.
    const float trunk = on(Bone::Spine);
    const float fore = SmoothStep(0.2f, 0.7f, along);
    const float ribs = SmoothStep(0.85f, 0.55f, along) * 0.8f;
    on(Bone::Spine) = 0;
    on(Bone::Hips) += trunk * (1 - fore);
    on(Bone::Ribs) += trunk * fore * ribs;
    on(Bone::Chest) += trunk * fore * (1 - ribs);

    // Both halves share the midline, which would tear if it followed either side's legs.
    const float clear = SmoothStep(0, 0.05f * species.Stature(), vertex.position.x);
    // The walk stops at the first bone that is not on the right, so the right-side bones must
    // follow `RightEar` without a gap. Their pull is 0 on the midline and whole from 5% of the
    // stature outward.
    for (Bone bone = Bone::RightEar; IsRightSide(bone); bone = bone + 1) on(bone) *= clear;
    SetWeights(vertex, pull);
}

}  // namespace forge::animals
