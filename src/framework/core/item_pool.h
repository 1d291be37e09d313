#pragma once

#include <deque>
#include <span>
#include <string_view>

#include "framework/core/vocabulary.h"

namespace kestrova {

/// One screen's spare list cells. The cells themselves stay in that screen's hierarchy.
class ItemPool {
public:
    /// The oldest spare cell, or else a new instance of the template `name`, active. Null only when
    /// that template is missing.
    SceneObject* GetItem(std::string_view name);

    void RecyleItem(SceneObject* item);
    void RecyleItem(std::span<const Ref<SceneObject>> list);

    /// Of every spare cell.
    void SetActive(bool enable);

    /// Forgets the spare cells without destroying them.
    void Destroy() { ItemPoolList.clear(); }

private:
    std::deque<Ref<SceneObject>> ItemPoolList;
};

}  // namespace kestrova
