// Whether a value is one of a few written at the call: a character of a set of characters, or a number of
// a list of numbers.
#pragma once
#include <cstring>
#include <initializer_list>

// The terminating zero of the set is no member.
inline bool IsOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

inline bool IsOneOf(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value) return true;
    return false;
}
