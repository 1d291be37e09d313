#pragma once

namespace kestrova {

void RegisterTutorialComponents();

}  // namespace kestrova
