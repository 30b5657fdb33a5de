// A line-laser library for the tests: its two entry points record their calls, which the test reads
// through a third.
#include <string>

namespace {
std::string g_calls;
int g_initResult = 0;
}  // namespace

extern "C" {
__attribute__((visibility("default"))) int laser_init(const char* configFolder) {
    g_calls += std::string("init ") + configFolder + ";";
    return g_initResult;
}

__attribute__((visibility("default"))) int laser_set(int sensor, int parameter, int value) {
    g_calls += "set " + std::to_string(sensor) + " " + std::to_string(parameter) + " " + std::to_string(value) + ";";
    return 0;
}

__attribute__((visibility("default"))) const char* fake_laser_calls() { return g_calls.c_str(); }

__attribute__((visibility("default"))) void fake_laser_reset(int initResult) {
    g_calls.clear();
    g_initResult = initResult;
}
}
