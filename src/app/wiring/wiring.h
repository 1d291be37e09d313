#pragma once

/// Each of these answers one tier's `services.h` with the tiers that are built on it, for the rest
/// of the process.
namespace kestrova {

void ConnectFramework();
void ConnectContent();
void ConnectProfile();
void ConnectAnimals();
void ConnectHunter();
void ConnectMissions();

}  // namespace kestrova
