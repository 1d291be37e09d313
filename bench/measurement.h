#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// To add a figure, write a file in this folder that defines these at namespace scope.
namespace bench {

/// Prints "NAME_ms VALUE": the median wall time of one turn of `function`'s loop, over
/// `repetitions` calls of it. By default the loop turns for as long as it takes to time it well;
/// `turns` fixes how many times it turns, for a loop whose turns change what the next one does,
/// such as a game's steps, or whose setting up costs far more than a turn.
struct Measurement {
    static constexpr int kRepetitions = 5;

    Measurement(const char* name, void (*function)(benchmark::State&), int turns = 0,
                int repetitions = kRepetitions);
};

/// Prints "NAME VALUE": one measurement over another. Only ratios compare between machines.
struct Ratio {
    Ratio(std::string name, std::string over, std::string under);
    /// (over - base) / (under - base) * scale, as for the growth of what each of many things costs.
    Ratio(std::string name, std::string over, std::string under, std::string base, double scale);

    std::string name;
    std::string over;
    std::string under;
    std::string base;
    double scale = 1;
};

/// Runs `function` once, after the measurements, unless a filter leaves out `name`. It reports
/// what it finds itself, which suits figures that a loop cannot repeat, such as a whole hunt.
struct Survey {
    Survey(const char* name, void (*function)());
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span);

/// The value below which that share of the values lie; 0 for none.
double Quantile(std::vector<double> values, double share);

/// Prints "NAME_ms VALUE", which ratios may then use.
void ReportMilliseconds(const std::string& name, double milliseconds);
/// Prints "NAME VALUE".
void Report(const std::string& name, double value);

}  // namespace bench
