#pragma once

#include "drive/hands.h"
#include "drive/interpreter.h"
#include "drive/simulation.h"

namespace drive {

/// The game, the hands that play it and the interpreter that directs them.
struct Driver {
    explicit Driver(Options options);

    Simulation simulation;
    Hands hands{simulation};
    Interpreter interpreter{simulation};
};

/// Lines for a player who has been through the tutorial and all its tips, to go before `start`.
inline constexpr const char* kPastTheTutorial = R"(set base_guide_ 1
set second_guide_ 1
set rifle_guide_ 1
set thermal_guide_ 1
set attack_guide_ 1
set auto_shot_guide_ 1
set drink_guide_ 1
set battery_guide_ 1
set select_boundy_tips 1
set first_show_daily_bouns_ 1
)";

/// Each adds one family of words to a new driver's interpreter, and has a file of its own. What it
/// adds may keep the reference.
void AddRunCommands(Driver& driver);
void AddInputCommands(Driver& driver);
void AddMonkey(Driver& driver);
void AddProbes(Driver& driver);
void AddHuntCommands(Driver& driver);
void AddCampaign(Driver& driver);

}  // namespace drive
