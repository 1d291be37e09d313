/*
 * Builds solids and named points from nested lists of shapes. A `Catalogue` is read first, so that
 * shapes can look up finishes and parts by name. `Assembly::Add` and `AddPart` then run an
 * `Assembler`, which walks down through "shapes" and "use" with a `Setting` copied at each level,
 * so what a shape changes reaches its own contents and not its neighbours. Meshes are stored
 * already placed, and `Merged` and `Point` read the results afterwards.
 */
#include "forge/gear/assembly.h"

#include "engine/core/description.h"
#include "forge/gear/marks.h"
#include "forge/gear/primitives.h"

namespace forge::gear {
namespace {

/// What a shape inherits from the lists and parts around it.
struct Setting {
    Mat4 placement{1};
    std::string group = kBody;
    float detail = 1;
    // From a finish's name to the node that names its replacement. The nodes are not owned, so the
    // recipe must outlive the walk.
    std::map<std::string, const DataNode*> repaints = {};
    int depth = 0;
};

/// Where each copy of a shape goes, relative to its parent.
std::vector<Mat4> Placements(const DataNode& shape) {
    std::vector<Mat4> copies = {Compose(shape.Get("at", Vec3(0)),
                                        FromEuler(shape.Get("turn", Vec3(0))),
                                        shape.Get("scale", Vec3(1)))};
    // Multiplies the copies made so far: each new one is `step` applied to the copy one stride
    // back, so steps add up. Three copies with a count of 4 become 12, and a count of 1 adds none.
    // As `step` stands on the left, it acts in the parent's space, after the shape's own
    // placement.
    const auto multiply = [&](int count, const Mat4& step) {
        const std::size_t stride = copies.size();
        for (std::size_t i = 0; i + stride < stride * count; ++i)
            copies.push_back(step * copies[i]);
    };
    const int around = std::max(1, shape.Get("around", 1));
    multiply(around, glm::mat4_cast(FromEuler({0, 0, 360.0f / static_cast<float>(around)})));
    // The count comes first, then the step in x, y and z. With 6 around, 2 repeats and a mirror, a
    // shape ends up with 24 placements.
    const Vec4 repeat = shape.Get("repeat", Vec4(1));
    multiply(std::max(1, static_cast<int>(repeat[0])),
             Translation({repeat[1], repeat[2], repeat[3]}));
    if (shape.Get("mirror", false)) multiply(2, Scaling({-1, 1, 1}));
    return copies;
}

class Assembler {
public:
    Assembler(Assembly& assembly, const Catalogue& catalogue)
        : assembly_(assembly), catalogue_(catalogue) {}

    void AddAll(const DataNode& list, const Setting& setting) {
        constexpr int kDeepestNesting = 16;
        // Parts that use themselves, directly or through others, would recurse for ever. Lists 16
        // levels below the outermost still pass, and the 17th fails.
        if (setting.depth > kDeepestNesting) list.Fail("this part uses itself");
        for (const DataNode& shape : list.Items()) Add(shape, setting);
    }

private:
    void Add(const DataNode& shape, const Setting& outer) {
        shape.AllowOnly({"plate", "bar",    "box",    "sheet",  "lathe",   "tube",      "carved",
                         "hull",  "use",    "shapes", "point",  "width",   "span",      "bevel",
                         "sides", "crease", "round",  "holes",  "ceiling", "triangles", "at",
                         "turn",  "scale",  "around", "repeat", "mirror",  "finish",    "marks",
                         "paint", "group",  "detail"});
        Setting inner = outer;
        inner.depth += 1;
        inner.group = shape.Get("group", outer.group);
        // Detail multiplies on the way down, so 0.5 within 0.5 is 0.25, whereas a group simply
        // replaces the outer one.
        inner.detail *= shape.Get("detail", 1.0f);
        if (const DataNode* paint = shape.Find("paint")) {
            // The outermost repaint wins, since `try_emplace` keeps what was inherited. The
            // replacement goes through the outer repaints too: if this shape turns a into b and
            // its surroundings turn b into c, then a becomes c.
            for (const auto& [from, to] : paint->Entries())
                inner.repaints.try_emplace(from, &Repainted(to, outer));
        }

        // Built once and copied for each placement. It is empty for a shape that only holds others
        // or marks a point.
        const std::optional<Mesh> mesh = BuildPrimitive(shape);
        for (const Mat4& placement : Placements(shape)) {
            inner.placement = outer.placement * placement;
            for (const char* key : {"group", "point"}) {
                // Column 3 is where the shape's origin lands. The first to give a name keeps it,
                // so a repeated shape's point is that of its first copy.
                if (const DataNode* name = shape.Find(key))
                    assembly_.points.try_emplace(name->Text(), inner.placement[3]);
            }
            if (mesh) AddSolid(*mesh, shape, inner);
            if (const DataNode* part = shape.Find("use"))
                AddAll(catalogue_.Find("parts", *part), inner);
            if (const DataNode* list = shape.Find("shapes")) AddAll(*list, inner);
        }
    }

    void AddSolid(Mesh mesh, const DataNode& shape, const Setting& setting) {
        const auto finishOf = [&](const DataNode& owner) {
            return Finish::Read(catalogue_.Find("finishes", Repainted(owner["finish"], setting)));
        };
        const Finish finish = finishOf(shape);
        std::vector<Mark> marks;
        for (const DataNode& mark : shape.Get("marks", std::vector<DataNode>())) {
            // A mark without a finish of its own takes the one of its shape.
            marks.emplace_back(mark, mark.Find("finish") ? finishOf(mark) : finish);
        }

        // Patterns and marks are laid out in the shape's own space, so they go wherever it goes.
        const Mat4 toShape = glm::inverse(setting.placement);
        // Normals need the inverse transpose of the matrix that moves positions. That matrix is
        // itself the inverse of the placement, which leaves the plain transpose. This keeps them
        // right under uneven scales, though not at unit length.
        const Mat3 normalToShape = glm::transpose(Mat3(setting.placement));
        // Captures by value, because the solid keeps this function after the locals are gone.
        const auto paint = [=](Spot spot) {
            spot.position = TransformPoint(toShape, spot.position);
            spot.normal = glm::normalize(normalToShape * spot.normal);
            // In a shape enlarged evenly by 2, a spot covers half as much of the shape's own
            // space. The scale is taken from the z column.
            spot.size *= glm::length(toShape[2]);
            Vec4 color = finish.At(spot);
            // Marks are laid on in the order listed, so later ones cover earlier ones.
            for (const Mark& mark : marks) color = mark.Over(color, spot);
            return color;
        };
        assembly_.solids.push_back({std::move(mesh.Transform(setting.placement)), paint,
                                    setting.group, finish.metal, finish.glow, setting.detail});
    }

    static const DataNode& Repainted(const DataNode& finish, const Setting& setting) {
        // One lookup is enough, as chains were already resolved when the repaints were gathered.
        const auto found = setting.repaints.find(finish.Text());
        return found == setting.repaints.end() ? finish : *found->second;
    }

    Assembly& assembly_;
    const Catalogue& catalogue_;
};

}  // namespace

Catalogue Catalogue::Read(RecipeReader& recipes) {
    Catalogue catalogue;
    for (const std::string& fileName : recipes.List("catalogue")) {
        const DataNode file = recipes.Recipe("catalogue/" + fileName + ".yaml");
        file.AllowOnly({"finishes", "parts", "motions"});
        for (const auto& [section, entries] : file.Entries()) {
            for (const auto& [name, entry] : entries.Entries()) {
                // The key holds the section as well, so a part and a finish may share a name. The
                // same name twice in a section fails, even across files.
                const bool isNew = catalogue.entries_.try_emplace({section, name}, entry).second;
                if (!isNew) entry.Fail(name + " is defined twice");
            }
        }
    }
    return catalogue;
}

const DataNode& Catalogue::Find(const std::string& section, const DataNode& name) const {
    const auto found = entries_.find({section, name.Text()});
    if (found == entries_.end()) name.Fail(name.Text() + " is not among the " + section);
    return found->second;
}

void Assembly::Add(const DataNode& list, const Catalogue& catalogue) {
    Assembler(*this, catalogue).AddAll(list, {});
}

void Assembly::AddPart(const DataNode& name, const Catalogue& catalogue, const std::string& group,
                       Vec3 at) {
    // Set before the shapes are added, so a shape that names the same group cannot move the point
    // away from `at`.
    points[group] = at;
    Assembler(*this, catalogue).AddAll(catalogue.Find("parts", name), {Translation(at), group});
}

Mesh Assembly::Merged(const std::function<bool(const std::string&)>& isWanted) const {
    Mesh merged;
    // Meshes are joined in the order they were added, and if no group is wanted the result is an
    // empty mesh.
    for (const Solid& solid : solids) {
        if (isWanted(solid.group)) merged.Append(solid.mesh);
    }
    return merged;
}

Mesh Assembly::Merged(const std::string& group) const {
    return Merged([&](const std::string& other) { return other == group; });
}

Mesh Assembly::Merged() const {
    return Merged([](const std::string&) { return true; });
}

Vec3 Assembly::Point(const std::string& name, const DataNode& asker) const {
    const auto found = points.find(name);
    // The failure is raised on the node that asked, as that is where the unknown name was used.
    if (found == points.end()) asker.Fail("no shape gives the point or group " + name);
    return found->second;
}

}  // namespace forge::gear
