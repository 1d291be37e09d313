/*
 * Checks calls from the game to its host and the messages that come back. The test host answers
 * with the text of the call and sends a message during a purchase, to which the Shop component
 * replies with another purchase.
 */
#include "engine/platform/host.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Answers with the call itself, and confirms every purchase at once.
class EagerHost final : public Host {
    Answer Handle(std::string_view method, std::span<const Parameter> parameters) override {
        // The message goes out while the call is still running. Delivered on the spot, it would
        // make Shop buy again without end.
        if (method == "purchase") Send("Shop", "OnBought", "gold");
        return FormatHostCall(method, parameters);
    }
};

/// Buys again as soon as it has bought.
struct Shop final : Component {
    static void Describe(Description<Shop>& type) { type.Method("OnBought", &Shop::OnBought); }

    void OnBought(const std::string& product) {
        bought.push_back(product);
        Host::Get().Call("purchase", 1);
    }

    std::vector<std::string> bought;
};

using HostTest = support::EngineTest;

TEST_F(HostTest, CallsCarryTheirArgumentsAndAnAnswerOfAnotherTypeIsZero) {
    EagerHost host;
    // The value 1 << 40 does not fit in 32 bits, so it must travel as a 64-bit number.
    EXPECT_EQ(host.Call<std::string>("remind", 3, std::int64_t{1} << 40, "Back soon"),
              "remind(3, 1099511627776, Back soon)");
    EXPECT_EQ(host.Call<std::int64_t>("time"), 0);
}

TEST_F(HostTest, AMessageArrivesOnceInALaterFrameAndWaitsOutAPause) {
    EagerHost host;
    const Shop& shop = Scene::Get().Create("Shop").AddComponent<Shop>();
    host.Call("purchase", 1);
    runtime.SetFocused(false);
    RunFrames();
    EXPECT_TRUE(shop.bought.empty());

    runtime.SetFocused(true);
    RunFrames();
    // The handler has already bought again, but that second message waits for a later frame.
    EXPECT_THAT(shop.bought, ElementsAre("gold"));

    // The second message now finds no Shop, which must end in a single log line.
    shop.Object().DestroyNow();
    RunFrames(3);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("OnBought")));
}

}  // namespace
}  // namespace engine
