// The outside qualification plug-in for the tests: its entry records its arguments, which the test reads
// through a second entry.
#include <string>

namespace {
std::string g_calls;
}  // namespace

extern "C" {
__attribute__((visibility("default"))) long DLLFunc1(long a, long b, long c) {
    g_calls += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + ";";
    return 0;
}

__attribute__((visibility("default"))) const char* fake_plugin_calls() { return g_calls.c_str(); }
}
