/*
 * Owns the tutorial's steps and finds them by tag.
 */
#include "tutorial/guide_manager.h"

namespace kestrova {

void GuideManager::Add(const char* tag, std::unique_ptr<Guide> guide) {
    // `StartGuide` follows this pointer, so a step must be added before it starts.
    guide->manager_ = this;
    guides.push_back({tag, std::move(guide)});
}

void GuideManager::Remove(const Guide& guide) {
    // Erasing destroys the step, so pointers to it are cleared first.
    if (currentGuide == &guide) currentGuide = nullptr;
    if (previousGuide == &guide) previousGuide = nullptr;
    std::erase_if(guides, [&](const Entry& entry) { return entry.guide.get() == &guide; });
}

Guide* GuideManager::Find(const char* tag) const {
    const auto entry = std::ranges::find(guides, tag, &Entry::tag);
    return entry == guides.end() ? nullptr : entry->guide.get();
}

}  // namespace kestrova
