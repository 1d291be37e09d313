#include "app/wiring/wiring.h"
#include "profile/services.h"

namespace kestrova {

void ConnectProfile() {
    static ProfileServices wiring;
}

}  // namespace kestrova
