#pragma once

namespace kestrova {

/// The gear preview, the weapon store and the special offers.
void RegisterStoreComponents();

}  // namespace kestrova
