#pragma once

#include <map>
#include <string>

#include "forge/gear/assembly.h"
#include "forge/gear/grasp.h"
#include "forge/gear/motion.h"

namespace forge::gear {

/// Everything that moves, at one moment of a clip, in the space of the gun's recipe.
struct Moment {
    const Pose& Of(Carrier carrier) const { return carriers[static_cast<std::size_t>(carrier)]; }

    std::array<Pose, kCarrierCount> carriers;
    std::array<ArmPose, 2> arms;  ///< By `Side`.
};

/// Acts the catalogue's motions out with one gun: fits the hands to it and moves them between
/// holds.
class Performer {
public:
    /// `motions` names entries of the catalogue; later ones replace holds and clips of earlier
    /// ones.
    Performer(const DataNode& motions, const Assembly& gun, const Catalogue& catalogue);

    const std::map<std::string, Motion>& Motions() const { return motions_; }

    /// `inView` is where the recipe's origin is in the camera's space.
    Moment At(const Motion& motion, float time, const Pose& inView) const;

private:
    struct Hold {
        Carrier carrier = Carrier::Gun;
        Grasp grasp;
    };

    Hold Fit(const DataNode& node, const Assembly& gun, const Catalogue& catalogue) const;
    Grasp GraspAt(const HandKey& key, const Moment& moment) const;
    ArmPose ArmAt(Side side, const Motion& motion, float time, const Moment& moment) const;

    std::array<Vec3, kCarrierCount> pivots_{};
    std::map<std::string, Hold> holds_;
    std::map<std::string, Motion> motions_;
    std::array<std::vector<HandKey>, 2> resting_;
};

}  // namespace forge::gear
