// Small file helpers of the compensation tests.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include "tests/support/testhome.h"

// Builds paths in the test home and reads and writes whole files. Binary mode keeps the "\r\n"
// that the tests write and look for.
inline std::string TestFile(const std::string& name) { return TestHome() + "/" + name; }

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
