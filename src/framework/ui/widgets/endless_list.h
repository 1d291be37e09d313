#pragma once

#include <deque>
#include <string>

#include "engine/ui/widget.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Makes the grid on its object scroll for ever, by moving a cell from the hidden end to the shown
/// one.
class ScrollViewLoopControl final : public Component {
public:
    static void Describe(Description<ScrollViewLoopControl>& type);

    void OnWake() override;
    void OnLateFrame() override;

    /// Takes the grid's present children as the list, and numbers their names.
    void InitPoolList();

    std::string perfix;

private:
    std::deque<Ref<engine::ui::Widget>> itemList;

    /// From one cell to the next.
    Vec3 step_{0};
};

}  // namespace kestrova
