/*
 * Numbers are dealt from the size of the map: the first new name gets 0xC000, the second 0xC001;
 * no name is removed, so no number is given twice.
 */
#include "registeredmessage.h"
#include <map>
#include <mutex>
#include <string>

UINT RegisterWindowMessage(const char* lpszName) {
    static std::mutex mutex;
    static std::map<std::string, UINT> numbers;
    constexpr UINT kFirst = 0xC000, kLast = 0xFFFF;
    if (!lpszName || !*lpszName) return 0;
    std::lock_guard lock(mutex);
    auto it = numbers.find(lpszName);
    if (it != numbers.end()) return it->second;
    const UINT next = kFirst + UINT(numbers.size());
    if (next > kLast) return 0;
    numbers.emplace(lpszName, next);
    return next;
}
