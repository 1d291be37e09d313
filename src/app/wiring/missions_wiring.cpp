#include "app/wiring/wiring.h"
#include "missions/services.h"

namespace kestrova {

void ConnectMissions() {
    static MissionServices wiring;
}

}  // namespace kestrova
