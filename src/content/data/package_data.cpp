/*
 * Ties the columns of the offer table to the pack record, so that the generic reader can fill it.
 * Columns are matched by name, and an empty cell leaves the record's default.
 */
#include "content/data/package_data.h"

namespace kestrova {

void PackageData::Describe(Description<PackageData>& type) {
    type.Field("packageName", &PackageData::packageName);
    type.Field("packageCount", &PackageData::packageCount);
    type.Field("weaponName", &PackageData::weaponName);
    type.Field("weaponClass", &PackageData::weaponClass);
    type.Field("drinkCount", &PackageData::drinkCount);
    type.Field("batteryCount", &PackageData::batteryCount);
    type.Field("summonerCount", &PackageData::summonerCount);
    type.Field("diamondCount", &PackageData::diamondCount);
    type.Field("autoshootingCount", &PackageData::autoshootingCount);
    type.Field("coinsCount", &PackageData::coinsCount);
    type.Field("moneyCount", &PackageData::moneyCount);
    type.Field("originalP", &PackageData::originalP);
    type.Field("diamondCost", &PackageData::diamondCost);
    // With 4.99 here and a `diamondCost` of 50, the pack sells for dollars, since only a value
    // above 0 here decides.
    type.Field("dollarCost", &PackageData::dollarCost);
    // Both the default -1 and the 0 of an unreadable cell mean no limit.
    type.Field("limitTime", &PackageData::limitTime);
    type.Field("isadFree", &PackageData::isadFree);
    type.Field("isHaveBuy", &PackageData::isHaveBuy);
    type.Field("isDialogTips", &PackageData::isDialogTips);
}

}  // namespace kestrova
