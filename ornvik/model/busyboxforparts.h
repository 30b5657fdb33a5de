// The busy message box the machine part shows while a long command works. Played by the machine part.
#pragma once
#include "framework/core/cstring.h"

class CBusyBoxForParts {
public:
    virtual ~CBusyBoxForParts() = default;

    // The busy message box with a text and a second line.
    virtual void OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) = 0;
    virtual void CloseGenMsgBox() = 0;
};
