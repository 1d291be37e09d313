#pragma once

#include <array>
#include <vector>

#include "forge/core/image.h"
#include "forge/core/mesh.h"
#include "forge/landscapes/recipe.h"

namespace forge::landscapes {

/// One variant of a kind of plant or rock.
struct Prop {
    /// How far it reaches from its axis at a height above its foot.
    float RadiusAt(float y) const;

    std::string name;
    PropKind kind;
    /// A plant is lit once, with the sun to its left. Rocks are lit where they lie.
    Mesh mesh;
    Vec2 extent{0};  ///< The greatest radius and height.
    std::array<float, 8> radii{};
    engine::Rect card;  ///< Its pixels in the kit's picture of cards.
};

/// The props of a region, and flat pictures of them that stand in far away and in the water.
class Kit {
public:
    explicit Kit(const Region& region);

    /// A variant of the kind that `name` names. Fails there if the region has none.
    const Prop& Pick(const DataNode& name, Generator& random) const;
    /// The same for a kind drawn from a map of weights, by `share` in 0..1.
    const Prop& Pick(const DataNode& weights, float share, Generator& random) const;

    const Image& Sprigs() const { return sprigs_; }
    Image PaintCards() const;
    /// A prop's card in its own space, facing -z.
    Mesh Card(const Prop& prop) const;

private:
    const Prop& Variant(const std::string& name, const DataNode& place, Generator& random) const;
    void LightPlant(Prop& prop, const Daylight& daylight) const;
    void PackCards();

    Image sprigs_;
    std::vector<Prop> props_;
    glm::ivec2 cardsSize_{0};
};

}  // namespace forge::landscapes
