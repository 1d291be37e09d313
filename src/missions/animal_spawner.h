#pragma once

#include <vector>

#include "content/data/level_data.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

class Animal;

/// Fills a region of the layout with a mission's animals. The mission must outlive it.
///
/// Animals go to the emptiest nodes, more of them to the middle distances, and never beside a
/// species that is much more or much less dangerous. A region that lacks the nodes stays empty.
class AnimalSpawner {
public:
    using Nodes = std::vector<Node*>;

    explicit AnimalSpawner(const LevelData& mission);

    /// The targets, and then others up to the load that the device can bear.
    void SpwanAnim(int regionIndex) const;

    /// The targets alone.
    void MotionSpwanAnim(int regionIndex) const;

    /// Brings the targets in on the region's entries, one after another.
    static Routine WaveSpwanAnim(AnimalSpawner spawner, int regionIndex);

    /// One target, or null when the scene is full.
    Animal* SpawnTarget(Node& node, int regionIndex) const;

    /// Lets each animal decide whether it will charge; true when one will.
    static bool InitAttack();

    /// How many animals a scene of this fullness, 0..3, holds on this device.
    static int GetAnimalFillCount(int level);

    /// The entries of a region.
    static Nodes GetNodesLand(int regionIndex);

    /// A species of the mission's mixed herd, or else its target. Null if the tables lack it.
    const AnimalData* RandomAnimal() const;

private:
    enum class Species { Target, Mixed };

    void RandomSpwanAnim(const Nodes& nodes, Species species, int num, int region) const;

    const LevelData* mission_;
    const AnimalData* target_;
    int load_;
};

}  // namespace kestrova
