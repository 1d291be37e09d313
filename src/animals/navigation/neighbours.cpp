#include "animals/navigation/neighbours.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "animals/animal.h"
#include "engine/core/time.h"

namespace kestrova {
namespace {

/// Up to this many, looking at each one costs less than sorting them.
constexpr std::size_t kCrowd = 32;
/// How far an animal may move within a frame and still be found where it stood.
constexpr float kSlack = 4;

/// The crowd as it stood in one frame, in a row along the way in which it is the most spread out.
struct Row {
    std::int64_t frame = -1;
    std::size_t count = 0;
    bool alongX = true;
    /// Where each stood along the row, and its place in `Animal::ALL`, in the row's order.
    std::vector<std::pair<float, std::size_t>> places;
    float largestRadius = 0;
    std::vector<std::size_t> chosen;
    std::vector<Animal*> found;

    void Update() {
        const std::vector<Animal*>& all = Animal::ALL();
        const std::int64_t now = engine::Time::Get().Frame();
        if (frame == now && count == all.size()) return;
        frame = now;
        count = all.size();

        Vec3 least(std::numeric_limits<float>::max());
        Vec3 most(std::numeric_limits<float>::lowest());
        largestRadius = 0;
        for (const Animal* animal : all) {
            least = glm::min(least, animal->Position());
            most = glm::max(most, animal->Position());
            largestRadius = std::max(largestRadius, animal->Radius);
        }
        alongX = most.x - least.x >= most.z - least.z;
        places.clear();
        for (std::size_t index = 0; index < all.size(); ++index) {
            places.emplace_back(Along(all[index]->Position()), index);
        }
        std::ranges::sort(places);
    }

    float Along(VectorXZ point) const { return alongX ? point.x : point.z; }
};

Row& TheRow() {
    static Row row;
    return row;
}

}  // namespace

std::span<Animal* const> Neighbours::Near(VectorXZ point, float reach) {
    const std::vector<Animal*>& all = Animal::ALL();
    if (all.size() <= kCrowd) return all;

    Row& row = TheRow();
    row.Update();
    const float along = row.Along(point);
    const float span = reach + kSlack;
    auto it = std::ranges::lower_bound(row.places, along - span, {},
                                       &std::pair<float, std::size_t>::first);
    row.chosen.clear();
    for (; it != row.places.end() && it->first <= along + span; ++it) {
        row.chosen.push_back(it->second);
    }
    std::ranges::sort(row.chosen);
    row.found.clear();
    for (const std::size_t index : row.chosen) row.found.push_back(all[index]);
    return row.found;
}

float Neighbours::LargestRadius() {
    const std::vector<Animal*>& all = Animal::ALL();
    if (all.size() <= kCrowd) {
        float largest = 0;
        for (const Animal* animal : all) largest = std::max(largest, animal->Radius);
        return largest;
    }
    Row& row = TheRow();
    row.Update();
    return row.largestRadius;
}

}  // namespace kestrova
