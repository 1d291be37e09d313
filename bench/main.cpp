// kestrova-bench [--benchmark_filter=REGEX]: prints one "name value" line for each figure.

#include <algorithm>
#include <exception>
#include <map>
#include <regex>
#include <vector>

#include <fmt/format.h>

#include "measurement.h"

namespace bench {
namespace {

// Collects the figures that other files declare and runs them in a fixed order. Constructors at
// namespace scope register measurements, surveys and ratios before main starts. Then main runs the
// measurements, the surveys and last the ratios, which divide what the first two stored. The store
// is one map from a figure's name to its milliseconds, and ReportMilliseconds is what fills it.
constexpr double kSecondsEach = 0.05;

// A static inside a function is made on first use, so it exists whichever file's constructors run
// first. The same holds for the two below.
std::vector<const Ratio*>& Ratios() {
    static std::vector<const Ratio*> ratios;
    return ratios;
}

std::vector<std::pair<const char*, void (*)()>>& Surveys() {
    static std::vector<std::pair<const char*, void (*)()>> surveys;
    return surveys;
}

// Keys lack the "_ms" that is printed. Figures given to Report are not kept here, so no ratio can
// build on them.
std::map<std::string, double>& Milliseconds() {
    static std::map<std::string, double> milliseconds;
    return milliseconds;
}

class LineReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The library makes a median only from two repetitions on; single runs and other
            // aggregates print nothing. The time is for one turn, in the unit set at registration.
            if (run.aggregate_name == "median")
                ReportMilliseconds(run.run_name.function_name, run.GetAdjustedRealTime());
        }
    }
};

/// Answers how many ran.
int RunSurveys(const std::string& filter) {
    // A search, not a full match: "for" would choose "forest". The pattern "." matches any name
    // that is not empty.
    const std::regex chosen(filter.empty() || filter == "all" ? "." : filter);
    int ran = 0;
    for (const auto& [name, survey] : Surveys()) {
        if (!std::regex_search(name, chosen)) continue;
        survey();
        ++ran;
    }
    return ran;
}

void ReportRatios() {
    const std::map<std::string, double>& milliseconds = Milliseconds();
    for (const Ratio* ratio : Ratios()) {
        // A figure that was filtered out or failed drops its ratios silently.
        if (!milliseconds.contains(ratio->over) || !milliseconds.contains(ratio->under)) continue;
        if (!ratio->base.empty() && !milliseconds.contains(ratio->base)) continue;
        const double base = ratio->base.empty() ? 0 : milliseconds.at(ratio->base);
        // With 1 ms for no animals, 2 ms for 8 and 33 ms for 256, and a scale of 8/256, this gives
        // (33 - 1) / (2 - 1) / 32 = 1.
        Report(ratio->name, (milliseconds.at(ratio->over) - base) /
                                (milliseconds.at(ratio->under) - base) * ratio->scale);
    }
}

}  // namespace

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Takes a copy because nth_element reorders it. `share` must lie from 0 to 1; the place is rounded
// down, so 0.99 of 60 values is index 58.
double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto place = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(place));
    return values[place];
}

void ReportMilliseconds(const std::string& name, double milliseconds) {
    // Stored unrounded, so ratios do not suffer from the four digits printed. A repeated name
    // replaces the earlier value.
    Milliseconds()[name] = milliseconds;
    fmt::print("{}_ms {:.4g}\n", name, milliseconds);
    std::fflush(stdout);
}

void Report(const std::string& name, double value) {
    fmt::print("{} {:.3g}\n", name, value);
    std::fflush(stdout);
}

Measurement::Measurement(const char* name, void (*function)(benchmark::State&), int turns,
                         int repetitions) {
    // Wall time, because a software GL does most of its work on other threads.
    auto* measured = benchmark::RegisterBenchmark(name, function)
                         ->UseRealTime()
                         ->Unit(benchmark::kMillisecond)
                         ->Repetitions(repetitions);
    // A fixed count and a minimum time exclude each other in the library.
    if (turns > 0) {
        measured->Iterations(turns);
    } else {
        measured->MinTime(kSecondsEach);
    }
}

Survey::Survey(const char* name, void (*function)()) {
    Surveys().emplace_back(name, function);
}

Ratio::Ratio(std::string name, std::string over, std::string under)
    : Ratio(std::move(name), std::move(over), std::move(under), "", 1) {}

Ratio::Ratio(std::string name, std::string over, std::string under, std::string base, double scale)
    : name(std::move(name)),
      over(std::move(over)),
      under(std::move(under)),
      base(std::move(base)),
      scale(scale) {
    // Keeps the address, so a Ratio has to stay in place until main has reported it.
    Ratios().push_back(this);
}

}  // namespace bench

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    bench::LineReporter reporter;
    const auto measured = benchmark::RunSpecifiedBenchmarks(&reporter);
    // Uses the filter that the measurements used, which the library has already parsed from the
    // arguments.
    const int surveyed = bench::RunSurveys(benchmark::GetBenchmarkFilter());
    bench::ReportRatios();
    // A filter that matches nothing counts as a failure.
    return measured + surveyed > 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "kestrova-bench: {}\n", error.what());
    return 1;
}
