// What a frame costs for each object in it.

#include "engine/platform/engine.h"
#include "measurement.h"

namespace bench {
namespace {

using namespace engine;

class Drifter final : public Component {
public:
    void OnFrame() override {
        Object().SetLocalPosition(Object().LocalPosition() + kForward * Time::Get().Delta());
    }
};

template <int Count>
void StepObjects(benchmark::State& state) {
    constexpr double kFrameSeconds = 1.0 / 60;
    Engine runtime({});
    for (int made = 0; made < Count; ++made) Scene::Get().Create("Drifter").AddComponent<Drifter>();
    // One step is taken before the timed loop, so that work done only on an object's first frame
    // stays out of the figure.
    runtime.Step(kFrameSeconds);
    while (state.KeepRunning()) runtime.Step(kFrameSeconds);
}

const Measurement kFew("step_1000", StepObjects<1'000>);
const Measurement kMany("step_10000", StepObjects<10'000>);
// The ratio finds its two measurements by name, so a name changed above must be changed here too.
const Ratio kGrowth("step_growth", "step_10000", "step_1000");

}  // namespace
}  // namespace bench
