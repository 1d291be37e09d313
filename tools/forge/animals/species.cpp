/*
 * Turns a recipe into a `Species`, checking it on the way. `ReadSpecies` lays the species' own
 * recipe over its family's, then hands each branch to a small reader that rejects unknown keys,
 * fills in defaults and swaps recipe axes for model axes. Readers report trouble through `Fail` on
 * the offending node. Order matters in places: the neck is read before the head that sits on it,
 * and the palette before the marks that name its colours. `TrunkAt` and `InChest` later measure
 * places on the finished trunk.
 */
#include "forge/animals/species.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/description.h"

namespace forge::animals {
namespace {

using engine::DataNode;

/// Maps are merged key by key; anything else in `over` replaces what is under it.
DataNode Overlaid(DataNode under, const DataNode& over) {
    // A list is replaced whole, never joined. A family's horns with a root and a size, under a
    // species that gives only a size, keep the root and take the new size.
    if (!under.IsMap() || !over.IsMap()) return over;
    for (const DataNode::Entry& entry : over.Entries()) {
        if (DataNode* existing = under.Find(entry.key)) {
            *existing = Overlaid(*existing, entry.value);
        } else {
            under.Entries().push_back(entry);
        }
    }
    // `under` is a copy, so the family's recipe stays as it was for other uses.
    return under;
}

/// Recipes are drawn from the side, so their points are [forward, up, out, radius].
Vec4 ReadBall(const DataNode& node) {
    const Vec4 ball = node.As<Vec4>();
    if (ball.w <= 0) node.Fail("a radius must be above 0");
    // Swaps forward and out: [0.5, 1.2, 0.1, 0.08] becomes x 0.1, y 1.2, z 0.5 with a radius of
    // 0.08.
    return {ball.z, ball.y, ball.x, ball.w};
}

Vec3 ReadPoint(const DataNode& node) {
    const Vec3 point = node.As<Vec3>();
    return {point.z, point.y, point.x};
}

// Keeps the order as written, for strokes and crests, whose numbers are not points in model space.
Vec3 ReadTriple(const DataNode& node) {
    return node.As<Vec3>();
}

float ReadPositive(const DataNode& node) {
    const float value = node.As<float>();
    if (value <= 0) node.Fail("expected a number above 0");
    return value;
}

template <class Read>
auto ReadList(const DataNode& node, std::size_t least, Read read) {
    if (node.Items().size() < least) node.Fail(fmt::format("expected at least {} entries", least));
    // The call inside `decltype` is never run; it only gives the type of the entries.
    std::vector<decltype(read(node))> items;
    // Entries are read strictly in order, which `ReadSections` needs to compare each with the one
    // before.
    for (const DataNode& item : node.Items()) items.push_back(read(item));
    return items;
}

template <class Read>
auto ReadListIfAny(const DataNode& map, std::string_view key, Read read) {
    return ReadList(map.Get(key, DataNode()), 0, read);
}

template <class Read>
auto ReadIfAny(const DataNode& map, std::string_view key, Read read) {
    const DataNode* node = map.Find(key);
    // A key that is present but empty counts as absent, so a species can drop something optional
    // that its family brings.
    return node && !node->IsEmpty() ? std::optional(read(*node)) : std::nullopt;
}

template <std::size_t Count>
std::array<Vec4, Count> ReadBalls(const DataNode& node) {
    const auto items = node.As<std::array<DataNode, Count>>();
    std::array<Vec4, Count> balls{};
    std::transform(items.begin(), items.end(), balls.begin(), ReadBall);
    return balls;
}

std::vector<Section> ReadSections(const DataNode& node) {
    // Lower than any real position, so the first section passes. Equal positions fail too, which
    // keeps a gap between neighbours for `TrunkAt` to divide by.
    float before = -1e9f;
    return ReadList(node, 2, [&](const DataNode& item) {
        const Vec4 numbers = item.As<Vec4>();
        if (numbers.x <= before) item.Fail("sections must run from back to front");
        // The numbers are forward, top, bottom and half width, so the second must exceed the
        // third.
        if (numbers.y <= numbers.z || numbers.w <= 0) item.Fail("a section needs height and width");
        before = numbers.x;
        return Section{numbers.x, numbers.y, numbers.z, numbers.w};
    });
}

Lump ReadLump(const DataNode& node) {
    node.AllowOnly({"from", "to", "squash", "blend", "hollow", "bone"});
    const Vec4 from = ReadBall(node["from"]);
    // Without `to` the lump is a single ball. The blend follows the first radius, so 0.05 gives
    // 0.03. The bone defaults to the head, for lumps of the trunk as well.
    return {.from = from,
            .to = ReadIfAny(node, "to", ReadBall).value_or(from),
            .squash = ReadIfAny(node, "squash", ReadPoint).value_or(Vec3(1)),
            .blend = node.Get("blend", from.w * 0.6f),
            .hollow = node.Get("hollow", false),
            .bone = node.Get("bone", Bone::Head)};
}

Eye ReadEye(const DataNode& node) {
    node.AllowOnly({"at", "size", "open", "slant", "gaze", "pupil", "brow"});
    // Default values come from the struct itself, so they are kept in one place.
    const Eye usual;
    return {ReadPoint(node["at"]),        ReadPositive(node["size"]),
            node.Get("open", usual.open), node.Get("slant", usual.slant),
            node.Get("gaze", usual.gaze), node.Get("pupil", usual.pupil),
            node.Get("brow", usual.brow)};
}

Ear ReadEar(const DataNode& node) {
    node.AllowOnly({"root", "tip", "width", "point", "base", "facing"});
    const Ear usual;
    return {ReadPoint(node["root"]),      ReadPoint(node["tip"]),
            ReadPositive(node["width"]),  node.Get("point", usual.point),
            node.Get("base", usual.base), node.Get("facing", usual.facing)};
}

Head ReadHead(const DataNode& node, Vec3 origin) {
    node.AllowOnly({"pitch", "length", "skull", "jaw", "taper", "boxiness", "hinge", "mouthCorner",
                    "fangs", "lumps", "eye", "ear"});
    const float pitch = node["pitch"].As<float>();
    // The origin is the last neck ball, in body space. The points and sections below stay in the
    // head's own space, in head lengths, until `ToBody` converts them.
    return {.origin = origin,
            .pitch = pitch,
            .rotation = AxisAngle(kRight, pitch),
            .length = ReadPositive(node["length"]),
            .skull = ReadSections(node["skull"]),
            .jaw = ReadSections(node["jaw"]),
            .taper = node.Get("taper", 0.0f),
            .boxiness = node.Get("boxiness", 0.0f),
            .hinge = ReadPoint(node["hinge"]),
            .mouthCorner = node["mouthCorner"].As<float>(),
            .fangs = node.Get("fangs", 0.0f),
            .lumps = ReadListIfAny(node, "lumps", ReadLump),
            .eye = ReadEye(node["eye"]),
            .ear = ReadIfAny(node, "ear", ReadEar)};
}

Legs ReadLegs(const DataNode& node) {
    node.AllowOnly({"fore", "hind", "foot", "boniness"});
    return {ReadBalls<5>(node["fore"]), ReadBalls<5>(node["hind"]), node["foot"].As<Foot>(),
            node.Get("boniness", 1.0f)};
}

Vane ReadVane(const DataNode& node) {
    node.AllowOnly({"leading", "trailing", "feathers"});
    return {ReadList(node["leading"], 2, ReadPoint), ReadList(node["trailing"], 2, ReadPoint),
            node["feathers"].As<int>()};
}

Wings ReadWings(const DataNode& node) {
    node.AllowOnly({"wing", "tail", "beatSeconds"});
    return {ReadVane(node["wing"]), ReadVane(node["tail"]), ReadPositive(node["beatSeconds"])};
}

// Does not reject unknown keys itself, as it reads from the node of a mark or a fur; those readers
// have to list its keys among their own.
Area ReadArea(const DataNode& node, bool onHead) {
    Area area;
    area.onHead = onHead;
    area.parts = node.Get("on", onHead ? std::vector{Part::Head} : std::vector<Part>());
    for (const auto& [key, view] :
         {std::pair{"side", View::Side}, {"top", View::Top}, {"front", View::Front}}) {
        // One view is kept. If several are given the later in this list wins, so `front` beats
        // `top` and `top` beats `side`.
        if (const DataNode* stroke = node.Find(key)) {
            area.view = view;
            area.stroke = ReadList(*stroke, 1, ReadTriple);
        }
    }
    // The two defaults differ in unit: 0.008 head lengths on the head, 0.005 m elsewhere.
    area.soft = ReadIfAny(node, "soft", ReadPositive).value_or(onHead ? 0.008f : 0.005f);
    area.up = node.Get("up", area.up);
    area.out = node.Get("out", area.out);
    return area;
}

Stripes ReadStripes(const DataNode& node) {
    node.AllowOnly({"across", "width", "wobble", "broken"});
    const Stripes usual;
    const auto readSpacing = [](const DataNode& item) {
        const Vec3 point = item.As<Vec3>();
        // The third number is the spacing at that point, not a coordinate.
        if (point.z <= 0) item.Fail("a spacing must be above 0");
        return point;
    };
    return {ReadList(node["across"], 2, readSpacing), node.Get("width", usual.width),
            node.Get("wobble", usual.wobble), node.Get("broken", usual.broken)};
}

Mark ReadMark(const DataNode& node, bool onHead, const Palette& colors) {
    node.AllowOnly({"color", "between", "opacity", "bare", "on", "side", "top", "front", "soft",
                    "up", "out", "stripes", "spots", "mottle"});
    // Checks names only against the ordinary palette. The boss's is laid over that one key by key,
    // so the names hold there too.
    const auto readColor = [&](const DataNode& name) {
        if (!colors.contains(name.Text())) name.Fail("no such colour: " + name.Text());
        return name.Text();
    };
    return {.color = readColor(node["color"]),
            .between = ReadIfAny(node, "between", readColor).value_or(""),
            .opacity = node.Get("opacity", 1.0f),
            .bare = node.Get("bare", false),
            .area = ReadArea(node, onHead),
            .stripes = ReadIfAny(node, "stripes", ReadStripes),
            .spots = node.Get("spots", std::optional<Vec2>()),
            .mottle = ReadIfAny(node, "mottle", ReadPositive)};
}

Fur ReadFur(const DataNode& node) {
    node.AllowOnly({"count", "length", "lift", "flow", "onHead", "on", "side", "top", "front",
                    "soft", "up", "out"});
    // Fur says for itself whether it is on the head, while a mark is told by the list it stands
    // in.
    return {ReadArea(node, node.Get("onHead", false)), node["count"].As<int>(),
            ReadPositive(node["length"]), node.Get("lift", 14.0f), ReadPoint(node["flow"])};
}

Crest ReadCrest(const DataNode& node) {
    node.AllowOnly({"path", "lean", "ragged"});
    return {ReadList(node["path"], 2, ReadTriple), node.Get("lean", 0.0f),
            node.Get("ragged", 0.5f)};
}

Beam ReadBeam(const DataNode& node) {
    node.AllowOnly({"path", "from", "segments", "spiral"});
    // Fewer than one segment is raised to one, not refused.
    return {ReadList(node["path"], 2, ReadBall), node.Get("from", std::optional<float>()),
            std::max(node.Get("segments", 3), 1), node.Get("spiral", Vec2(0))};
}

Horns ReadHorns(const DataNode& node) {
    node.AllowOnly({"root", "size", "beams", "sides", "rings", "tusks"});
    // Sides are raised to at least three, the fewest that can enclose a cross-section.
    return {ReadPoint(node["root"]),
            node.Get("size", 1.0f),
            ReadList(node["beams"], 1, ReadBeam),
            std::max(node.Get("sides", 6), 3),
            node.Get("rings", 0.0f),
            node.Get("tusks", false)};
}

Gait ReadGait(const DataNode& node) {
    node.AllowOnly({"walk", "run", "flex", "tailLift"});
    return {ReadPositive(node["walk"]), ReadPositive(node["run"]), node["flex"].As<float>(),
            node.Get("tailLift", 1.0f)};
}

// Takes the whole recipe, not just its colours, because legs and horns decide which names are
// required.
Palette ReadPalette(const DataNode& recipe) {
    const DataNode& node = recipe["colors"];
    Palette palette;
    for (const auto& [name, color] : node.Entries())
        palette[name] = color.As<engine::Color>().Rgb();

    const auto require = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!palette.contains(name)) node.Fail(fmt::format("the colour {} is missing", name));
        }
    };
    require({"coat", "iris", "lid", "mouth"});
    if (recipe.Find("legs")) require({"foot", "ear", "earRim", "earInside"});
    if (recipe.Find("horns")) require({"horn", "hornTip"});
    return palette;
}

void ReadCoat(Species& species, const DataNode& recipe) {
    // Has to come first: `ReadMark` looks up its colours here.
    species.colors = ReadPalette(recipe);
    species.hair = ReadPositive(recipe["hair"]);
    species.grizzle = recipe["grizzle"].As<float>();
    species.fur = ReadListIfAny(recipe, "fur", ReadFur);
    species.crest = ReadIfAny(recipe, "crest", ReadCrest);

    // A family usually brings the first and the last of these, and a species those between.
    for (const auto& [key, onHead] :
         {std::pair{"shading", false}, {"marks", false}, {"face", true}, {"features", true}}) {
        // Four keys instead of one, because a species' list would replace its family's under the
        // same key. The marks are appended in this fixed order.
        const DataNode marks = recipe.Get(key, DataNode());
        for (const DataNode& mark : marks.Items()) {
            species.marks.push_back(ReadMark(mark, onHead, species.colors));
        }
    }
}

}  // namespace

Section Species::TrunkAt(float forward) const {
    // The search leaves out the first and last sections, so `next` always has a neighbour before
    // it and never passes the end. With sections at -0.6, 0 and 0.5, a place at 0.2 lies 0.4 of
    // the way between the last two; places beyond either end use the nearest pair. Needs two
    // sections, which `ReadSections` ensures.
    const auto next = std::find_if(trunk.begin() + 1, trunk.end() - 1, [&](const Section& section) {
        return section.forward > forward;
    });
    const Section& last = *(next - 1);
    return Lerp(last, *next, InverseLerp(last.forward, next->forward, forward));
}

Vec3 Species::InChest(Vec3 shares) const {
    // A bird has no elbow and measures from 0.
    const float elbow = legs ? legs->fore[1].z : 0;
    const Section chest = TrunkAt(elbow);
    const float forward = elbow + shares.z * (chest.top - chest.bottom);
    // The slice is taken again at the new place, so width and height fit the trunk there. With the
    // elbow at 0.3 and a chest 0.5 deep, a z of -0.3 leads to 0.15.
    const Section section = TrunkAt(forward);
    return {shares.x * section.halfWidth, glm::mix(section.bottom, section.top, shares.y), forward};
}

Species ReadSpecies(std::string name, const DataNode& own, const DataNode& family) {
    const DataNode recipe = Overlaid(family, own);
    // Checks the merged recipe, so a stray key in the family is caught as well.
    recipe.AllowOnly({"family", "trunk",   "keel",    "neck",   "neckWidth", "tail",
                      "lumps",  "head",    "legs",    "wings",  "horns",     "colors",
                      "hair",   "grizzle", "shading", "marks",  "face",      "features",
                      "fur",    "crest",   "gait",    "temper", "charges",   "boss"});
    Species species;
    species.name = std::move(name);
    species.trunk = ReadSections(recipe["trunk"]);
    species.keel = recipe.Get("keel", 0.0f);
    species.neck = ReadBalls<3>(recipe["neck"]);
    species.neckWidth = recipe.Get("neckWidth", 1.0f);
    species.tail = ReadList(recipe["tail"], 2, ReadBall);
    species.lumps = ReadListIfAny(recipe, "lumps", ReadLump);
    species.head = ReadHead(recipe["head"], species.neck[2]);
    species.legs = ReadIfAny(recipe, "legs", ReadLegs);
    species.wings = ReadIfAny(recipe, "wings", ReadWings);
    // Equal means both or neither, and each is refused.
    if (species.legs.has_value() == species.wings.has_value()) own.Fail("give legs or wings");
    species.horns = ReadIfAny(recipe, "horns", ReadHorns);
    ReadCoat(species, recipe);
    // Birds keep a gait of zeros; their pace is in `beatSeconds`.
    if (species.legs) species.gait = ReadGait(recipe["gait"]);
    species.temper = recipe.Get("temper", Temper::Grazer);
    species.charges = recipe.Get("charges", false);

    if (const DataNode* changes = recipe.Find("boss")) {
        changes->AllowOnly({"colors", "horns"});
        // Laid over the merged recipe, so the boss names only what differs. If it changes just
        // colours, a horned species still gets boss horns, equal to its ordinary ones.
        const DataNode boss = Overlaid(recipe, *changes);
        species.bossColors = ReadPalette(boss);
        if (species.horns) species.bossHorns = ReadIfAny(boss, "horns", ReadHorns);
    }
    return species;
}

}  // namespace forge::animals
