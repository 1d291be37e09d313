/*
 * Fills a mission's regions with animals, drawing nodes and species by weight. SpwanAnim places
 * the mission's targets first, on named nodes and then elsewhere, and tops the region up with
 * mixed species according to a load set by device tier and mission. Nodes are chosen anew for each
 * animal from their present counts, which spreads the animals out. WaveSpwanAnim instead brings
 * targets in one by one over time, and InitAttack prepares the living scene for a charge.
 */
#include "missions/animal_spawner.h"

#include <array>

#include "animals/animal.h"
#include "animals/animal_factory.h"
#include "animals/navigation/node_manager.h"
#include "content/data/data_manager.h"
#include "missions/draw.h"

namespace kestrova {
namespace {

using Nodes = AnimalSpawner::Nodes;

/// By band. Exits, entries and mere waypoints take no animals.
constexpr std::array<float, 8> NodeRandomProba{0, 10, 20, 30, 30, 10, 0, 0};

/// By device tier, and by how full the mission wants its scene.
constexpr int kFullest = 3;
constexpr int AnimalLoads[][kFullest + 1] = {
    {0, 1, 2, 3}, {0, 2, 3, 5}, {0, 3, 5, 6}, {0, 4, 6, 8}};

constexpr int kWidestDangerGap = 1;
constexpr Spread kWaveStagger{0.1f, 0.2f};
constexpr int kFullTurn = 360;

float WeightOf(const Node* node) {
    // The level is used as an index unchecked, so it must lie from 0 to 7. Levels 3 and 4, at 30,
    // are drawn three times as often as level 1, at 10.
    return NodeRandomProba[node->Level()];
}

/// Those that hold at most `slack` animals more than the emptiest.
Nodes Emptiest(Nodes nodes, int slack) {
    // Taking the least of an empty range is undefined, so an empty list goes straight back.
    if (nodes.empty()) return nodes;
    const int fewest = std::ranges::min(nodes, {}, &Node::GetAnimaCount)->GetAnimaCount();
    // With counts of 0, 1 and 3 and a slack of 1, the nodes with 0 and 1 stay.
    std::erase_if(nodes, [&](const Node* node) { return node->GetAnimaCount() > fewest + slack; });
    return nodes;
}

/// Those whose animals would put up with this species; all of them if there are none.
Nodes Peaceful(const Nodes& nodes, const AnimalData& species) {
    Nodes peaceful = nodes;
    std::erase_if(peaceful, [&](const Node* node) {
        // One animal too far off in danger rules the node out: a species of level 3 tolerates
        // levels 2 to 4. An empty node passes.
        return std::ranges::any_of(node->AnimalList(), [&](const Animal* animal) {
            return std::abs(animal->CurrentAnimalData()->dangerLevel - species.dangerLevel) >
                   kWidestDangerGap;
        });
    });
    if (!peaceful.empty()) return peaceful;
    Log::Info("node get erro!!!!");
    return nodes;
}

}  // namespace

AnimalSpawner::AnimalSpawner(const LevelData& mission)
    : mission_(&mission),
      target_(DataManager::GetAnimData(mission.target)),
      load_(GetAnimalFillCount(mission.CurrentAnimalLevel)) {}

int AnimalSpawner::GetAnimalFillCount(int level) {
    // Only the level is clamped, so the tier must match one of the four rows. Tier 2 with level 5
    // reads column 3 and gives 6.
    return AnimalLoads[static_cast<int>(DeviceTier())][std::clamp(level, 0, kFullest)];
}

Nodes AnimalSpawner::GetNodesLand(int regionIndex) {
    return NodeManager::Instance().GetLevelNodes(regionIndex,
                                                 static_cast<int>(Node::LevelState::InState));
}

const AnimalData* AnimalSpawner::RandomAnimal() const {
    const auto* herd = DataManager::GetRandomAnimDataList(mission_->RandomAnimalName());
    // Without a herd to draw from, the mission's target stands in.
    if (!herd || herd->empty()) return target_;
    const auto weightOf = [](const RandomAnimData& row) { return static_cast<float>(row.weight); };
    return DataManager::GetAnimData(DrawByWeight(*herd, weightOf).animName);
}

// Makes `num` attempts rather than promising `num` animals. A count of 0 or less places nothing,
// which callers use when they pass a difference that may be negative.
void AnimalSpawner::RandomSpwanAnim(const Nodes& nodes, Species species, int num,
                                    int region) const {
    const bool isMixed = species == Species::Mixed;
    for (int placed = 0; placed < num && !nodes.empty(); ++placed) {
        const AnimalData* data = isMixed ? RandomAnimal() : target_;
        Nodes candidates = Emptiest(isMixed && data ? Peaceful(nodes, *data) : nodes, 1);
        // Comes after the choice of the emptiest, so if those all have weight 0 the attempt is
        // skipped and fuller nodes are not tried.
        std::erase_if(candidates, [](const Node* node) { return WeightOf(node) == 0; });
        if (candidates.empty()) continue;

        Node* node = DrawByWeight(candidates, WeightOf);
        // One failed creation ends the whole run, not just this attempt.
        if (!AnimalFactroy::Instance().CreateAnim(data, node, region, std::max(load_, num))) {
            return Log::Info("{}", isMixed ? "retun!!!!!" : "Return");
        }
    }
}

void AnimalSpawner::MotionSpwanAnim(int regionIndex) const {
    const Nodes named = mission_->GetSpecificNode(regionIndex);
    // With a goal of 2 and a minimum of 5, two targets go on the named nodes and three elsewhere.
    // Without named nodes all five go elsewhere.
    const int onNamed = named.empty() ? 0 : mission_->goal;
    RandomSpwanAnim(named, Species::Target, onNamed, regionIndex);

    const NodeManager& layout = NodeManager::Instance();
    const int band = mission_->PlaceNodeLevel();
    // A negative band means that the mission sets none, and any node meant for animals will do.
    const Nodes places =
        band >= 0 ? layout.GetLevelNodes(regionIndex, band) : layout.GetAnimPlaceNode(regionIndex);
    RandomSpwanAnim(places, Species::Target, mission_->minSpwanCount - onNamed, regionIndex);
}

void AnimalSpawner::SpwanAnim(int regionIndex) const {
    MotionSpwanAnim(regionIndex);
    // Targets on named nodes already use up the load, so no mixed animals are added.
    if (!mission_->GetSpecificNode(regionIndex).empty() && mission_->goal >= load_) return;
    RandomSpwanAnim(NodeManager::Instance().GetAnimPlaceNode(regionIndex), Species::Mixed,
                    load_ - mission_->minSpwanCount, regionIndex);
}

Animal* AnimalSpawner::SpawnTarget(Node& node, int regionIndex) const {
    return AnimalFactroy::Instance().CreateAnim(target_, &node, regionIndex, load_);
}

// Takes the spawner by value, so the coroutine has its own copy across its waits. The mission is
// still held by pointer and must outlive the wave.
Routine AnimalSpawner::WaveSpwanAnim(AnimalSpawner spawner, int regionIndex) {
    for (int count = 0; count < spawner.mission_->minSpwanCount; ++count) {
        // Looked up again for each animal, and with no slack, so that arrivals take turns among
        // the least crowded entries.
        const Nodes entries = Emptiest(GetNodesLand(regionIndex), 0);
        if (entries.empty()) co_return;
        Node& entry = *DrawOne(entries);
        Animal* animal = spawner.SpawnTarget(entry, regionIndex);
        if (!animal) co_return;

        animal->SetPosition(entry.GetRandomEmptyPosition(animal->Radius).toVector3());
        animal->SetHeading(static_cast<float>(DrawBelow(kFullTurn)));
        if (!animal->IsBird()) animal->InitGround();
        co_await engine::Seconds(kWaveStagger.Draw());
    }
}

bool AnimalSpawner::InitAttack() {
    bool willAnyCharge = false;
    for (Animal* animal : Animal::ALL()) {
        animal->InitAttackPlayer();
        // The call above must reach every animal, so the loop runs on after the answer is known.
        willAnyCharge = willAnyCharge || (animal->IsALive && animal->AttackPlayer);
    }
    return willAnyCharge;
}

}  // namespace kestrova
