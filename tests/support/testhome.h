// Each test runs with a fresh ORNVIK_HOME, removed afterwards.
#pragma once
#include <string>

// The current test's home folder (no trailing separator).
const std::string& TestHome();
