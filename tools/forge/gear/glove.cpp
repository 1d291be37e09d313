/*
 * Builds the mesh, bone weights and colours of a gloved hand and its sleeve. HandForm, a distance
 * function, drives the glove throughout: its surface is turned into triangles, normals are taken
 * from it, and the distances to its palm and phalanges decide which bones move a vertex and which
 * panel colours a spot. The mesh is thinned before normals and weights are set, since those belong
 * to the final vertices. The sleeve is lofted separately from rings and follows the forearm bone
 * alone.
 */
#include "forge/gear/glove.h"

#include "engine/core/description.h"
#include "forge/core/noise.h"
#include "forge/core/sdf.h"
#include "forge/core/shapes.h"
#include "forge/gear/hand_rig.h"

namespace forge::gear {
namespace {

constexpr float kSleeveStart = -42;
constexpr float kSleeveLength = 520;

/// The relaxed hand as a solid.
class HandForm {
public:
    struct Phalanx {
        int digit = 0;
        int joint = 0;
        float distance = 1e6f;
    };

    HandForm() {
        for (int digit = 0; digit < kDigitCount; ++digit)
            joints_[digit] = JointsOf(digit, kRelaxedHand[digit]);
    }

    const Pose& Joint(int digit, int joint) const { return joints_[digit][joint]; }

    // `joint + 1` is valid for the last phalanx too, because JointsOf also returns the tip and
    // there is one more radius than there are lengths.
    float ToPhalanx(Vec3 point, int digit, int joint) const {
        const auto& radii = kDigits[digit].radii;
        return sdf::Limb(point, Joint(digit, joint).position, Joint(digit, joint + 1).position,
                         radii[joint], radii[joint + 1]);
    }

    Phalanx Nearest(Vec3 point) const {
        Phalanx nearest;
        for (int digit = 0; digit < kDigitCount; ++digit) {
            for (int joint = 0; joint < kJointCount; ++joint) {
                const float distance = ToPhalanx(point, digit, joint);
                if (distance < nearest.distance) nearest = {digit, joint, distance};
            }
        }
        return nearest;
    }

    static float ToPalm(Vec3 point) {
        float palm = sdf::Limb(point, {0, 0, -45}, {0, 0, 2}, 31, 29, {1, 0.72f, 0.72f});
        for (int digit = kThumb + 1; digit < kDigitCount; ++digit) {
            const Vec3 knuckle = kDigits[digit].root;
            const Vec3 base(knuckle.x * 0.45f, 0, 16);
            palm = sdf::Union(palm, sdf::Limb(point, base, knuckle - Vec3(0, 0, 3), 15, 12), 7);
        }
        const float heel = sdf::Ellipsoid(point, {21, -8, 42}, {15, 13, 32});
        return sdf::Union(palm, heel, 8);
    }

    /// Each digit melts into the palm, but not into its neighbours.
    float operator()(Vec3 point) const {
        const float palm = ToPalm(point);
        const float web = sdf::Limb(point, Joint(kThumb, 1).position, {-24, -2, 62}, 8, 9);
        float hand = sdf::Union(palm, web, 10);
        for (int digit = 0; digit < kDigitCount; ++digit) {
            float finger = ToPhalanx(point, digit, 0);
            for (int joint = 1; joint < kJointCount; ++joint)
                finger = sdf::Union(finger, ToPhalanx(point, digit, joint), 2);
            // A plain minimum joins the digits, so neighbouring fingers meet in a crease. The palm
            // takes part in each blend, which keeps the root of the finger smooth.
            hand = std::min(hand, sdf::Union(palm, finger, digit == kThumb ? 12 : 4));
        }
        const float strap = sdf::Box(point, {0, 0, -19}, {68, 51, 17}, 8);
        // With z held at the ellipsoid's centre, this is an elliptical tube with the same section
        // at any z. The maximum below keeps the length of it that lies inside the box.
        const float cuff = sdf::Ellipsoid({point.x, point.y, -17}, {0, 0, -17}, {33, 24.5f, 30});
        return sdf::Union(hand, std::max(strap, cuff), 2);
    }

private:
    std::array<std::array<Pose, kJointCount + 1>, kDigitCount> joints_;
};

// Rises from 0 at z = 14 to 1 at z = -26, so the wrist bends over 40 mm instead of along one line.
// At z = -6 the hand and the forearm share equally.
float ForearmShare(Vec3 point) {
    return SmoothStep(14, -26, point.z);
}

// Joint weights go to the nearest digit alone, so a vertex on one finger is not dragged along by
// its neighbour. The closer of palm and phalanx pulls with exp(0) = 1, so the weights cannot all
// be zero.
void BindToHand(Vertex& vertex, const HandForm& form) {
    const HandForm::Phalanx nearest = form.Nearest(vertex.position);
    const float softness = nearest.digit == kThumb && nearest.joint == 0 ? 4 : 1.8f;
    const float toPalm = HandForm::ToPalm(vertex.position);
    const auto pull = [&](float distance) {
        const float weight = std::exp((std::min(toPalm, nearest.distance) - distance) / softness);
        // Drops faint pulls. With a softness of 1.8, a part about 6.3 mm further away than the
        // closest one falls out, as exp(-6.3 / 1.8) is about 0.03. At the thumb's base, with 4,
        // that takes about 14 mm.
        return weight > 0.03f ? weight : 0;
    };
    std::vector<float> weights(kArmBoneCount);
    weights[kForearmBone] = pull(toPalm) * ForearmShare(vertex.position);
    weights[kHandBone] = pull(toPalm) - weights[kForearmBone];
    for (int joint = 0; joint < kJointCount; ++joint) {
        weights[BoneOf(nearest.digit, joint)] =
            pull(form.ToPhalanx(vertex.position, nearest.digit, joint));
    }
    SetWeights(vertex, weights);
}

/// Sews the glove together from panels, each given by the distance to its border.
struct GlovePainter {
    Vec4 operator()(const Spot& spot) const {
        const Vec3 point = spot.position;
        const HandForm::Phalanx nearest = form.Nearest(point);
        // In the joint's own space z runs along the phalanx and y towards the nail, so the panels
        // follow a bent finger.
        const Vec3 onBone = Inverse(form.Joint(nearest.digit, nearest.joint)) * point;
        const float length = kDigits[nearest.digit].lengths[nearest.joint];
        const float onDigit = SmoothStep(-3, 3, HandForm::ToPalm(point) - nearest.distance);
        const bool isTip = nearest.joint == kJointCount - 1;

        Vec4 color = back.At(spot);
        const auto sew = [&](const Finish& panel, float border) {
            color = glm::mix(color, panel.At(spot), SmoothStep(0.3f, -0.3f, border));
            color *= 1 - 0.5f * SmoothStep(1.1f, 0, std::abs(border));
            const float dash =
                SmoothStep(-0.5f, 0, std::sin((point.z + point.x * 0.6f + point.y * 0.5f) * 1.9f));
            color = glm::mix(color, thread.At(spot),
                             0.8f * dash * SmoothStep(0.6f, 0.2f, std::abs(border + 1.8f)));
        };

        // Leather lines the palm and comes up over the fingertips.
        const float wrap = isTip ? 16 * SmoothStep(length * 0.35f, length * 1.1f, onBone.z) : 0;
        // On a tip 18 mm long the wrap starts 6.3 mm from the joint and would reach its full 16 at
        // 19.8 mm. The maximum ends the leather at z = 6, short of the strap.
        sew(palm, std::max(glm::mix(point.y + 5, onBone.y + 1.5f - wrap, onDigit), 6 - point.z));
        if (onDigit > 0.5f && !isTip && onBone.y > 0) {
            const Vec3 size(12.5f, 60, length * 0.56f);
            sew(pads, sdf::Box({onBone.x, 0, onBone.z}, {0, 0, length * 0.53f}, size, 5));
        }
        if (point.y > 4) {
            const float arch = point.z + (point.x + 6) * (point.x + 6) * 0.008f;
            sew(pads, sdf::Box({point.x, 0, arch}, {0, 0, 84}, {72, 60, 23}, 10));
            // Dividing by a width that grows with z fans the ribs out towards the knuckles. The
            // clamp leaves three of them, at -19, 0 and 19: a `rib` of 30 rounds to 2 but is held
            // at 1.
            const float rib = point.x / (0.55f + point.z * 0.006f);
            const float nearestRib = std::clamp(std::round(rib / 19), -1.0f, 1.0f) * 19;
            sew(palm, sdf::Box({rib, 0, arch}, {nearestRib, 0, 43}, {11, 60, 44}, 5));
        }
        sew(pads, std::abs(point.z + 19) - 8);

        // Cloth bunches over each joint.
        const float toJoint =
            std::min(std::abs(onBone.z), isTip ? length : std::abs(length - onBone.z));
        const float fold = std::sin(toJoint * 1.7f + 2 * noise::Gradient(point * 0.12f));
        // `fold + 0.5f` runs from -0.5 to 1.5, so creases darken the cloth by up to 30% but
        // brighten it by at most 10%.
        return color * (1 - 0.2f * onDigit * SmoothStep(8, 2, toJoint) * (fold + 0.5f));
    }

    // Held by value, since the painter leaves BuildGlovedArm inside a solid while the form there
    // is a local.
    HandForm form;
    Finish back, palm, pads, thread;
};

/// How far the sleeve's cloth stands out in folds, in -1..1.
float Folds(Vec3 point) {
    const Vec3 slanted(point.x * 0.018f, point.y * 0.018f, (point.z + point.x * 0.5f) * 0.03f);
    // Gives 1 where the noise crosses zero, which draws narrow ridges, and -1 once its size
    // reaches 0.5. The limit keeps stronger noise within the promised range.
    return 1 - 4 * std::min(std::abs(noise::Gradient(slanted)), 0.5f);
}

Solid BuildSleeve(const Finish& cloth) {
    constexpr int kSidesAround = 12;
    // Distance from the hem, and radius. The first ring tucks the hem in against the glove.
    const Vec2 stations[] = {
        {4, 26},  {-3, 35},  {2, 38},   {24, 39},  {29, 38},  {42, 44},           {62, 45},
        {84, 48}, {110, 50}, {145, 53}, {190, 56}, {270, 58}, {kSleeveLength, 62}};
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& station : stations) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < kSidesAround; ++side) {
            const Vec2 spoke =
                OnCircle(360.0f * static_cast<float>(side) / kSidesAround) * Vec2(1, 0.84f);
            const float z = kSleeveStart - station.x;
            // The swell is zero up to 26 mm from the hem and complete at 45 mm, so the cuff keeps
            // its plain shape and the folds start behind its seam.
            const float swell =
                3.5f * SmoothStep(26, 45, station.x) * Folds(Vec3(spoke * station.y, z));
            ring.emplace_back(spoke * (station.y + swell), z);
        }
    }
    // Shades with the same Folds that shape the rings, so light and dark fall where the cloth
    // stands out or sinks in.
    const auto paint = [cloth](const Spot& spot) {
        const float fromHem = kSleeveStart - spot.position.z;
        const float seams =
            SmoothStep(1.8f, 0.4f, std::min(std::abs(fromHem - 26), std::abs(fromHem - 5)));
        return cloth.At(spot) *
               (0.92f + 0.2f * SmoothStep(26, 45, fromHem) * Folds(spot.position) - 0.35f * seams);
    };
    return {.mesh = shapes::Loft(rings, shapes::Ends::Capped).Bind(kForearmBone),
            .paint = paint,
            .detail = 0.45f};
}

}  // namespace

std::vector<Solid> BuildGlovedArm(const DataNode& recipe, const Catalogue& catalogue) {
    const auto finish = [&](const char* key) {
        return Finish::Read(catalogue.Find("finishes", recipe[key]));
    };
    const HandForm form;
    Mesh glove = sdf::Surface(form, {{-125, -90, -75}, {75, 35, 195}}, 1.6f);
    glove.Simplify(recipe["triangles"].As<std::size_t>());
    for (Vertex& vertex : glove.vertices) {
        vertex.normal = sdf::Normal(form, vertex.position, 1.5f);
        BindToHand(vertex, form);
    }
    const GlovePainter painter{form, finish("back"), finish("palm"), finish("pads"),
                               finish("thread")};
    return {{std::move(glove), painter}, BuildSleeve(finish("sleeve"))};
}

}  // namespace forge::gear
