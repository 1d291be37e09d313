#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forge/core/job.h"

namespace forge {

/// Where a strand lists its jobs. This happens on every run, so leave the work to the jobs.
///
/// A job is redone when a recipe changes that it read or that the plan read. Its full name is
/// "STRAND/NAME". It reports a fault by throwing, best through `DataNode::Fail`.
class Plan : public RecipeReader {
public:
    using Work = std::function<void(Job&)>;

    enum class Stage { First, Later, Sheet };
    struct Task {
        std::string name;
        Stage stage = Stage::First;
        std::vector<std::string> needs;
        Work work;
    };

    using RecipeReader::RecipeReader;

    /// A job that runs beside the others.
    void Add(std::string name, Work work) {
        tasks_.push_back({std::move(name), Stage::First, {}, std::move(work)});
    }

    /// A job that runs after all those, on the main thread, and so may use the `Studio`. It is also
    /// redone when the output changes of a job whose full name starts with one of `needs`.
    void AddLater(std::string name, std::vector<std::string> needs, Work work) {
        tasks_.push_back({std::move(name), Stage::Later, std::move(needs), std::move(work)});
    }

    /// Pictures for judging the strand's work. Runs last, on the main thread, each time that
    /// `--sheets DIR` is given, and writes into DIR/STRAND/.
    void AddSheet(std::string name, Work work) {
        tasks_.push_back({std::move(name), Stage::Sheet, {}, std::move(work)});
    }

    const std::vector<Task>& Tasks() const { return tasks_; }

private:
    std::vector<Task> tasks_;
};

/// One kind of content: the code in tools/forge/NAME/ and the recipes in data/recipes/NAME/.
struct Strand {
    std::string name;
    std::string sourceDigest;  ///< Of that code and the core's; a change redoes every job.
    std::function<void(Plan&)> plan;
};

}  // namespace forge
