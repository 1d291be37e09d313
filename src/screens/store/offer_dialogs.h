#pragma once

#include <optional>

#include "content/data/package_data.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/ui/dialog.h"

namespace kestrova {

/// Advertises one pack for real money, over the loadout. It is opened with the pack as a
/// `const PackageData*`, answers yes when it is bought and no otherwise, and destroys itself as it
/// closes.
class SpecialDialog final : public Dialog {
public:
    static void Describe(Description<SpecialDialog>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void CloseDialog() override { CloseForGood(); }
    void OnFrame() override;

    /// Shows the pack's weapon in the store; nothing for a pack without one.
    void ClickView();
    void ClickCancel();

    /// Asks the host for the pack. One without a dollar price is not sold here.
    void ClickOk();

    Ref<engine::ui::Label> LimitTimeLabel;
    Ref<engine::ui::Label> UIbuttonValuelabel;
    Ref<engine::ui::Picture> showTexture;

    /// May be null. The view button shows only for a pack with a weapon.
    Ref<engine::ui::Label> packTitleLabel;
    Ref<engine::ui::Label> contentsLabel;
    Ref<SceneObject> viewButton;

private:
    void InitDialog(const PackageData& packageData);

    PackageData currentPackageData;
    std::optional<engine::UtcTime> finishTime;
};

/// Shows a pack that has just been bought. It is opened with the pack as a `const PackageData*`,
/// and destroys itself as it closes.
class BuyItemObject final : public Dialog {
public:
    static void Describe(Description<BuyItemObject>& type);

    void OpenDialog(Closer close, Answer yes, Answer no, const Arguments& objects) override;
    void CloseDialog() override { CloseForGood(); }
    void ClickOk();

    Ref<engine::ui::Picture> showTexture;
    Ref<engine::ui::Label> packTitleLabel;

    /// May be null.
    Ref<engine::ui::Label> contentsLabel;

private:
    PackageData currentPackageData;
};

}  // namespace kestrova
