#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace engine {

/// An immediate-mode GUI for developers, drawn over everything else.
///
/// Call it from any frame step: what is asked for in a frame shows in that frame alone. It answers
/// to `Input`, does not keep touches from the game, and costs nothing while nobody uses it.
/// Rectangles are in pixels from the top left.
class DebugGui : public Service<DebugGui> {
public:
    DebugGui();
    ~DebugGui();

    void Box(const Rect& area);
    void Line(const Vec2& from, const Vec2& to, const Color& color);

    /// Text may have several lines, and is cut off at the edge of `area`.
    void Label(const Rect& area, const std::string& text);

    /// True in the frame in which it is clicked.
    bool Button(const Rect& area, const std::string& text);

    /// These place themselves, each below the last, from the top left on.
    void Space(float pixels);
    void Label(const std::string& text);
    bool Button(const std::string& text);

    /// The next thing goes beside the picture.
    void Picture(const Texture& texture, const Vec2& size);

    /// Has both scroll bars. `contents` places what is inside. The scroll position is kept under
    /// `name`, and is returned.
    Vec2 ScrollArea(const std::string& name, const Vec2& size,
                    const std::function<void()>& contents);

    /// The text of each label and button of the last frame.
    const std::vector<std::string>& Texts() const { return shownTexts_; }

    void EndFrame();

private:
    class Backend;

    /// Begins this frame's GUI, if that has not been done.
    Backend& Open();

    std::unique_ptr<Backend> backend_;
    std::vector<std::string> texts_;
    std::vector<std::string> shownTexts_;
};

}  // namespace engine
