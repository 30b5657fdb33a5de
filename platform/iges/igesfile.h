// The fixed-format layout of an IGES file, checked before Open CASCADE parses it: start, global,
// directory, parameter and terminate sections in order, with the counts the terminate record gives.
#pragma once
#include <string>

struct IgesGlobalFields {
    int unitFlag = 0;
    std::string unitName;
};

// kHwSuccess with the text of the global section, kHwFileNotFound, or kHwFileDamaged with the reason.
// headerOnly stops after the global section and checks nothing beyond it.
int ReadIgesSections(const std::string& path, bool headerOnly, std::string& global, std::string& why);
// The unit fields of a global section's text; false when the text is not a global section.
bool ParseIgesGlobal(const std::string& global, IgesGlobalFields& fields);
