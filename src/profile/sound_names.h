/*
 * Gives the text names of audio clips as constants, so that a misspelt constant fails to compile
 * where a misspelt string would not. Each entry is a compile-time view of a string literal, which
 * lives as long as the program, so the view can be kept without copying the text. The texts follow
 * no single pattern of case or prefix, so a clip's name cannot be worked out from its constant.
 */
#pragma once

#include <string_view>

namespace kestrova {

/// The clips that code asks for. The tables name the rest.
struct SoundNames {
    static constexpr std::string_view MenuMusic = "animalMenu";
    static constexpr std::string_view UISuccess = "UI_success";
    static constexpr std::string_view UIFail = "UI_fail";
    // The number is part of the text, as it is in Animal_die_1; nothing here picks among variants.
    static constexpr std::string_view PlayerMove = "player_fs_catwalk_3";
    static constexpr std::string_view AnimalBite = "Animal_bite";
    static constexpr std::string_view AnimalDie = "Animal_die_1";
    static constexpr std::string_view MeleeUse = "Melee_use";
    static constexpr std::string_view AnimalAttack = "Animal_attack";
    static constexpr std::string_view UITimeup = "UI_timeup";
    static constexpr std::string_view SightUse = "Sight_use";
    static constexpr std::string_view UIWeaponIR = "UI_weapon_IR";
    static constexpr std::string_view AnimalAttackButton = "Animal_attack_button";
    static constexpr std::string_view PlayerDrink = "Player_drink";
    static constexpr std::string_view RocketBlast = "Rocket_blast";
    static constexpr std::string_view RocketShotLoop = "Rocket_shot_loop";
    static constexpr std::string_view BgmDrivehunt = "bgm_drivehunt";
    // The two runs are separate constants, with no list to draw from, so the caller has to choose
    // one.
    static constexpr std::string_view BgmAnimalRun1 = "bgm_animal_run1";
    static constexpr std::string_view BgmAnimalRun2 = "bgm_animal_run2";
    static constexpr std::string_view BgmGethigh = "bgm_gethigh";
    static constexpr std::string_view UIWeaponEquip = "UI_weapon_equip";
    static constexpr std::string_view UIWeaponSelect = "UI_weapon_select";
    static constexpr std::string_view UIWeaponUpgrade = "UI_weapon_upgrade";
    static constexpr std::string_view UIWeaponPurchase = "UI_weapon_purchase";
    static constexpr std::string_view BulletTime = "bullet_time";
    static constexpr std::string_view BulletFly = "bullet_fly";
    static constexpr std::string_view BulletHit = "Bullet_hit";
    static constexpr std::string_view UILevelup = "UI_levelup";
    static constexpr std::string_view UIPackOpen = "UI_pack_dpen";
    static constexpr std::string_view UILottery = "Lottery";
    // Constant and text differ in wording here, so a search for one does not find the other.
    static constexpr std::string_view EnergyCost = "energy_use";
    static constexpr std::string_view GetItem = "GetItem";
    static constexpr std::string_view ResultFly = "result_fly";
    static constexpr std::string_view Explosion = "explosion";
    static constexpr std::string_view BatteryUse = "batteryuse";
    static constexpr std::string_view UIChange = "UI_change";
    static constexpr std::string_view CostMoney = "UI_CostMoney";
    static constexpr std::string_view CostCoin = "UI_CostCoin";
    static constexpr std::string_view GetMoney = "UI_GetMoney";
    static constexpr std::string_view GetCoin = "UI_GetCoin";
};

}  // namespace kestrova
