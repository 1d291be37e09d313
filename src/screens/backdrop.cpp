#include "screens/backdrop.h"

namespace kestrova {

void ShowBackdrop(Backdrop) {}

void StopBlurringBackdrop() {}

}  // namespace kestrova
