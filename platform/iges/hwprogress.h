// What a long IGES read reports its progress to and asks whether to go on: a callback the caller hands
// in, so the translator knows nothing of who watches.
#pragma once
#include <functional>

// Gets the share of the read done, 0 to 1, often and from the reading thread; false stops the read at the
// next point where it can stop. An empty callback reads to the end.
using HwProgressCallback = std::function<bool(double fraction)>;
