/*
 * Decides what a shot counts as. `Assess` goes through the regions a pellet struck, takes the
 * highest damage among them and picks one part to name the hit, with the mission's wanted part
 * given precedence. `BloodPoint` picks where the blood shows from the same kind of list. Both work
 * by region names, most of them matched as parts of a longer name.
 */
#include "animals/body_parts.h"

#include <initializer_list>

#include "animals/services.h"
#include "content/data/data_manager.h"

namespace kestrova::BodyParts {
namespace {

bool ContainsAny(std::string_view name, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](auto part) { return engine::Contains(name, part); });
}

bool isUseBodyPart(std::string_view name) {
    return ContainsAny(name, {"Body", "Neck", "Head"});
}

bool isUseBodyPart1(std::string_view name) {
    return !ContainsAny(name, {"Heart", "Lung", "Brain"});
}

/// What an organ counts as when it cannot be seen.
const BodyData& GetOrganBodyData(std::string_view regionName) {
    if (engine::Contains(regionName, "Brain")) return RowOrBody("Head");
    // Names other than Brain and Heart are looked up as they are.
    return RowOrBody(engine::Contains(regionName, "Heart") ? "Body" : regionName);
}

/// Whether `other` outranks the part that is chosen.
bool isContainsBodyData(const BodyData& chosen, const BodyData& other) {
    const std::string_view held = chosen.BodyName;
    const std::string_view name = other.BodyName;
    if (engine::Contains(name, "Brain")) return !ContainsAny(held, {"Heart", "Lung"});
    if (engine::Contains(name, "Heart")) return !ContainsAny(held, {"Head", "Brain", "Lung"});
    if (engine::Contains(name, "Lung")) return !ContainsAny(held, {"Head", "Brain", "Heart"});
    return isUseBodyPart(name) && ContainsAny(held, {"Leg", "Tail", "Antler"});
}

}  // namespace

// Always yields a row: the one named, else that for "Body", else a static default. The default
// outlives the call, so its address may be kept.
const BodyData& RowOrBody(std::string_view name) {
    static const BodyData kPlainBody{.BodyName = "Body"};
    const BodyData* row = DataManager::GetBodyData(name);
    if (!row) row = DataManager::GetBodyData(kPlainBody.BodyName);
    return row ? *row : kPlainBody;
}

void Assess(ShotInfo& shot, WeaponShotInfo& pellet, bool seesOrgans) {
    shot.bodyData = &RowOrBody("Body");
    bool goalChosen = false;
    for (HitResult& result : pellet.hitInfoList) {
        const BodyData* row = DataManager::GetBodyData(result.RegionName);
        // A region without data adds neither damage nor a name.
        if (!row) continue;
        if (!seesOrgans && row->isUseInfrared == 1) {
            row = &GetOrganBodyData(row->BodyName);
            // Renamed in the pellet's own list too, so the record copied from it does not name the
            // hidden organ.
            result.RegionName = row->BodyName;
        }
        // The highest damage counts, not the sum: a pellet of 50 through parts of 0.5 and 2 does
        // 100. It may come from another part than the one named.
        shot.damage = std::max(shot.damage, pellet.damge * row->DamgeMultiple);

        // Until the mission's part has come up the later region wins; after that, rank decides.
        if (!goalChosen || isContainsBodyData(*shot.bodyData, *row)) shot.bodyData = row;
        // Set after the choice, so the wanted part itself is still taken without regard to rank.
        goalChosen = goalChosen || AnimalServices::Get().IsShotGoalPart(row->BodyName);
    }
    shot.hitResultList = pellet.hitInfoList;
}

Vec3 BloodPoint(const std::vector<HitResult>& list, const Vec3& start) {
    const auto distance = [&](const Vec3& point) { return engine::LengthSquared(point - start); };
    // Body, neck and head come first, then anything but the organs. A body hit at distance 12 thus
    // beats a leg hit at 10.
    for (const auto qualifies : {isUseBodyPart, isUseBodyPart1}) {
        std::optional<Vec3> nearest;
        for (const HitResult& result : list) {
            const Vec3& point = result.HitInfo.point;
            if (!qualifies(result.RegionName)) continue;
            if (!nearest || distance(point) < distance(*nearest)) nearest = point;
        }
        if (nearest) return *nearest;
    }
    // With nothing but organs struck, the first entry serves; an empty list gives the origin.
    return list.empty() ? Vec3(0) : list.front().HitInfo.point;
}

}  // namespace kestrova::BodyParts
