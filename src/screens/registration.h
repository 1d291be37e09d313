#pragma once

namespace kestrova {

void RegisterSharedScreenComponents();

}  // namespace kestrova
