/*
 * Turns a recipe for something held in the hands into a textured, animated model with a set of
 * measurements. The constructor assembles the shapes; Build bakes them, creates the nodes, sets
 * their rest pose and samples each motion into a clip. AddNodes records in `followers_` and
 * `bones_` which node follows what, and NodePoses reads these for the rest pose and the clips
 * alike, so it must run afterwards. A recipe with ammunition counts as a firearm and gets moving
 * parts, anchors for upgrades and aiming measurements.
 */
#include "engine/core/description.h"
#include "forge/gear/bake.h"
#include "forge/gear/performer.h"
#include "forge/gear/piece.h"

namespace forge::gear {
namespace {

constexpr float kFramesPerSecond = 50;
/// The store switches every child on, so what must not be seen is made too small to see.
constexpr float kHiddenScale = 1e-3f;

class HeldBuilder {
public:
    HeldBuilder(const DataNode& recipe, const Catalogue& catalogue)
        : recipe_(recipe),
          catalogue_(catalogue),
          isFirearm_(recipe.Find("ammunition") != nullptr),
          hip_(ReadPose(recipe["hip"])) {
        recipe.AllowOnly(
            {"shapes", "motions", "hip", "eye", "ammunition", "upgrades", "sightRides", "texture"});
        assembly_.Add(recipe["shapes"], catalogue);
        if (!isFirearm_) return;

        // The store turns a gun about its root. Loose rounds are baked well away from its shade.
        const Bounds bounds = assembly_.Merged().Measure();
        // Measured before the loose rounds are added, as their places 1000 and 2000 mm below would
        // drag the centre down. x is dropped to keep the root in the plane x = 0. Without
        // ammunition the centre stays at the recipe's origin.
        centre_ = bounds.Center() * Vec3(0, 1, 1);
        const auto ammunition = recipe["ammunition"].As<std::array<DataNode, 2>>();
        assembly_.AddPart(ammunition[0], catalogue, "round", {0, -1000, 0});
        assembly_.AddPart(ammunition[1], catalogue, "casing", {0, -2000, 0});
    }

    Piece Build(const std::string& name) {
        const Performer performer(recipe_["motions"], assembly_, catalogue_);
        piece_.texture = Bake(assembly_.solids, {recipe_.Get("texture", 1024)});
        piece_.model.AddMaterial(GearMaterial(name));

        const Motion still;
        const Moment rest = performer.At(still, 0, hip_);
        AddNodes(rest);
        for (const auto& [node, pose] : NodePoses(rest, still, 0))
            piece_.model.nodes[node].pose = pose;
        for (const auto& [clip, motion] : performer.Motions()) AddClip(clip, motion, performer);
        if (isFirearm_) MeasurePoses();
        // Moves the finished piece out of the builder, so Build can be called once per builder.
        return std::move(piece_);
    }

private:
    /// A node that follows a carrier, and the carrier that its parent follows, if any.
    struct Follower {
        int node = kNone;
        Carrier carrier = Carrier::Gun;
        std::optional<Carrier> parent = {};
    };

    Vec3 Point(const std::string& name) const { return assembly_.Point(name, recipe_["shapes"]); }

    // Shifts the mesh so that the group's named point becomes the node's origin. The node then
    // turns about that point, and can sit under an anchor without an offset of its own.
    int AddGroup(const std::string& group, int parent) {
        return AddShown(piece_.model, group, std::move(assembly_.Merged(group).Move(-Point(group))),
                        kWeaponLayer, parent);
    }

    int AddAnchor(const std::string& name, int parent, Vec3 at = Vec3(0)) {
        const int node = piece_.model.AddNode(name, parent, InMetres({at}));
        piece_.model.nodes[node].extras["layer"] = kWeaponLayer;
        return node;
    }

    void AddNodes(const Moment& rest) {
        const int body = AddShown(piece_.model, kBody, assembly_.Merged(kBody), kWeaponLayer);
        followers_.push_back({body, Carrier::Gun});
        // kSides runs in the order of the enum's values, which lets `bones_` be indexed by side
        // later on.
        for (const Side side : kSides) {
            bones_.push_back(
                AddArmBones(piece_.model, kNone, side, rest.arms[static_cast<std::size_t>(side)]));
        }
        if (!isFirearm_) return;

        const int action = AddGroup("action", body);
        followers_.push_back({action, Carrier::Action, Carrier::Gun});

        // The part that a gun comes with is its anchor's only child: an upgrade replaces all there.
        for (const std::string group : {"muzzle", "sight", "magazine"}) {
            // A sight that rides hangs from the action and moves with it. Its offset is then taken
            // from the action's point, because that is where AddGroup put the action's origin.
            const bool rides = group == "sight" && recipe_.Get("sightRides", false);
            const int anchor =
                rides ? AddAnchor("sightParent", action, Point(group) - Point("action"))
                      : AddAnchor(group + "Parent", body, Point(group));
            AddGroup(group, anchor);
            // The anchor follows the carrier, not the mesh below it, so a magazine put in by an
            // upgrade moves in the same way.
            if (group == "magazine")
                followers_.push_back({anchor, Carrier::Magazine, Carrier::Gun});
        }
        AddAnchor("barrelParent", body, Point("muzzle") * 0.75f);
        // Lies behind the centre by 0.6 of the distance to the muzzle along z: with the centre at
        // 100 and the muzzle at 400, it is at 100 - 180 = -80.
        AddAnchor("gunStockParent", body, centre_ - (Point("muzzle") - centre_) * Vec3(0, 0, 0.6f));
        followers_.push_back({AddGroup("round", body), Carrier::Round, Carrier::Gun});
        followers_.push_back({AddGroup("casing", body), Carrier::Casing, Carrier::Gun});
        const int grenade = AddAnchor("stungrenade_body_M", kNone);
        followers_.push_back({grenade, Carrier::Grenade});
        followers_.push_back(
            {AddAnchor("stungrenade_ring_M", grenade), Carrier::Ring, Carrier::Grenade});
        followers_.push_back({AddAnchor("telescopeParent", kNone), Carrier::Goggles});
    }

    // Gives poses relative to each node's parent, in metres. A node with a followed parent needs
    // no shift by the centre, since that would cancel out; those without one are moved from the
    // recipe's space to the root's.
    std::map<int, Pose> NodePoses(const Moment& moment, const Motion& motion, float time) const {
        const Pose toRoot{-centre_};
        std::map<int, Pose> poses;
        for (const auto& [node, carrier, parent] : followers_) {
            poses[node] =
                InMetres((parent ? Inverse(moment.Of(*parent)) : toRoot) * moment.Of(carrier));
            const bool isLoose = carrier == Carrier::Round || carrier == Carrier::Casing;
            if (isLoose && !motion.paths[static_cast<std::size_t>(carrier)].Covers(time))
                poses[node].scale = Vec3(kHiddenScale);
        }
        for (const Side side : kSides) {
            ArmPose arm = moment.arms[static_cast<std::size_t>(side)];
            // The wrist alone is shifted, because the other bones are relative to it or to each
            // other.
            arm.wrist = toRoot * arm.wrist;
            const auto bones = BonePoses(side, arm);
            for (int bone = 0; bone < kArmBoneCount; ++bone)
                poses[bones_[static_cast<std::size_t>(side)][bone]] = bones[bone];
        }
        return poses;
    }

    /// Every clip keys every node, so that none inherits a pose from the clip before it.
    void AddClip(const std::string& name, const Motion& motion, const Performer& performer) {
        // Both cases give the pose of the recipe's origin in the view. A motion's root describes
        // the model's root instead, so the centre is taken off first.
        const Pose inView = motion.root ? *motion.root * Pose{-centre_} : hip_;
        Clip clip{name, motion.loops};
        // At least 8 steps, so that short motions keep their shape: 0.1 s would give 5 steps but
        // gets 8. A motion of 1.5 s gets 75 steps and 76 keys, as both ends are included.
        const int frames = std::max(8, static_cast<int>(motion.length * kFramesPerSecond));
        for (int frame = 0; frame <= frames; ++frame) {
            // Dividing by the number of steps puts the last key exactly on the motion's length,
            // even when that is no whole number of frames.
            const float time =
                motion.length * (static_cast<float>(frame) / static_cast<float>(frames));
            for (const auto& [node, pose] :
                 NodePoses(performer.At(motion, time, inView), motion, time)) {
                clip.tracks[node].Add(time, pose);
            }
        }

        // Bones keep their size, and all but the wrists their place on their parent.
        for (const std::vector<int>& arm : bones_) {
            for (const int bone : arm) {
                clip.tracks[bone].scales = {};
                if (bone != arm[kHandBone]) clip.tracks[bone].positions = {};
            }
        }
        piece_.model.clips.push_back(std::move(clip));

        Yaml& measured = piece_.measurements["clips"][name];
        measured["length"] = motion.length;
        if (motion.root) {
            measured["rootPosition"] = motion.root->position * kMillimetre;
            measured["rootEuler"] = engine::ToEuler(motion.root->rotation);
        }
        for (const auto& [sound, time] : motion.sounds) measured["sounds"][sound] = time;
    }

    void MeasurePoses() {
        // The reverse of the shift in AddClip: from the pose of the recipe's origin to that of the
        // model's root.
        const Pose hip = InMetres(hip_ * Pose{centre_});
        const Vec3 eye(0, Point("aim").y, recipe_["eye"].As<float>());
        DataNode sight = recipe_["upgrades"]["sight"];
        sight.SetText(sight.Text() + "_1");
        // A separate assembly, so that the upgrade is measured without becoming part of this model
        // or its triangle count.
        Assembly upgraded;
        upgraded.AddPart(sight, catalogue_, "sight", Point("sight"));
        // How much higher the upgraded sight's aiming point lies. If it is 12 mm higher, the shift
        // below is -0.012 m, which brings it back to the height of the eye.
        const float rise = upgraded.Point("aim", sight).y - eye.y;

        piece_.measurements["triangles"] = assembly_.Merged().TriangleCount();
        piece_.measurements["hipPosition"] = hip.position;
        piece_.measurements["hipEuler"] = engine::ToEuler(hip.rotation);
        // Where the root must be, seen from the eye, for the eye to be level with the sight's
        // aiming point.
        piece_.measurements["aimPosition"] = (centre_ - eye) * kMillimetre;
        piece_.measurements["upgradedAimShift"] = Vec3(0, -rise * kMillimetre, 0);
    }

    const DataNode& recipe_;
    const Catalogue& catalogue_;
    const bool isFirearm_;
    const Pose hip_;  // Of the recipe's origin, in the camera's space.
    Assembly assembly_;
    Vec3 centre_{0};  // The model's root, in the recipe's space.
    Piece piece_;
    std::vector<Follower> followers_;
    std::vector<std::vector<int>> bones_;
};

}  // namespace

Piece BuildHeld(const std::string& name, const DataNode& recipe, const Catalogue& catalogue) {
    return HeldBuilder(recipe, catalogue).Build(name);
}

}  // namespace forge::gear
