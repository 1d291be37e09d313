#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forge/core/job.h"
#include "forge/core/mesh.h"
#include "forge/gear/finish.h"

namespace forge::gear {

/// Recipes, and everything up to the finished model, measure in millimetres.
inline constexpr float kMillimetre = 0.001f;

/// The group of whatever does not name another.
inline constexpr const char* kBody = "body";

/// One shape of one material.
struct Solid {
    Mesh mesh;
    /// The colour, with the gloss in its alpha. Called from several threads at once.
    std::function<Vec4(const Spot&)> paint;
    std::string group = kBody;  ///< Solids of a group move together.
    float metal = 0;
    float glow = 0;
    float detail = 1;  ///< Texels to a length, relative to other solids.
};

/// Named entries that recipes share, gathered from several files.
class Catalogue {
public:
    /// Gathers the `finishes`, `parts` and `motions` of every file in the folder "catalogue".
    static Catalogue Read(RecipeReader& recipes);

    /// The entry of a section that `name` names; fails at `name`'s place if there is none.
    const DataNode& Find(const std::string& section, const DataNode& name) const;

private:
    std::map<std::pair<std::string, std::string>, DataNode> entries_;  // By section and name.
};

/// A recipe's shapes, built and put in their places.
struct Assembly {
    /// Builds a list of shapes and adds them.
    void Add(const DataNode& list, const Catalogue& catalogue);
    /// Adds a part of the catalogue as a group of its own with its pivot `at`.
    void AddPart(const DataNode& name, const Catalogue& catalogue, const std::string& group,
                 Vec3 at);

    /// All solids of the groups for which `isWanted` holds, as one mesh.
    Mesh Merged(const std::function<bool(const std::string&)>& isWanted) const;
    Mesh Merged(const std::string& group) const;
    Mesh Merged() const;

    /// Fails at `asker`'s place if there is no such point.
    Vec3 Point(const std::string& name, const DataNode& asker) const;

    std::vector<Solid> solids;
    /// The points that shapes have named, and under each group's name its pivot.
    std::map<std::string, Vec3> points;
};

}  // namespace forge::gear
