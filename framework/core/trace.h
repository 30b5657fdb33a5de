// The debugger trace: internal failures with source file and line, never shown to the user.
#pragma once
#include <functional>
#include <string>

void AfxTrace(const char* file, int line, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// Receives every trace line (file, line, text); tests install one to see internal failures.
using TraceSink = std::function<void(const char* file, int line, const std::string& text)>;
void AfxSetTraceSink(TraceSink sink);

#define TRACE(...) AfxTrace(__FILE__, __LINE__, __VA_ARGS__)
