/*
 * Gives the profile tier its view of the top bar: without a bar it counts as not shown, and an
 * achievement toast is dropped.
 */
#include "app/wiring/wiring.h"
#include "profile/services.h"
#include "screens/menus/top_bar.h"

namespace kestrova {
namespace {

class ProfileWiring final : public ProfileServices {
    bool IsTopBarShown() override {
        return UITopMenuObject::Instance() && UITopMenuObject::Instance()->Object().IsLive();
    }
    void ToastAchievement(const AchievementData& data, float seconds) override {
        if (auto* bar = UITopMenuObject::Instance()) bar->Toast(data, seconds);
    }
};

}  // namespace

void ConnectProfile() {
    static ProfileWiring wiring;
}

}  // namespace kestrova
