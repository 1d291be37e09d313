#pragma once

namespace kestrova {

/// Lets scenes and templates name the components of the menu scene.
void RegisterMenuComponents();

}  // namespace kestrova
