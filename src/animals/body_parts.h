#pragma once

#include <string_view>
#include <vector>

#include "animals/shot_info.h"

/// The rules that turn the regions which a pellet struck into one part that counts.
namespace kestrova::BodyParts {

/// The table's row of that name, or its "Body" row; a plain one when it has neither.
const BodyData& RowOrBody(std::string_view name);

/// Sets the record's damage, which is that of the most tender region, and its part. Without
/// `seesOrgans`, those that need thermal view are first renamed for what surrounds them.
void Assess(ShotInfo& shot, WeaponShotInfo& pellet, bool seesOrgans);

/// The struck point nearest to `start` on the trunk or head, or else on the skin.
Vec3 BloodPoint(const std::vector<HitResult>& list, const Vec3& start);

}  // namespace kestrova::BodyParts
