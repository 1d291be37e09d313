/*
 * Works out where objects appear on the screen, from the engine's survey of the interface and from
 * projecting the world's objects through the main camera. `SightAll` merges the two for one name,
 * ordered from back to front, so callers take the last entry as the frontmost. Rectangles are in
 * pixels from the bottom left, and only `Describe` turns them to count from the top. Nothing is
 * kept between calls, so each answer fits the scene as it stands.
 */
#include "drive/sight.h"

#include <algorithm>
#include <map>
#include <optional>

#include "drive/words.h"
#include "engine/core/screen.h"
#include "engine/platform/debug_gui.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/placement.h"
#include "engine/ui/rects.h"
#include "engine/ui/touch_router.h"

namespace drive {
namespace {

using engine::Bounds;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Sighting;

std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> objects;
    for (SceneObject* top : engine::Scene::Get().TopObjects()) {
        if (top->IsActive()) std::ranges::copy(top->Descendants(), std::back_inserter(objects));
    }
    return objects;
}

bool IsNamed(const SceneObject& object, std::string_view name) {
    // The first test is cheap and spares building most paths. The slashes make whole names match:
    // "Panel/Ok" fits "Menu/Panel/Ok" but not "Menu/BigPanel/Ok".
    return name.ends_with(object.name) && ("/" + object.Path()).ends_with(fmt::format("/{}", name));
}

/// The box round what is drawn at and below `object`, or else its origin.
Bounds WorldBoxOf(SceneObject& object) {
    Bounds box;
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->IsEnabled()) box.Add(renderer->WorldBounds());
    }
    // With nothing drawn, the box shrinks to a single point, which can still be projected.
    if (box.IsEmpty()) box.Add(object.Position());
    return box;
}

/// Where the main camera shows an object of the world; none unless all of it lies ahead.
std::optional<Sighting> SightInWorld(SceneObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;

    const Bounds box = WorldBoxOf(object);
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the near or far end of each axis: corner 5, binary
        // 101, takes the largest x and z and the smallest y.
        const glm::bvec3 isFar(corner & 1, corner & 2, corner & 4);
        const Vec3 point = camera->WorldToScreen(glm::mix(box.min, box.max, isFar));
        // A point behind the camera has no meaningful place on the screen and would spoil the box,
        // so one such corner rules out the whole object.
        if (!(point.z > 0)) return std::nullopt;
        seen.Add(Vec3(Vec2(point), 0));
    }
    const Bounds screen{Vec3(0), Vec3(engine::Screen::Get().Size(), 0)};
    // Being shown here means only that the box overlaps the screen; whether something else covers
    // the object is not considered.
    return Sighting{&object, Rect::FromCorners(seen.min, seen.max), seen.Overlaps(screen)};
}

/// From back to front: the world's objects from far to near, and then the interface's.
std::vector<Sighting> SightAll(std::string_view name) {
    std::vector<Sighting> interface = engine::ui::SurveyScreen();
    std::erase_if(interface, [name](const Sighting& seen) { return !IsNamed(*seen.object, name); });

    std::vector<Sighting> all;
    for (SceneObject* object : ActiveObjects()) {
        // An object that the interface survey has already found is left out, or it would be listed
        // twice.
        if (!IsNamed(*object, name) || std::ranges::count(interface, object, &Sighting::object))
            continue;
        if (const auto seen = SightInWorld(*object)) all.push_back(*seen);
    }
    // Greater depth comes first, so depths of 5, 30 and 12 end up as 30, 12, 5. The camera needs
    // no check: without one no world object was sighted, and there is nothing to sort.
    std::ranges::stable_sort(all, std::greater(), [](const Sighting& seen) {
        return engine::Camera::Main()->WorldToScreen(seen.object->Position()).z;
    });
    all.insert(all.end(), interface.begin(), interface.end());
    return all;
}

std::string Describe(const Sighting& seen) {
    // Turned to count from the top: on a screen 720 high, a rectangle whose upper edge is at 700
    // starts at 20.
    const float top = engine::Screen::Get().Size().y - seen.rect.Max().y;
    return fmt::format("  {},{} {}x{}{}", std::lround(seen.rect.x), std::lround(top),
                       std::lround(seen.rect.width), std::lround(seen.rect.height),
                       seen.isShown ? "" : " hidden");
}

}  // namespace

Vec2 CenterOf(std::string_view name) {
    std::vector<Sighting> all = SightAll(name);
    if (all.empty()) throw Failure("there is no active object \"{}\" in view", name);

    // A namesake that is scrolled away or faded out is not in front of one that shows.
    std::ranges::stable_sort(all, {}, &Sighting::isShown);
    // False sorts before true and ties keep their order, so the last is the frontmost one that
    // shows, or the frontmost hidden one if none does.
    return all.back().rect.Center();
}

bool IsVisible(std::string_view name) {
    // One visible namesake is enough, even if a hidden one lies in front of it.
    return std::ranges::any_of(SightAll(name), &Sighting::isShown);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts = engine::ui::ShownTexts();
    std::ranges::copy(engine::DebugGui::Get().Texts(), std::back_inserter(texts));
    return texts;
}

std::vector<Vec2> LiveControls() {
    const auto takesTouches = [](const SceneObject& object) {
        const auto listeners = object.GetComponents<engine::ui::TouchListener>();
        // An empty list has to be ruled out by itself, because `all_of` is true for it.
        return !listeners.empty() &&
               std::ranges::all_of(listeners, &engine::ui::TouchListener::TakesTouches);
    };

    std::vector<Vec2> centers;
    for (const Sighting& seen : engine::ui::SurveyScreen()) {
        if (!takesTouches(*seen.object)) continue;
        const engine::ui::HitArea* hit = engine::ui::TouchRouter::Get().HitAt(seen.rect.Center());
        // The tap must land on this very object. If a cover or a child takes it instead, the
        // centre is left out.
        if (hit && &hit->Object() == seen.object) centers.push_back(seen.rect.Center());
    }
    return centers;
}

std::vector<std::string> Overlapping(std::string_view name) {
    const std::vector<Sighting> all = SightAll(name);
    if (all.empty()) throw Failure("there is no active object \"{}\" in view", name);
    const Sighting& mine = all.back();
    // The closing slash keeps siblings apart from relatives: "Menu/Ok/" does not begin
    // "Menu/Okay/". An object's own path begins with itself, so it is also left out.
    const std::string own = mine.object->Path() + "/";
    const auto isApart = [&](const Sighting& seen) {
        const std::string path = seen.object->Path() + "/";
        return seen.isShown && !path.starts_with(own) && !own.starts_with(path) &&
               engine::ui::HasArea(engine::ui::Intersection(seen.rect, mine.rect));
    };

    std::vector<std::string> lines;
    std::map<const SceneObject*, bool> isInterface;
    for (const Sighting& seen : engine::ui::SurveyScreen()) {
        // Noted even when it is not reported, so that the second loop does not project an
        // interface object as part of the world.
        isInterface[seen.object] = true;
        if (isApart(seen)) lines.push_back(seen.object->Path());
    }
    for (SceneObject* object : ActiveObjects()) {
        if (isInterface.contains(object)) continue;
        if (const auto seen = SightInWorld(*object); seen && isApart(*seen)) {
            lines.push_back(object->Path());
        }
    }
    return lines;
}

bool IsInside(std::string_view name) {
    const std::vector<Sighting> all = SightAll(name);
    if (all.empty()) return false;
    const engine::Rect screen{0, 0, engine::Screen::Get().Size().x, engine::Screen::Get().Size().y};
    const engine::Rect& rect = all.back().rect;
    // Edges count as inside, so an object that fills the screen exactly passes.
    return rect.x >= screen.x && rect.y >= screen.y && rect.Max().x <= screen.Max().x &&
           rect.Max().y <= screen.Max().y;
}

std::vector<std::string> DescribeTree() {
    std::map<const SceneObject*, Sighting> interface;
    for (const Sighting& seen : engine::ui::SurveyScreen()) interface[seen.object] = seen;

    std::vector<std::string> lines;
    for (SceneObject* object : ActiveObjects()) {
        std::string& line = lines.emplace_back();
        // Climbs to the top and adds two spaces for each parent, so an object two levels down is
        // indented by four.
        for (const SceneObject* above = object; (above = above->Parent());) line += "  ";
        line += object->name;
        const auto seen = interface.contains(object) ? interface.at(object) : SightInWorld(*object);
        if (seen) line += Describe(*seen);
    }
    return lines;
}

}  // namespace drive
