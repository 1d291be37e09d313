#pragma once

#include "profile/calendar.h"
#include "profile/consumables.h"
#include "profile/experience.h"
#include "profile/hunting_pass.h"
#include "profile/one_time_flags.h"
#include "profile/owned_gear.h"
#include "profile/player_settings.h"
#include "profile/region_progress.h"
#include "profile/run_values.h"
#include "profile/wallet.h"

namespace kestrova {

/// The player's profile, one base for each topic.
///
/// The preferences are its only copy: every read and write goes straight to them, so there is
/// nothing to load again or to flush. The frame loop saves all of a frame's changes together.
class PlayerDataManager final : public Wallet,
                                public Consumables,
                                public HuntingPass,
                                public Experience,
                                public OwnedGear,
                                public RegionProgress,
                                public Calendar,
                                public OneTimeFlags,
                                public PlayerSettings,
                                public RunValues {
public:
    PlayerDataManager() = delete;

    /// Once per run, after the tier is decided and the tables are loaded.
    static void Init();
};

}  // namespace kestrova
