#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hunter/player.h"

/// What the hunting screen and the range do alike with the hunter's buttons, once a frame.
namespace kestrova::FiringControls {

/// Asks the hunter to walk while one walk button alone is held.
void Walk(Player& hunter, bool isLeftHeld, bool isRightHeld);

/// Shows the cartridges loaded and the magazine, as "3/5", when they differ from `shown`.
void ShowCartridges(engine::ui::Label& label, const Weapon& weapon, int& shown);

/// An automatic weapon fires for as long as the button is held; any other once a press.
void KeepFiring(Player& hunter, const Weapon& weapon, bool isHeld);

/// Each walk button shows while the hunter may walk that way. A hidden one reports its release.
void ShowWalkButtons(SceneObject& left, SceneObject& right, const Player& hunter,
                     const Weapon& weapon);

/// Whether the weapon takes a shot, the sight or a reload now: not while it is busy, walking,
/// turning the sight or the camera is elsewhere.
bool IsReadyForInput(const Player& hunter, const Weapon& weapon);

/// Enables the three buttons and the crosshair as the weapon allows, and gives that answer. A shot
/// may still break off the loading of single cartridges.
bool Gate(const Player& hunter, const Weapon& weapon, engine::ui::Button& shot,
          engine::ui::Button& sight, engine::ui::Button& reload);

}  // namespace kestrova::FiringControls
