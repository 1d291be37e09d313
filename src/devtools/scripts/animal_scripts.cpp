/*
 * Small scripts that try out animal clips, hits and navigation, with results in the log, on screen
 * or in a text file. The largest, TestPath, goes through the node layouts region by region: Report
 * picks out the exits, Complaint judges the layout as a whole, and WayOut looks for a path to an
 * exit from each of the other nodes. The clip scripts get their player from ClipsOf, which logs a
 * missing one and returns null, so they check before use.
 */
#include "devtools/scripts/animal_scripts.h"

#include <algorithm>
#include <iterator>

#include "animals/animal.h"
#include "animals/navigation/nav_path.h"
#include "animals/navigation/node_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/core/files.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/platform/debug_gui.h"

namespace kestrova {
namespace {

using Nodes = NavPath::Nodes;

constexpr int kFramesShown = 6;
constexpr int kReportedRegions = 7;
constexpr engine::Rect kRunButton{10, 70, 100, 30};
constexpr engine::Rect kWalkButton{10, 130, 100, 30};

// The mark also follows the last name: A and B with "->" give "A->B->".
std::string Names(const Nodes& nodes, std::string_view after) {
    std::string names;
    for (const Node* node : nodes) names.append(node->Object().name).append(after);
    return names;
}

std::string Banner(std::string_view word) {
    return fmt::format("{}{}{}\n", std::string(42, '*'), word, std::string(52, '*'));
}

bool IsExit(const Node* node) {
    return node->Level() == Node::kExitLevel;
}

/// What is wrong with a region that has no exit, or nothing else.
std::string Complaint(const Nodes& nodes, const Nodes& exits) {
    const auto isEntry = [](const Node* node) {
        return node->TheLevelState == Node::LevelState::InState;
    };
    // An empty region would pass this test as well, 0 being equal to 0, so Report turns it away
    // beforehand.
    if (exits.size() == nodes.size()) {
        Log::Warning("The Layout Have  No InOutState erro");
        return "\nThe Layout Have  All InOutState erro!!!!!" + std::string(51, 'X');
    }
    if (!exits.empty()) return "";
    // A layout of entries alone is noted in the report without a warning in the log, unlike the
    // other two complaints.
    if (std::ranges::all_of(nodes, isEntry)) {
        return "\nThe Layout Have  all InState Node  May be A bird Node?";
    }
    Log::Warning("The Layout Have  No InOutState !!!!!Erro!!!!");
    return "\nThe Layout Have  No InOutState !!!!!Erro!!!!" + std::string(47, 'X');
}

std::string WayOut(const Nodes& nodes, Node* start) {
    const std::string& name = start->Object().name;
    const Nodes path = NavPath::GetPath(nodes, start, Node::kExitLevel);
    if (!path.empty()) return fmt::format("{} Path= {}\n", name, Names(path, "->"));
    Log::Warning("{} erro!!!{}", name, std::string(71, 'X'));
    return fmt::format("No Path erro!!!=={}\n", name);
}

std::string Report(const Nodes& nodes) {
    if (nodes.empty()) return "The layout RegionIndex No Node!!!!";
    Nodes exits;
    std::ranges::copy_if(nodes, std::back_inserter(exits), IsExit);
    std::string text = fmt::format("Node Name= {}{}\nInOutState Name= {}\n{}Path{}\n\n",
                                   Names(nodes, "  "), Complaint(nodes, exits), Names(exits, "  "),
                                   std::string(25, '-'), std::string(28, '-'));
    for (Node* node : nodes) {
        if (!IsExit(node)) text += WayOut(nodes, node);
    }
    return text;
}

engine::ClipPlayer* ClipsOf(const Component& script) {
    auto* clips = script.Object().GetComponentInChildren<engine::ClipPlayer>();
    if (!clips) Log::Error("{} has no clips", script.Object().Path());
    return clips;
}

bool IsAnyKeyDown() {
    // Relies on the key values running without gaps from 0 up to Z; keys numbered after Z go
    // unnoticed.
    for (int key = 0; key <= static_cast<int>(engine::Key::Z); ++key) {
        if (engine::Input::Get().IsDown(static_cast<engine::Key>(key))) return true;
    }
    return false;
}

}  // namespace

void TestAnim::OnStart() {
    if (engine::ClipPlayer* clips = ClipsOf(*this)) clips->Play("Run");
}

void TestAnim::OnFrame() {
    // Equality, not >=: an object shown again after the count has passed 6 is not hidden a second
    // time.
    if (++index == kFramesShown) Object().SetActive(false);
}

void TestAnim1::OnFrame() {
    const auto hitAll = [](void (Animal::*hit)()) {
        // Loops over a copy of the list, so that a hit that adds or removes animals does not
        // disturb the iteration.
        for (Animal* animal : std::vector(Animal::ALL())) (animal->*hit)();
    };
    engine::DebugGui& gui = engine::DebugGui::Get();
    if (gui.Button(kRunButton, "TestHitToRun")) hitAll(&Animal::TestNotifyHit);
    if (gui.Button(kWalkButton, "TestHitToWalk")) hitAll(&Animal::TestNotifyHitWalk);
}

void TestAnimals::OnStart() {
    const engine::ClipPlayer* clips = ClipsOf(*this);
    if (!clips) return;
    for (const std::string& name : AnimlName) {
        // Only names without a clip are logged; silence means that all were found.
        if (!clips->Find(name)) Log::Info("{}", name);
    }
}

void TestPath::OnStart() {
    // Nodes must be set up before the regions are asked for theirs.
    NodeManager::Instance().InitNode();
    std::string text;
    for (int region = 0; region < kReportedRegions; ++region) {
        text +=
            fmt::format("{}The Layout is RegionIndex ={}\n{}\n{}", Banner("Start"), region,
                        Report(NodeManager::Instance().GetRegionIndexNodes(region)), Banner("End"));
        Log::Info("OK");
    }
    const std::filesystem::path file = engine::System::Get().Info().dataFolder / "Info.txt";
    if (!engine::WriteFile(file, text)) Log::Error("Cannot write {}", file.string());
}

void TestTouch::OnStart() {
    const Nodes path = start && end ? NavPath::GetPath(start.Get(), end.Get()) : Nodes();
    // The same word is logged for an unset field and for two nodes without a path between them.
    if (path.empty()) Log::Info("NUll");
    for (const Node* node : path) Log::Info("{}", node->Object().name);
}

void TestTouch::OnFrame() {
    if (IsAnyKeyDown()) Log::Info("NewTrue");
}

}  // namespace kestrova
