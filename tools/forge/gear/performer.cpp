/*
 * Works out where a gun's moving parts and both arms are at any time of a clip. The constructor
 * looks up the pivots, gathers holds and clips from the sets it is given, and then fits each hold
 * to the gun's shape, which needs the pivots. At places the carriers first and the arms after
 * them, since a hand follows whatever its hold is on. Holds are solved once, in the space of their
 * carrier, and GraspAt brings them into the recipe's space for each moment.
 */
#include "forge/gear/performer.h"

#include "engine/core/description.h"

namespace forge::gear {
namespace {

/// What each carrier rides on, and the point or group of the gun at which it rests.
struct Mount {
    Carrier parent;
    const char* pivot;
};
// One row for each Carrier, in the order of the enum. At fills the poses in this order, so a
// parent has to stand above its riders, as the grenade does above its ring. The gun names itself
// and so starts from the pose that a new Moment holds.
constexpr std::array<Mount, kCarrierCount> kMounts = {{{Carrier::View, ""},
                                                       {Carrier::Gun, ""},
                                                       {Carrier::Gun, "action"},
                                                       {Carrier::Gun, "magazine"},
                                                       {Carrier::Gun, "port"},
                                                       {Carrier::Gun, "ejector"},
                                                       {Carrier::View, ""},
                                                       {Carrier::Grenade, ""},
                                                       {Carrier::View, ""}}};

/// In the camera's space: where the forearms point back to.
constexpr Vec3 kElbows[] = {{-170, -540, 330}, {380, -480, 40}};
constexpr float kMostWristBend = 58;

// Gives the turn relative to the wrist, so both arguments must be in the same space. From a wanted
// angle of 46 upwards the share drops below 1, and the bend nears its limit without reaching it:
// 88 gives 58 / 100 of the way, about 51.
Quat ForearmTurn(const Pose& wrist, Vec3 elbow) {
    const Quat wanted = RotationBetween(-kForward, Inverse(wrist) * elbow);
    const Quat straight(1, 0, 0, 0);
    return engine::Slerp(straight, wanted,
                         kMostWristBend / (engine::AngleBetween(straight, wanted) + 12));
}

/// A hand between two holds opens, and swings clear of whatever lies between them.
Grasp Between(const Grasp& from, const Grasp& to, float share, bool letsGo) {
    const float reach = glm::distance(from.wrist.position, to.wrist.position);
    // Zero at both holds and greatest halfway, so the hand leaves and arrives exactly in its
    // grasp. When the hold stays the same it is 0 throughout, and the hand slides without opening.
    const float free = letsGo ? std::sin(share * kPi) : 0;
    Grasp grasp{{glm::mix(from.wrist.position, to.wrist.position, share),
                 engine::Slerp(from.wrist.rotation, to.wrist.rotation, share)}};
    // Lifts along the wrist's own up: holds 100 apart give 25 halfway, and from 140 on the lift
    // stays at 35.
    grasp.wrist.position += grasp.wrist.rotation * kUp * (free * std::min(reach * 0.25f, 35.0f));
    for (int digit = 0; digit < kDigitCount; ++digit) {
        grasp.shape[digit] = glm::mix(glm::mix(from.shape[digit], to.shape[digit], share),
                                      kRelaxedHand[digit], free * 0.8f);
    }
    return grasp;
}

}  // namespace

Performer::Performer(const DataNode& motions, const Assembly& gun, const Catalogue& catalogue) {
    for (std::size_t i = 0; i < kCarrierCount; ++i) {
        // A carrier whose point this gun lacks keeps its pivot at the origin.
        const auto pivot = gun.points.find(kMounts[i].pivot);
        if (pivot != gun.points.end()) pivots_[i] = pivot->second;
    }
    std::map<std::string, DataNode> holds;
    for (const DataNode& name : motions.Items()) {
        // An entry is either the name of a set in the catalogue or a set written out in place.
        const DataNode& set = name.IsText() ? catalogue.Find("motions", name) : name;
        set.AllowOnly({"holds", "clips"});
        holds = set.Get("holds", std::move(holds));
        for (const auto& [clip, node] : set.Get("clips", std::map<std::string, DataNode>()))
            motions_[clip] = Motion::Read(node);
    }
    // Waits until every set is read, so that a hold replaced by a later set is not solved in vain.
    for (const auto& [name, node] : holds) holds_[name] = Fit(node, gun, catalogue);

    for (const Side side : kSides) {
        // What ArmAt falls back on when a clip has no keys for a hand. A gun with such a clip
        // therefore needs holds called "support" and "grip", or GraspAt fails.
        DataNode name = motions;
        name.SetText(side == Side::Left ? "support" : "grip");
        resting_[static_cast<std::size_t>(side)] = {{0, name}};
    }
}

Performer::Hold Performer::Fit(const DataNode& node, const Assembly& gun,
                               const Catalogue& catalogue) const {
    node.AllowOnly({"left", "on", "part", "at", "offset", "palm", "fingers", "seat", "padding",
                    "thumb", "index"});
    const Carrier carrier = ReadCarrier(node["on"]);
    // Measures from the carrier's pivot, so that the hold travels with it: a point at z 120 on a
    // carrier with its pivot at 100 becomes 20.
    const auto pointOf = [&](const DataNode& name) {
        return gun.Point(name.Text(), name) - pivots_[static_cast<std::size_t>(carrier)];
    };

    Approach approach;
    approach.side = node.Get("left", false) ? Side::Left : Side::Right;
    approach.target =
        node.Get("offset", Vec3(0)) + (node.Find("at") ? pointOf(node["at"]) : Vec3(0));
    approach.palm = node["palm"].As<Vec3>();
    approach.fingers = node["fingers"].As<Vec3>();
    approach.seat = node.Get("seat", approach.seat);
    approach.padding = node.Get("padding", approach.padding);
    for (int digit = 0; digit < kDigitCount; ++digit) {
        // A finger's tip is either a named point of the gun or an offset from the target.
        if (const DataNode* tip = node.Find(kDigits[digit].name)) {
            approach.tips[digit] =
                tip->IsText() ? pointOf(*tip) : approach.target + tip->As<Vec3>();
        }
    }

    // What the hand closes on: a part of the catalogue, the gun as a whole, or one group of it.
    Mesh object;
    const std::string& group = node["on"].Text();
    if (const DataNode* part = node.Find("part")) {
        Assembly loose;
        loose.AddPart(*part, catalogue, kBody, Vec3(0));
        object = loose.Merged();
    } else if (carrier == Carrier::Gun) {
        object = gun.Merged([](const std::string& other) { return other != "sight"; });
    } else if (gun.points.contains(group)) {
        // The group is moved so that its own point lies at the origin, as the hold is solved in
        // the carrier's space.
        object = gun.Merged(group).Move(-gun.points.at(group));
    }
    return {carrier, SolveGrasp(approach, TriangleTree(object))};
}

// The view comes from `inView` alone; its path in the clip is not played here.
Moment Performer::At(const Motion& motion, float time, const Pose& inView) const {
    Moment moment;
    moment.carriers[static_cast<std::size_t>(Carrier::View)] = Inverse(inView);
    for (std::size_t i = 1; i < kCarrierCount; ++i) {
        // Read from right to left: the path moves the carrier about its pivot, and the parent then
        // carries both along.
        moment.carriers[i] =
            moment.Of(kMounts[i].parent) * Pose{pivots_[i]} * motion.paths[i].At(time);
    }
    for (const Side side : kSides)
        moment.arms[static_cast<std::size_t>(side)] = ArmAt(side, motion, time, moment);
    return moment;
}

// The key's offset applies in the carrier's space, so it turns along with the carrier.
Grasp Performer::GraspAt(const HandKey& key, const Moment& moment) const {
    const auto hold = holds_.find(key.hold.Text());
    if (hold == holds_.end())
        key.hold.Fail("none of this gun's motions has a hold called " + key.hold.Text());
    const Grasp& grasp = hold->second.grasp;
    return {moment.Of(hold->second.carrier) * Pose{key.offset} * grasp.wrist, grasp.shape};
}

ArmPose Performer::ArmAt(Side side, const Motion& motion, float time, const Moment& moment) const {
    const auto hand = static_cast<std::size_t>(side);
    const std::vector<HandKey>& keys =
        motion.hands[hand].empty() ? resting_[hand] : motion.hands[hand];
    // Finds the last key that has been reached. With keys at 0, 0.4 and 1, time 0.5 lies between
    // the second and third; past the last key, both ends are that key.
    std::size_t passed = 0;
    while (passed + 1 < keys.size() && keys[passed + 1].time <= time) ++passed;
    const HandKey& from = keys[passed];
    const HandKey& to = keys[std::min(passed + 1, keys.size() - 1)];
    const Grasp grasp =
        Between(GraspAt(from, moment), GraspAt(to, moment), SmoothStep(from.time, to.time, time),
                from.hold.Text() != to.hold.Text());

    // Elbows sink along with a hand that is lowered out of sight, so that no sleeve swings up.
    const Pose& view = moment.Of(Carrier::View);
    Vec3 elbow = kElbows[hand];
    // In the camera's space, a wrist at y -400 pulls the elbow down to -600, while one at -300
    // leaves it at the usual height.
    elbow.y = std::min(elbow.y, (Inverse(view) * grasp.wrist.position).y - 200);
    return {grasp.wrist, ForearmTurn(grasp.wrist, view * elbow), grasp.shape};
}

}  // namespace forge::gear
