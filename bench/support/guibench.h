// The main of the benchmarks that need Qt's application: offscreen unless the caller chose a platform.
#pragma once
#include <functional>

// Runs after the last benchmark, while the application and Qt's thread storage still exist: what a
// benchmark keeps for all its runs (a main window, a session) ends here rather than at static destruction.
void AtBenchmarksEnd(std::function<void()> end);

// The one T that all runs of a benchmark share: made at its first use, ended by AtBenchmarksEnd.
template <class T>
T& SharedForBenchmarks() {
    static T* made = [] {
        auto* t = new T;
        AtBenchmarksEnd([t] { delete t; });
        return t;
    }();
    return *made;
}
