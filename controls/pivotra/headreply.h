// The replies of the probe head's controller: the one-letter answers and the status report
// ("A7.5B-90.0" with its letters), told apart from what cannot be read.
#pragma once
#include "framework/core/cstring.h"

enum class EHeadReply { Complete, Error, Invalid, Valid, Excessive, J, T, Status, Unreadable };

struct CHeadStatus {
    double a = 0.0;
    double b = 0.0;
    bool h = false;       // the head asks for "S" in place of "N" and "M"
    bool moving = false;  // 'M'
    char error = 0;       // 'F', 'O' or 'D', the first present in that order; 0 for none
};

// Longer replies are no reply of the head controller.
constexpr int kMaxHeadReply = 64;

// A status needs both numbers; a text with 'A' whose numbers do not read is unreadable, not a status.
EHeadReply ClassifyHeadReply(const CString& text, CHeadStatus& status);
// The reply as it can be shown: control bytes as \xNN, cut to a readable length.
CString PrintableHeadReply(const CString& text);
