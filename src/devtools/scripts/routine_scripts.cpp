/*
 * Tries out routines: small coroutines that log the time around their waits, and one plain loop
 * that logs a series. Between wraps another routine, logging before it awaits that one and again
 * after it has ended.
 */
#include "devtools/scripts/routine_scripts.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "framework/ui/ui_state.h"

namespace kestrova {
namespace {

constexpr double kExampleSeconds = 5;
constexpr double kHandlerSeconds = 2;
constexpr int kSeriesLength = 200;
constexpr float kGrowth = 1.02f;

void LogTime(std::string_view label) {
    Log::Info("{}{}", label, engine::FormatNumber(static_cast<float>(engine::Time::Get().Now())));
}

Routine Between(const char* before, Routine inner, const char* after) {
    LogTime(before);
    co_await inner;
    LogTime(after);
}

Routine WaitAndPrint() {
    co_await engine::Seconds(kExampleSeconds);
    LogTime("WaitAndPrint ");
}

Routine TimedWait() {
    LogTime("timea");
    co_await engine::Seconds(kHandlerSeconds);
    LogTime("timeb");
}

}  // namespace

void example::OnStart() {
    StartRoutine(Between("Starting ", WaitAndPrint(), "Done "));
}

void HandlerTest::st() {
    if (Handler* host = Handler::Instance()) host->StartRoutine(Between("sta", TimedWait(), "stb"));
}

Routine yieldTest::Count() {
    // The loop's test is false at once, so n goes from 1 to 5 without a wait.
    n = 1;
    while (n == 2) co_await engine::NextFrame();
    n = 5;
}

void TestStart::test(int n) {
    float value = 1;
    // Rounding up gives 2, 3, 4 from a start of 1, so small values still grow. Steps run from 2 to
    // n - 1: 198 lines for 200.
    for (int step = 2; step < n; ++step) {
        value = std::ceil(value * kGrowth);
        Log::Info("{:.0f}==={}", value, step);
    }
}

void TestStart::OnWake() {
    test(kSeriesLength);
}

Routine TestUnLoad::unload() {
    co_await engine::EndOfFrame();
}

}  // namespace kestrova
