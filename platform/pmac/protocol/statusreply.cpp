/*
 * Writes and reads the status reply: the status word, then five controller floats. The parser
 * works on views into the reply and fills status only after every word is decoded, so a failure
 * leaves it unchanged.
 */
#include "statusreply.h"
#include "pmacfloat.h"

CString FormatStatusReply(const CPmacStatus& s) {
    CString reply = FormatString("0000%08X", unsigned(s.status));
    for (double v : {s.x, s.y, s.z, s.r, s.tag}) reply += " " + EncodePmacFloat(v);
    return reply + "\r";
}

bool ParseStatusReply(std::string_view reply, CPmacStatus& status) {
    if (!reply.empty() && reply.front() == 0x18) reply.remove_prefix(1);
    std::string_view words[6];
    // With too few blanks the later words stay empty; anything after a sixth blank is ignored.
    for (std::string_view& word : words) {
        size_t blank = reply.find(' ');
        word = reply.substr(0, blank);
        reply = blank == std::string_view::npos ? std::string_view() : reply.substr(blank + 1);
    }
    // The last word ends at the reply's final character.
    while (!words[5].empty() && (words[5].back() == '\r' || words[5].back() == '\n')) words[5].remove_suffix(1);
    if (words[0].size() != 12) return false;
    // The first four digits are skipped unchecked. A word ending in 9 sets bits 0 and 3, homed and
    // motors on.
    DWORD bits = 0;
    for (char c : words[0].substr(4)) {
        int digit = PmacHexDigit(c);
        if (digit < 0) return false;
        bits = bits << 4 | DWORD(digit);
    }
    double values[5];
    for (int i = 0; i < 5; ++i)
        if (!DecodePmacFloat(words[i + 1], values[i])) return false;
    status.status = bits;
    status.x = values[0];
    status.y = values[1];
    status.z = values[2];
    status.r = values[3];
    status.tag = values[4];
    return true;
}
