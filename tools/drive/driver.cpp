/*
 * Extends a new driver's interpreter with each family of commands once the members are built.
 */
#include "drive/driver.h"

#include <utility>

namespace drive {

Driver::Driver(Options options) : simulation(std::move(options)) {
    AddRunCommands(*this);
    AddInputCommands(*this);
    AddMonkey(*this);
    AddProbes(*this);
    AddHuntCommands(*this);
    AddCampaign(*this);
}

}  // namespace drive
