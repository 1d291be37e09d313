#pragma once

namespace kestrova {

void RegisterDeveloperComponents();

}  // namespace kestrova
