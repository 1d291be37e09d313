#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "forge/animals/skeleton.h"

/// What a recipe says of an animal; docs/content.md explains the keys. Only the right half (x >= 0)
/// is described. Lengths are metres, but head lengths on the head. A `Vec4` is a point and a
/// radius.
namespace forge::animals {

/// A slice across a trunk, a skull or a jaw.
struct Section {
    friend Section operator+(const Section& a, const Section& b) {
        return {a.forward + b.forward, a.top + b.top, a.bottom + b.bottom,
                a.halfWidth + b.halfWidth};
    }
    friend Section operator*(const Section& a, float factor) {
        return {a.forward * factor, a.top * factor, a.bottom * factor, a.halfWidth * factor};
    }
    friend Section operator*(float factor, const Section& a) { return a * factor; }
    friend Section operator-(const Section& a, const Section& b) { return a + b * -1; }

    float forward = 0;
    float top = 0;
    float bottom = 0;
    float halfWidth = 0;
};

/// Flesh added or scooped out between two balls.
struct Lump {
    Vec4 from{0};
    Vec4 to{0};
    Vec3 squash{1};
    float blend = 0;
    bool hollow = false;
    Bone bone = Bone::Head;
};

struct Eye {
    Vec3 at{0};         ///< Near the skin; the eye is set into it.
    float size = 0;     ///< Half its length.
    float open = 0.6f;  ///< Height over length.
    float slant = 0;    ///< Degrees by which the outer corner is higher.
    float gaze = 60;    ///< Degrees outward from straight ahead.
    Vec2 pupil{0.45f};  ///< Half-sizes, as shares of the iris.
    float brow = 1;
};

struct Ear {
    Vec3 root{0};
    Vec3 tip{0};
    float width = 0;
    float point = 1;    ///< 0.5 is round, 1 a leaf, more a spearhead.
    float base = 0.3f;  ///< Width at the root, as a share of the greatest.
    float facing = 30;  ///< Degrees outward from straight ahead.
};

struct Head {
    Vec3 ToBody(Vec3 point) const { return origin + rotation * point * length; }
    Vec3 FromBody(Vec3 point) const { return glm::conjugate(rotation) * (point - origin) / length; }

    Vec3 origin{0};
    float pitch = 0;
    Quat rotation{1, 0, 0, 0};
    float length = 0;
    std::vector<Section> skull;
    std::vector<Section> jaw;
    float taper = 0;  ///< Above 0 the skull narrows downward.
    float boxiness = 0;
    Vec3 hinge{0};
    float mouthCorner = 0;
    float fangs = 0;  ///< Their length; 0 for a mouth without teeth.
    std::vector<Lump> lumps;
    Eye eye;
    std::optional<Ear> ear;
};

enum class Foot { Cloven, Hoof, Paw, Sole };

/// From the top: the pivot in the trunk, elbow or stifle, knee or hock, fetlock, toe.
using LegJoints = std::array<Vec4, 5>;

struct Legs {
    LegJoints fore{};
    LegJoints hind{};
    Foot foot = Foot::Cloven;
    float boniness = 1;  ///< 1 for shanks of skin and bone, 0 for pillars.
};

/// A sheet of feathers between two edges, which run outward.
struct Vane {
    std::vector<Vec3> leading;
    std::vector<Vec3> trailing;
    int feathers = 0;
};

struct Wings {
    /// How far along the wing it bends.
    static constexpr float kWrist = 0.45f;

    Vane wing;
    Vane tail;
    float beatSeconds = 0;
};

enum class View { Side, Top, Front };

/// Where on the animal something goes. Every condition that is given must hold.
struct Area {
    std::vector<Part> parts;
    bool onHead = false;  ///< Measured in head lengths, along the head.
    View view = View::Side;
    std::vector<Vec3> stroke;  ///< Points as seen from `view`, with a radius.
    float soft = 0;
    std::optional<Vec2> up;   ///< Fades in between these values of the normal's y.
    std::optional<Vec2> out;  ///< Likewise for its x.
};

struct Stripes {
    std::vector<Vec3> across;  ///< A line that they cross squarely, with their spacing there.
    float width = 0.5f;        ///< As a share of the spacing.
    float wobble = 0.3f;
    float broken = 0;  ///< How much they swell, thin out and end.
};

/// One stroke of paint. Colours are names in the palette.
struct Mark {
    std::string color;
    std::string between;  ///< Under a pattern; empty leaves what is there.
    float opacity = 1;
    bool bare = false;  ///< Skin or horn, without hair.
    Area area;
    std::optional<Stripes> stripes;
    std::optional<Vec2> spots;    ///< Spacing, and radius as a share of it.
    std::optional<float> mottle;  ///< The size of its clouds.
};

/// Locks of long hair.
struct Fur {
    Area area;
    int count = 0;
    float length = 0;
    float lift = 0;  ///< Degrees off the skin.
    Vec3 flow{0};
};

/// A mane that stands on the midline.
struct Crest {
    std::vector<Vec3> path;  ///< Forward, up (near the skin) and height.
    float lean = 0;          ///< Degrees backward.
    float ragged = 0;
};

struct Beam {
    std::vector<Vec4> path;
    std::optional<float> from;  ///< For a tine: how far along the first beam it starts.
    int segments = 0;
    Vec2 spiral{0};  ///< Turns and radius.
};

struct Horns {
    Vec3 root{0};
    float size = 1;
    std::vector<Beam> beams;
    int sides = 0;
    float rings = 0;
    bool tusks = false;
};

struct Gait {
    float walk = 0;  ///< Metres a second.
    float run = 0;
    float flex = 0;      ///< Degrees that the back bends in a gallop.
    float tailLift = 1;  ///< How high the tail goes when roused, compared with most.
};

enum class Temper { Grazer, Hunter };

using Palette = std::map<std::string, Vec3>;

struct Species {
    /// The height of the hips, which is the unit of every movement.
    float Stature() const {
        return legs ? legs->hind[0].y : trunk.back().forward - trunk[0].forward;
    }
    /// The slice of the trunk at a place along it.
    Section TrunkAt(float forward) const;
    /// x from the midline to the flank, y from breastbone to back, z in chest depths from the
    /// elbow.
    Vec3 InChest(Vec3 shares) const;

    std::string name;
    std::vector<Section> trunk;
    float keel = 0;  ///< Above 0 the trunk narrows downward.
    std::array<Vec4, 3> neck{};
    float neckWidth = 1;
    std::vector<Vec4> tail;
    std::vector<Lump> lumps;
    Head head;
    std::optional<Legs> legs;    ///< Beasts have these,
    std::optional<Wings> wings;  ///< and birds these.
    std::optional<Horns> horns;
    std::optional<Horns> bossHorns;

    Palette colors;
    Palette bossColors;  ///< Empty for a species without a boss.
    float hair = 0;      ///< The length of the coat's hairs.
    float grizzle = 0;   ///< How much they differ in tone.
    std::vector<Mark> marks;
    std::vector<Fur> fur;
    std::optional<Crest> crest;

    Gait gait;
    Temper temper = Temper::Grazer;
    bool charges = false;
};

/// Reads a recipe laid over that of its `family`. Throws `engine::DataError` for a bad one.
Species ReadSpecies(std::string name, const engine::DataNode& recipe,
                    const engine::DataNode& family);

}  // namespace forge::animals
