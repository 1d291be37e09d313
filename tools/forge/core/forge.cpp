/*
 * Runs the jobs of all strands and redoes only those whose sources, inputs or outputs have
 * changed. `Collect` turns each strand's plan into orders; `Finish` then compares them with the
 * ledger of the last run, does the outdated ones stage by stage and removes files that no job
 * claims any more. Every strand must be collected before `Finish`, which takes a ledger entry
 * without an order for a dropped job. Jobs of the first stage run in parallel, so the ledger, the
 * suspects and the outcome are shared under one mutex.
 */
#include "forge/core/forge.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>

#include <fnmatch.h>

#include "engine/core/log.h"
#include "forge/core/digest.h"
#include "forge/core/ledger.h"
#include "forge/core/thread_pool.h"

namespace forge {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Stage = Plan::Stage;

bool MatchesAny(const std::string& name, const std::vector<std::string>& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        // The added `*` makes each pattern a beginning, and without flags it also matches slashes:
        // `deer` finds `deer/body`. An empty list of patterns matches nothing.
        return fnmatch((pattern + '*').c_str(), name.c_str(), 0) == 0;
    });
}

bool AreUnchanged(const fs::path& folder, const Digests& digests) {
    // True for an empty list, so a job that has never run must be told by its basis instead.
    return std::ranges::all_of(digests, [&](const auto& file) {
        return DigestOfPath(folder / file.first) == file.second;
    });
}

std::string Joined(const Digests& digests) {
    std::string text;
    for (const auto& [path, digest] : digests) text += fmt::format("{} {}\n", path, digest);
    return text;
}

/// A task under its full name.
struct Order {
    Plan::Task task;
    std::string strand;
    std::string planDigest;  // The strand's source and what its plan read.
};

class Run {
public:
    explicit Run(const Options& options)
        : options_(options), ledger_(LoadLedger(options.outputFolder)) {}

    void Collect(const Strand& strand) {
        Plan plan(options_.recipeFolder / strand.name);
        if (!Attempt(strand.name, [&] { strand.plan(plan); })) {
            // Remembered so that `ForgetDroppedJobs` spares the strand's receipts and files: a
            // broken plan says nothing about which jobs are gone.
            unplanned_.push_back(strand.name + '/');
            return;
        }
        // Part of the basis of each job in the strand, so a change to its source or to anything
        // its plan read redoes them all.
        const std::string digest = Digest(strand.sourceDigest + Joined(plan.Inputs()));
        for (Plan::Task task : plan.Tasks()) {
            task.name = strand.name + '/' + task.name;
            // Sheets have no receipts in the ledger, so their names need not be unique. Of two
            // other jobs with one name, the second is reported and not queued.
            if (task.stage != Stage::Sheet && !jobNames_.insert(task.name).second) {
                Fault(task.name, "two jobs have this name");
            } else {
                orders_.push_back({std::move(task), strand.name, digest});
            }
        }
    }

    Outcome Finish() {
        ForgetDroppedJobs();
        const std::vector<const Order*> first = Chosen(Stage::First);
        ParallelFor(first.size(), [&](std::size_t i) { BringUpToDate(*first[i]); });
        // Dropped files go before the later jobs start, so that those do not come across them. The
        // second call clears what the later jobs themselves stopped writing.
        RemoveStaleFiles();
        for (const Order* order : Chosen(Stage::Later)) BringUpToDate(*order);
        RemoveStaleFiles();
        CheckOwnership();
        Save();

        if (!options_.sheetFolder.empty()) {
            for (const Order* order : Chosen(Stage::Sheet)) {
                Job job = JobFor(*order, options_.sheetFolder / order->strand);
                Perform(*order, job);
            }
        }
        if (!options_.only.empty() && outcome_.made + outcome_.upToDate + outcome_.faults == 0) {
            Fault(options_.only.front(), "no job has such a name");
        }
        return outcome_;
    }

private:
    // Takes the mutex, which is not recursive, so no caller may hold it.
    void Fault(std::string_view subject, std::string_view message) {
        Log::Error("{} (in {})", message, subject);
        const std::lock_guard lock(mutex_);
        ++outcome_.faults;
    }

    bool Attempt(std::string_view subject, const std::function<void()>& action) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            Fault(subject, error.what());
            return false;
        }
    }

    /// The stage's jobs that were asked for, or that one of those needs.
    std::vector<const Order*> Chosen(Stage stage) const {
        // With no names given this stays empty, which below means all jobs. Needs are followed one
        // step only: what a needed job needs in turn is not added.
        std::vector<std::string> wanted = options_.only;
        for (const Order& order : orders_) {
            if (stage == Stage::First && MatchesAny(order.task.name, options_.only)) {
                wanted.insert(wanted.end(), order.task.needs.begin(), order.task.needs.end());
            }
        }
        std::vector<const Order*> chosen;
        for (const Order& order : orders_) {
            if (order.task.stage != stage) continue;
            // The pointers stay valid because `orders_` no longer grows once `Finish` has begun.
            if (wanted.empty() || MatchesAny(order.task.name, wanted)) chosen.push_back(&order);
        }
        return chosen;
    }

    // Takes in the digests of the first-stage files that the job needs, so it is redone when one
    // of those changes. It reads the ledger, so the caller must hold the mutex.
    std::string BasisOf(const Order& order) const {
        std::string basis = order.planDigest;
        for (const Order& other : orders_) {
            if (other.task.stage != Stage::First) continue;
            if (!MatchesAny(other.task.name, order.task.needs)) continue;
            const auto receipt = ledger_.find(other.task.name);
            if (receipt != ledger_.end()) basis += Joined(receipt->second.outputs);
        }
        return Digest(basis);
    }

    void BringUpToDate(const Order& order) {
        const fs::path recipes = options_.recipeFolder / order.strand;
        std::unique_lock lock(mutex_);
        const std::string basis = BasisOf(order);
        // A new job gets an empty receipt here, whose empty basis never equals a digest, so the
        // job is sure to run.
        const Receipt old = ledger_[order.task.name];
        // Reading files and doing the work happen unlocked; otherwise the parallel jobs would wait
        // for one another.
        lock.unlock();

        if (old.basis == basis && AreUnchanged(recipes, old.inputs) &&
            AreUnchanged(options_.outputFolder, old.outputs)) {
            lock.lock();
            ++outcome_.upToDate;
            return;
        }

        Job job = JobFor(order, options_.outputFolder);
        // Braces evaluate from left to right, so the work is done before its inputs and outputs
        // are read. A failure leaves the basis empty, which makes the next run try again.
        Receipt receipt{Perform(order, job) ? basis : "", job.Inputs(), job.Outputs()};
        // A job that failed keeps its last good files, so the rest can still be looked at.
        if (receipt.basis.empty()) receipt.outputs.insert(old.outputs.begin(), old.outputs.end());
        lock.lock();
        // All old files become suspects, even those just rewritten; `RemoveStaleFiles` acquits the
        // ones that a receipt still lists.
        suspects_.insert(old.outputs.begin(), old.outputs.end());
        ledger_[order.task.name] = std::move(receipt);
        // Saved at once so that an interrupted run keeps its work. Finish reports a failure.
        SaveLedger(options_.outputFolder, ledger_);
    }

    Job JobFor(const Order& order, const fs::path& outputFolder) const {
        return {options_.recipeFolder / order.strand,
                outputFolder,
                {options_.contentFolder, options_.outputFolder}};
    }

    bool Perform(const Order& order, Job& job) {
        const auto start = std::chrono::steady_clock::now();
        if (!Attempt(order.task.name, [&] { order.task.work(job); })) return false;
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        Log::Info("{} {} ({:.1f} s)", order.task.stage == Stage::Sheet ? "drew" : "made",
                  order.task.name, taken.count());
        const std::lock_guard lock(mutex_);
        ++outcome_.made;
        return true;
    }

    void ForgetDroppedJobs() {
        std::erase_if(ledger_, [&](const auto& entry) {
            // `jobNames_` holds every planned job, not just the chosen ones, so a run limited to a
            // few names forgets none of the others.
            if (jobNames_.contains(entry.first) || MatchesAny(entry.first, unplanned_))
                return false;
            suspects_.insert(entry.second.outputs.begin(), entry.second.outputs.end());
            return true;
        });
    }

    /// Removes only what the forge once wrote and no job claims now.
    void RemoveStaleFiles() {
        // Claims are looked up in the whole ledger, so a file that has passed from one job to
        // another survives.
        for (const auto& [job, receipt] : ledger_) {
            for (const auto& [path, digest] : receipt.outputs) suspects_.erase(path);
        }
        std::error_code ignored;
        // The exchange leaves the list empty for the next pass. A file that is already gone is no
        // fault.
        for (const auto& [path, digest] : std::exchange(suspects_, {})) {
            fs::remove(options_.outputFolder / path, ignored);
        }
    }

    /// Two jobs that write one file would make the output depend on which ran last. After a partial
    /// or failed run some claims are out of date, so only a whole, clean one is judged.
    void CheckOwnership() {
        if (!options_.only.empty() || outcome_.faults > 0) return;
        std::map<std::string, std::string> owners;
        for (const auto& [job, receipt] : ledger_) {
            for (const auto& [path, digest] : receipt.outputs) {
                const auto [owner, isFirst] = owners.try_emplace(path, job);
                if (!isFirst)
                    Fault(job, fmt::format("{} is also written by {}", path, owner->second));
            }
        }
    }

    void Save() {
        if (!SaveLedger(options_.outputFolder, ledger_)) {
            Fault(options_.outputFolder.string(), "the ledger cannot be written");
        }
    }

    const Options& options_;
    std::vector<Order> orders_;
    std::set<std::string> jobNames_;
    std::vector<std::string> unplanned_;  // Name prefixes of strands whose plan failed.

    std::mutex mutex_;  // Guards what follows.
    Ledger ledger_;
    Digests suspects_;  // Files that may have lost their job.
    Outcome outcome_;
};

}  // namespace

Outcome Forge(const std::vector<Strand>& strands, const Options& options) {
    ThreadPool pool(options.threadCount);
    Run run(options);
    // Plans run one after another, so orders keep the order of the strands, which is also the
    // order in which later jobs run.
    for (const Strand& strand : strands) run.Collect(strand);
    return run.Finish();
}

}  // namespace forge
