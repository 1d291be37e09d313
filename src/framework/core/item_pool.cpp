/*
 * Reuses list cells first in, first out, switching them off when they come back and on when they
 * leave.
 */
#include "framework/core/item_pool.h"

#include "engine/scene/template.h"

namespace kestrova {

SceneObject* ItemPool::GetItem(std::string_view name) {
    SceneObject* item = nullptr;
    // A spare is handed out whatever `name` says, so one pool should serve one template.
    if (!ItemPoolList.empty()) {
        item = ItemPoolList.front();
        ItemPoolList.pop_front();
    }
    // Also replaces a spare that was destroyed while it waited.
    if (!item) item = engine::Instantiate(name);
    if (item) item->SetActive(true);
    return item;
}

void ItemPool::RecyleItem(SceneObject* item) {
    if (!item) return;
    ItemPoolList.emplace_back(item);
    item->SetActive(false);
}

void ItemPool::RecyleItem(std::span<const Ref<SceneObject>> list) {
    for (SceneObject* item : list) RecyleItem(item);
}

void ItemPool::SetActive(bool enable) {
    for (SceneObject* item : ItemPoolList) {
        if (item) item->SetActive(enable);
    }
}

}  // namespace kestrova
