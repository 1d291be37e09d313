/*
 * Gives the interface tests a screen of known size, a small atlas and short helpers. Show builds a
 * scene under an interface root and lets frames run; the other helpers then find objects by name,
 * send touches in interface units and read positions back in the same units. A Recorder placed in
 * the scene collects the touch events for Heard. Show has to come first, because lookups start
 * from the root it stores.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_router.h"
#include "support/engine_test.h"

namespace engine::ui {

/// Writes down what it hears, and the calls bound to it.
class Recorder final : public Component, public TouchListener {
public:
    // Makes the methods known by name, so that a scene can bind them, as in onPress: Down.
    static void Describe(Description<Recorder>& type) {
        type.Method("Down", &Recorder::Down).Method("Up", &Recorder::Up);
        type.Method("Hide", &Recorder::Hide);
    }

    void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    // Asks the router for the current touch, so it is meant to be called while a touch is being
    // delivered.
    void Down() { Note(fmt::format("down{}", TouchRouter::Get().Current().id)); }
    void Up() { Note(fmt::format("up{}", TouchRouter::Get().Current().id)); }
    void Hide() { Object().SetActive(false); }

    std::string heard;

private:
    void Note(const std::string& word) { heard += (heard.empty() ? "" : " ") + word; }
};

/// An interface of 960 x 480 units at two pixels a unit, with a small atlas "Test".
class UiTest : public support::EngineTest {
protected:
    UiTest() {
        Screen::Get().Resize(1920, 960);
        // Registered here because scenes name the component in their YAML, which Show builds
        // later.
        ComponentRegistry::Get().Add<Recorder>("Recorder");
        AddFile("Test.png", Image(64, 64, kWhite).ToPng());
        AddFile("Test.atlas.yaml", R"(
            texture: Test
            density: 2
            sprites:
              box: {rect: [0, 0, 32, 16]}
              frame: {rect: [0, 32, 32, 32], border: 8}
              walk_1: {rect: [32, 0, 8, 8]}
              walk_2: {rect: [40, 0, 8, 8]})");
    }

    /// `children` is a YAML list in brackets.
    void Show(std::string_view children) {
        root = Build(fmt::format("{{InterfaceRoot: {{}}, children: {}}}", children))
                   .GetComponent<Root>();
        RunFrames();
    }

    // Finds inactive objects too. The name has to exist, since the result is dereferenced
    // unchecked.
    SceneObject& At(std::string_view name) const { return *root->Object().Find(name, Search::All); }

    template <class T>
    T& The(std::string_view name) const {
        return *At(name).GetComponent<T>();
    }

    Vec2 UnitsOf(std::string_view name) const {
        return Vec2(root->Object().PointToLocal(At(name).Position()));
    }

    // Holds for the screen size set in the constructor: (10, -5) becomes (980, 470). After a
    // resize the middle and the scale no longer match.
    static Vec2 PixelAt(const Vec2& units) { return units * 2.0f + Vec2(960, 480); }

    void Press(const Vec2& units, int finger = 0) {
        // The finger stays down until Release with the same id.
        Input::Get().PressFinger(finger, PixelAt(units));
        RunFrames();
    }

    void Move(const Vec2& units, int finger = 0) {
        Input::Get().MoveFinger(finger, PixelAt(units));
        RunFrames();
    }

    void Release(int finger = 0) {
        Input::Get().ReleaseFinger(finger);
        RunFrames();
    }

    void Tap(const Vec2& units) {
        Press(units);
        Release();
    }

    /// What a recorder has heard since it was last asked.
    std::string Heard(std::string_view name) {
        return std::exchange(The<Recorder>(name).heard, {});
    }

    Ref<Root> root;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << fmt::format("({}, {})", arg.x, arg.y);
    // Compares x and y alone, so a Vec3 is accepted and its z ignored.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace engine::ui
