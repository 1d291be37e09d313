#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine::ui {

/// Flips the `Sprite` on its object through those sprites of its atlas that begin with `prefix`, in
/// the order of their names.
class SpriteAnimation final : public Component {
public:
    static void Describe(Description<SpriteAnimation>& type);

    /// Shows the first frame and plays on from there.
    void Restart();
    bool IsPlaying() const { return playing_; }

    void OnStart() override { Show(); }
    void OnFrame() override;

    std::string prefix;
    float framesPerSecond = 30;
    bool loops = true;
    bool realTime = true;

private:
    void Show();

    /// In frames.
    float position_ = 0;
    bool playing_ = true;
};

}  // namespace engine::ui
