/*
 * Enters the framework's component types in the engine's registry, each under a string equal to
 * its class name without the namespace. The registry is a shared object, so the entries are there
 * only after this function has run. The list is alphabetical, which makes a gap or a double entry
 * easy to spot.
 */
#include "framework/registration.h"

#include "framework/core/pool_manager.h"
#include "framework/ui/toast_dialog.h"
#include "framework/ui/ui_drag.h"
#include "framework/ui/ui_event_handler.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_object_manager.h"
#include "framework/ui/widgets/black_fade.h"
#include "framework/ui/widgets/button_flash.h"
#include "framework/ui/widgets/endless_list.h"
#include "framework/ui/widgets/layout_tweens.h"
#include "framework/ui/widgets/screen_adapters.h"
#include "framework/ui/widgets/small_behaviours.h"
#include "framework/ui/widgets/ui_particle_system.h"

namespace kestrova {

// Type and string are separate arguments, so renaming a class does not rename its entry. Whatever
// looks a component up by name depends on the string. A new component needs its header included
// above as well as a line here.
void RegisterFrameworkComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Add<AnchorControl>("AnchorControl");
    registry.Add<BlackAnimFadeInOutControl>("BlackAnimFadeInOutControl");
    registry.Add<ButtonFlashAlphaControl>("ButtonFlashAlphaControl");
    registry.Add<ButtonFlashColorControl>("ButtonFlashColorControl");
    registry.Add<ButtonFlashControl>("ButtonFlashControl");
    registry.Add<DisableUI>("DisableUI");
    registry.Add<ExtendButton>("ExtendButton");
    registry.Add<Handler>("Handler");
    registry.Add<MyUIPlaySound>("MyUIPlaySound");
    registry.Add<PoolManager>("PoolManager");
    registry.Add<QuadMove>("QuadMove");
    registry.Add<ScaleUI>("ScaleUI");
    registry.Add<ScrollViewLoopControl>("ScrollViewLoopControl");
    registry.Add<ToastDialog>("ToastDialog");
    registry.Add<TweenAnchor>("TweenAnchor");
    registry.Add<TweenStretch>("TweenStretch");
    registry.Add<UIAnimControl>("UIAnimControl");
    registry.Add<UIDialogManager>("UIDialogManager");
    registry.Add<UIDrag>("UIDrag");
    registry.Add<UIEvent>("UIEvent");
    registry.Add<UIEventHandler>("UIEventHandler");
    // Spelled as the class is. Changing the string alone would break lookups under this name.
    registry.Add<UIOjectManager>("UIOjectManager");
    registry.Add<UIParticleSystem>("UIParticleSystem");
    registry.Add<UIRation>("UIRation");
    registry.Add<UIRootExtend>("UIRootExtend");
    registry.Add<UIWidgetControl>("UIWidgetControl");
}

}  // namespace kestrova
