#pragma once

#include <optional>
#include <string>

#include "content/data/package_data.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

/// What the offer list's cards and the offer dialog do alike with a pack.
namespace kestrova::PackOffer {

/// Shows the pack's picture, or leaves the widget empty when there is none.
void ShowPicture(engine::ui::Picture& picture, const PackageData& pack);

/// What the pack holds, one icon and figure after another.
std::string Contents(const PackageData& pack);

/// When the pack stops being offered, or none for a pack without a limit.
std::optional<engine::UtcTime> EndOf(const PackageData& pack);

/// The time left until `end`, or zeros once it has passed. Nothing without an end.
void ShowTimeLeft(engine::ui::Label& label, const std::optional<engine::UtcTime>& end);

/// A dollar price as "$4.99".
std::string Dollars(float price);

/// Only asks the host: the pack is granted when the host confirms the payment.
void BuyForMoney(const PackageData& pack);

/// Opens the weapon store at the pack's weapon. False, and nothing happens, for a pack without one.
bool ShowWeapon(const PackageData& pack);

}  // namespace kestrova::PackOffer
