// kestrova-bench [--benchmark_filter=REGEX]: prints one "name value" line for each figure.

#include <exception>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "measurement.h"

namespace bench {
namespace {

constexpr int kRepetitions = 9;
constexpr double kSecondsEach = 0.1;

std::vector<const Ratio*>& Ratios() {
    static std::vector<const Ratio*> ratios;
    return ratios;
}

class LineReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            milliseconds_[name] = run.GetAdjustedRealTime();
            fmt::print("{}_ms {:.4g}\n", name, milliseconds_[name]);
        }
    }

    void Finalize() override {
        for (const Ratio* ratio : Ratios()) {
            if (!milliseconds_.contains(ratio->over) || !milliseconds_.contains(ratio->under))
                continue;
            fmt::print("{} {:.3g}\n", ratio->name,
                       milliseconds_[ratio->over] / milliseconds_[ratio->under]);
        }
    }

private:
    std::map<std::string, double> milliseconds_;
};

}  // namespace

Measurement::Measurement(const char* name, void (*function)(benchmark::State&)) {
    // Wall time, because a software GL does most of its work on other threads.
    benchmark::RegisterBenchmark(name, function)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsEach)
        ->Repetitions(kRepetitions);
}

Ratio::Ratio(std::string name, std::string over, std::string under)
    : name(std::move(name)), over(std::move(over)), under(std::move(under)) {
    Ratios().push_back(this);
}

}  // namespace bench

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    bench::LineReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "kestrova-bench: {}\n", error.what());
    return 1;
}
