#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace vet {

/// The breaches found so far, a line for each.
using Report = std::vector<std::string>;

/// One row of one file, and the rules that it has to keep.
class Row {
public:
    Row(Report& report, std::string_view file, std::string_view name)
        : report_(report), place_(fmt::format("{}, {}", file, name)) {}

    /// Reports the rule unless it holds, and says whether it did.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) const {
        if (!holds)
            report_.push_back(place_ + ": " + fmt::format(rule, std::forward<Args>(args)...));
        return holds;
    }

    /// That the asset list has this name.
    bool RequireAsset(std::string_view name) const;

    /// That there is a template at this path.
    bool RequireTemplate(std::string_view path) const;
    bool RequireScene(std::string_view name) const;

private:
    Report& report_;
    std::string place_;
};

/// Each checks one part of the content, in a game that has started its managers.
void CheckFiles(Report& report);
void CheckAssetList(Report& report);
void CheckRegions(Report& report);
void CheckMissions(Report& report);
void CheckSpecies(Report& report);
void CheckGear(Report& report);
void CheckSmallTables(Report& report);
void CheckTutorial(Report& report);

}  // namespace vet
