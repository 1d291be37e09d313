#pragma once

namespace kestrova {

/// Makes this tier's components known to scenes and templates.
void RegisterDesktopComponents();

}  // namespace kestrova
