/*
 * Ties the columns of the level table to the record that holds one step of experience.
 */
#include "content/data/player_xp_data.h"

namespace kestrova {

void PlayerXpData::Describe(Description<PlayerXpData>& type) {
    type.Field("playerLevel", &PlayerXpData::playerLevel);
    type.Field("playerXP", &PlayerXpData::playerXP);
    type.Field("levelupReward", &PlayerXpData::levelupReward);
}

}  // namespace kestrova
