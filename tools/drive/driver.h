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

/// Each adds one family of words to a new driver's interpreter, and has a file of its own. What it
/// adds may keep the reference.
void AddRunCommands(Driver& driver);
void AddInputCommands(Driver& driver);
void AddMonkey(Driver& driver);
void AddProbes(Driver& driver);
void AddHuntCommands(Driver& driver);
void AddCampaign(Driver& driver);

}  // namespace drive
