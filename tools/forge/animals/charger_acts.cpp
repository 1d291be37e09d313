/*
 * Builds the motions of an animal that wheels to face a hunter, threatens, leaps and lands, and
 * the view of the hunter it brings down. The acts are timelines of key stances or functions of a
 * phase, and neighbouring acts share stances so that one can follow another. The leap is solved
 * backwards, from where the face must be to where the body goes. The victim's view samples the
 * finished attack act, and relies on the same leap times and distance that built it. Shifts and
 * foot offsets are in statures, while the leap's distance and heights are in metres.
 */
#include "forge/animals/acts.h"
#include "forge/animals/gaits.h"

namespace forge::animals {
namespace {

using Kind = Act::Kind;

/// The middle of the face, on the head.
constexpr Vec3 kFace(0, 0, 0.6f);

// The face is first placed on the animal at rest, since the deformation carries points from the
// rest pose to the solved one.
Vec3 FaceIn(const Rig& rig, const Stance& stance) {
    return TransformPoint(rig.Deformation(rig.Solve(stance))[Bone::Head],
                          rig.species.head.ToBody(kFace));
}

/// Head low: a hunter bares its teeth, and a grazer shows its horns.
Stance Threat(const Species& species) {
    const bool bites = species.temper == Temper::Hunter;
    return {.shift = {0, -0.06f, -0.02f},
            .turn = {3, 0, 0},
            .arch = 4,
            .neck = {NeckRise(species) * 0.7f + 8, 0, 0},
            .head = {bites ? -species.head.pitch * 0.7f : 8, 0, 0},
            .jaw = bites ? 20.0f : 3.0f,
            .ears = Vec2(45),
            .tail = {30, 0}};
}

/// Steps on the spot that keep the feet planted while the game turns the animal.
Stance Wheeling(const Species& species, float phase, float degreesPerStride) {
    // The share of a stride that a foot spends on the ground. The touchdowns are phases, one for
    // each leg by its index.
    constexpr float kDuty = 0.55f;
    constexpr float kTouchdowns[] = {0, 0.5f, 0.6f, 0.1f};
    const float side = glm::sign(degreesPerStride);
    Stance stance =
        Threat(species) * 0.6f +
        Stance{.turn = {0, 0, 2 * Wave(phase)}, .curl = 18 * side, .neck = {0, 18 * side, 0}};
    for (int leg = 0; leg < kLegCount; ++leg) {
        // Counts from the leg's own touchdown: the foot stands until 0.55 and swings through the
        // rest of the stride.
        const float step = glm::fract(phase - kTouchdowns[leg]);
        const float swing = InverseLerp(kDuty, 1, step);
        // While the foot stands, this falls steadily against the turn, which holds it still on the
        // ground. At 48 degrees a stride it goes from 13.2 at touchdown to -13.2 at 0.55, and the
        // swing brings it back to 13.2, so the loop closes.
        const float turned = degreesPerStride * (kDuty / 2 - step + SmoothStep(0, 1, swing));
        // The toe is in metres and foot offsets are in statures. The species must have legs.
        const Vec4 toe =
            (IsFore(leg) ? species.legs->fore : species.legs->hind)[4] / species.Stature();
        const Vec3 rest(IsRight(leg) ? toe.x : -toe.x, 0, toe.z);
        const float lift = std::sin(kPi * swing);
        // An offset counts from where the foot rests, so the rest is turned about the animal's
        // middle and then taken away again.
        stance.feet[leg] = {AxisAngle(kUp, turned) * rest - rest + kUp * (0.09f * lift), 35 * lift,
                            (IsFore(leg) ? 45.0f : 10.0f) * lift};
    }
    return stance;
}

void AddTurns(std::vector<Act>& acts, const Species& species) {
    constexpr float kStrideSeconds = 0.6f;
    // 80 degrees a second, which makes 48 for a stride of 0.6 seconds.
    constexpr float kDegreesPerStride = 80 * kStrideSeconds;
    for (const float side : {-1.0f, 1.0f}) {
        // This act keeps a reference to the species, which must therefore outlive the list of
        // acts. The timelines below are copied into theirs.
        acts.push_back({side < 0 ? "TurnLeft" : "TurnRight", kStrideSeconds, Kind::Loop, 30,
                        [&species, side](float time) {
                            return Wheeling(species, time / kStrideSeconds,
                                            side * kDegreesPerStride);
                        }});
    }

    // The game may spin the animal either way, so it rears and comes round in the air.
    const Stance threat = AtEase() + Threat(species);
    Stance rearing{.shift = {0, 0.07f, -0.06f},
                   .turn = {-20, 0, 0},
                   .arch = 10,
                   .neck = {6, 0, 0},
                   .jaw = threat.jaw * 1.4f,
                   .ears = Vec2(50),
                   .tail = {45, 0}};
    rearing.feet = {{{{0, 0.25f, 0.1f}, 70, 80, 1},
                     {{0, 0.18f, 0}, 60, 65, 1},
                     {{0, 0.05f, 0.08f}, 25},
                     {{0, 0, 0.14f}, 15}}};
    // Ends on `threat`, where "TurnToIdle" begins.
    const Timeline spin{{0, AtEase()},
                        {0.14f, threat + Stance{.shift = {0, -0.05f, 0}, .arch = 12}},
                        {0.42f, rearing},
                        {0.68f, threat + Stance{.shift = {0, -0.04f, 0}}},
                        {0.8f, threat}};
    acts.push_back({"HitTurn", spin.back().first, Kind::Once, 30,
                    [=](float time) { return StanceAt(spin, time); }});

    const bool bites = species.temper == Temper::Hunter;
    Stance first = threat + Stance{.neck = {-4, 6, 0},
                                   .head = {-6, 0, -8},
                                   .jaw = bites ? 14.0f : 0.0f,
                                   .tail = {10, 40}};
    Stance second = threat + Stance{.neck = {3, -6, 0},
                                    .head = {0, 0, 8},
                                    .jaw = bites ? 8.0f : 0.0f,
                                    .tail = {10, -40}};
    // A grazer paws the ground: the foot is lifted forward, then dragged back low.
    if (!bites) {
        first.feet[kRightFore] = {{0, 0.14f, 0.17f}, 45, 55};
        second.feet[kRightFore] = {{0, 0.02f, -0.2f}, 50, 25};
    }
    // The first and last keys are the same, so the loop closes.
    const Timeline menace{{0, threat}, {0.35f, first}, {0.7f, second}, {1.1f, threat}};
    acts.push_back({"TurnToIdle", menace.back().first, Kind::Loop, 20,
                    [=](float time) { return StanceAt(menace, time); }});
}

/// In the air, with the face `gap` metres short of the hunter's. `lunge` runs from 0 to 1.
Stance Airborne(const Rig& rig, float gap, float lunge) {
    const Species& species = rig.species;
    const bool bites = species.temper == Temper::Hunter;
    // A negative turn lifts the chest. The lunge levels the body by 6 degrees, from -24 to -18 for
    // a hunter.
    const float rearing = (bites ? -24 : -15) + 6 * lunge;
    // Teeth lead with the face level, tusks hook upward, and horns are lowered.
    const bool gores = species.horns && !species.horns->tusks;
    const float facePitch = bites ? 5 - 3 * lunge : gores ? 44 + 10 * lunge : 36 - 14 * lunge;
    // `facePitch` is meant for the face in the air, so the head's resting pitch and the body's
    // rearing are taken out. A hunter at lunge 0 turns its head by 5 + 24 = 29, less its resting
    // pitch.
    Stance stance{.turn = {rearing, 0, bites ? 5 * lunge : 0},
                  .arch = -6,
                  .neck = {NeckRise(species) * 0.6f + 8, 0, 0},
                  .head = {facePitch - species.head.pitch - rearing, 0, (bites ? -12 : 14) * lunge},
                  .jaw = bites   ? 28 + 10 * lunge
                         : gores ? 0
                                 : 12,
                  .ears = Vec2(bites ? 52 : 20),
                  .tail = {55, 15}};
    // Switches the reach of the forelegs on or off: with 1, the first foot goes from 0.36 to 0.7
    // up and from 0.24 to 0.66 forward, and its first angle from 55 to -70.
    const float paws = bites ? 1 : 0;
    stance.feet = {{{{0.1f * paws + 0.03f * lunge, 0.36f + 0.34f * paws, 0.24f + 0.42f * paws},
                     55 - 125 * paws,
                     85 - 65 * paws,
                     1},
                    {{-0.11f * paws - 0.03f * lunge, 0.3f + 0.24f * paws, 0.2f + 0.4f * paws},
                     50 - 105 * paws,
                     70 - 40 * paws,
                     1},
                    {{0.03f, 0.14f, -0.36f}, 70, 0, 1},
                    {{-0.03f, 0.1f, -0.28f}, 60, 0, 1}}};

    // Short animals come at the chest rather than the eyes. Measured high up, clear of the ground.
    constexpr float kClear = 2;
    // A trial height, corrected once the face has been measured there.
    stance.shift.y = kClear;
    const float height =
        std::min(0.7f + species.Stature(), Leap::kEyeHeight - (gores ? 0.32f : 0.1f));
    // Moves the body by what the face is off its target, turned from metres into statures. With a
    // stature of 1, a face found at 3.1 and wanted at 1.5 brings the height from 2 down to 0.4.
    stance.shift +=
        (Vec3(0, height, Leap(species).distance - gap) - FaceIn(rig, stance)) / species.Stature();
    // Keeps the body off the ground even if the face then ends higher than was asked.
    stance.shift.y = std::max(stance.shift.y, 0.08f);
    return stance;
}

// Moves a stance along with its planted feet. A foot with `carried` at 1 goes with the body
// already, and would move twice if it were shifted here.
Stance Moved(Stance stance, float forward) {
    stance.shift.z += forward;
    for (Footing& foot : stance.feet) foot.offset.z += forward * (1 - foot.carried);
    return stance;
}

void AddAttack(std::vector<Act>& acts, const Rig& rig) {
    const Species& species = rig.species;
    // The gap between the two faces at the strike, in metres, which grows with the head: a length
    // of 0.5 gives 0.825.
    const float reach = 0.4f + species.head.length * 0.85f;
    const Stance hanging = Airborne(rig, reach + 0.38f, 0);
    const Stance striking = Airborne(rig, reach, 1);
    const Stride run = Stride::Gallop(species);

    Stance pushing = Mix(run.At(run.seconds * 0.16f), hanging, 0.3f);
    // Both hind feet push off together from behind the body. This has to follow the mix, whose
    // shift it reads.
    pushing.feet[kRightHind] = pushing.feet[kLeftHind] = {{0, 0, pushing.shift.z - 0.2f}, 35};
    Stance mauling = Threat(species) + AtEase() +
                     Stance{.neck = {-8, 0, 0},
                            .head = {14, 0, 0},
                            .jaw = species.temper == Temper::Hunter ? 8.0f : 0.0f};
    // The animal comes down 0.55 metres beyond the body's place at the strike.
    mauling = Moved(mauling, striking.shift.z + 0.55f / species.Stature());
    const Timeline leap{{0, run.At(0)},
                        {0.14f, pushing},
                        {Leap::kHangStart, hanging},
                        {Leap::kHangEnd, striking},
                        {0.9f, mauling + Stance{.shift = {0, -0.06f, 0}, .turn = {3, 0, 0}}},
                        {1.15f, mauling}};
    acts.push_back({"Attack", Leap::kSeconds, Kind::Final, 30, [=](float time) {
                        const Stance worrying{
                            .neck = {5 * Wave(time * 1.4f), 7 * Wave(time * 2.1f), 0},
                            .head = {0, 0, 14 * Wave(time * 2.1f)},
                            .jaw = mauling.jaw * 0.45f * Wave(time * 1.4f + 0.3f),
                            .tail = {0, 40 * Wave(time)}};
                        // The shaking fades in from 0.9 seconds, when the animal is down, so the
                        // leap itself stays as keyed.
                        return StanceAt(leap, time) + worrying * SmoothStep(0.9f, 1.2f, time);
                    }});

    // The axe turns it aside, and it drops beside the hunter.
    const Stance recoil{.shift = {-0.12f, 0.03f, -0.1f},
                        .turn = {-8, -14, 24},
                        .arch = 14,
                        .curl = -16,
                        .neck = {-14, -30, 0},
                        .head = {-12, -18, 20}};
    // Starts partway through the hang, 0.6 of the way to the strike.
    Timeline fall{{0, Mix(hanging, striking, 0.6f)}, {0.2f, striking + recoil}};
    AddLanding(fall, 0.62f,
               Lying(species, 1) +
                   Stance{.shift = {-0.6f, 0, striking.shift.z - 0.15f}, .turn = {0, -48, 0}});
    acts.push_back({"AttackDeath", fall.back().first, Kind::Final, 30,
                    [=](float time) { return StanceAt(fall, time); }});
}

}  // namespace

Leap::Leap(const Species& species) {
    constexpr float kFlight = 2.4f;
    // Rounded to tenths of a metre: a face 0.87 ahead gives 3.27, and so 3.3. The leap and the
    // victim's view each work this out from the species, and so agree.
    distance = std::round((species.head.ToBody(kFace).z + kFlight) * 10) / 10;
}

void AddChargerActs(std::vector<Act>& acts, const Rig& rig) {
    AddTurns(acts, rig.species);
    AddAttack(acts, rig);
}

// `time` counts from the end of the hang, and the result is relative to the animal's head bone.
Pose VictimsView(const Rig& rig, const Act& attack, float time) {
    const Stance stance = attack.stanceAt(Leap::kHangEnd + time);
    const Vec3 face = FaceIn(rig, stance);
    const Vec3 standing(0, Leap::kEyeHeight, Leap(rig.species).distance);
    // The hunter ends up in front of where the face is at the end of the attack.
    const Vec3 floored(
        0.15f, 0.28f,
        FaceIn(rig, attack.stanceAt(attack.seconds)).z + 0.55f + rig.species.head.length * 0.7f);

    // The first curve is already under way at 0, and the second holds it at 0 there, so the fall
    // starts fast but without a jump. Being thrown back runs ahead of going down: after 0.1
    // seconds it is 0.62 done, against 0.26.
    const float fallen = SmoothStep(-0.02f, 0.34f, time) * SmoothStep(0, 0.06f, time);
    const Vec3 thrown =
        glm::mix(standing, floored,
                 Vec3(fallen, fallen, SmoothStep(-0.25f, 0.35f, time) * SmoothStep(0, 0.1f, time)));
    // Full after 0.08 seconds and then dying away, to about 0.27 after one second.
    const float jolt = SmoothStep(0, 0.08f, time) * std::exp(-time * 1.3f);
    const Quat view = LookRotation(face - thrown) *
                      FromEuler(Vec3(5 * Wave(time * 5.3f), 4 * Wave(time * 3.7f), 0) * jolt +
                                Vec3(0, 0, 32 * SmoothStep(0.1f, 1.9f, time)));

    // The deformation starts from the rest pose, so the joint's place at rest is put in first to
    // get the bone's own frame.
    const Mat4 head =
        rig.Deformation(rig.Solve(stance))[Bone::Head] * Translation(rig.Joint(Bone::Head));
    // Turns the view from body space into the head's frame. The cast to a quaternion needs a
    // matrix without scale.
    return {TransformPoint(glm::inverse(head), thrown),
            glm::inverse(glm::quat_cast(Mat3(head))) * view};
}

}  // namespace forge::animals
