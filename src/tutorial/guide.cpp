/*
 * Stores whether a tutorial step is done and makes a step current.
 */
#include "tutorial/guide.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "profile/stored_value.h"
#include "tutorial/guide_manager.h"

namespace kestrova {

std::string Guide::Key() const {
    const char* symbol = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> spelt(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    const std::string name = spelt ? spelt.get() : symbol;
    // "kestrova::ShopGuide" gives "type_ShopGuide". Renaming a class changes its key, so the
    // stored flag is no longer found.
    return "type_" + name.substr(name.rfind(':') + 1);
}

bool Guide::IsDone() const {
    return StoredInt{Key()}.IsOn();
}

void Guide::SetDone(bool isDone) {
    StoredInt{Key()}.SetOn(isDone);
}

void Guide::StartGuide() {
    // Restarting the current step keeps `previousGuide`, which would otherwise point to the step
    // itself.
    if (manager_->currentGuide != this) manager_->previousGuide = manager_->currentGuide;
    manager_->currentGuide = this;
    manager_->isGuideIng = true;
    OnStart();
}

}  // namespace kestrova
