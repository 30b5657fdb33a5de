/*
 * Keeps a feature's chosen outputs as bits of one word and translates between bits, import names
 * and display text through a single table. Names and code both set bits through Access, which
 * keeps the radius outputs exclusive.
 */
#include "ornvik/model/featoutput.h"
#include <bit>
#include <cstring>
#include "framework/core/stringtable.h"

IMPLEMENT_SERIAL(CFeatOutput, CObject, 0)

namespace {
struct OutputName {
    DWORD bit;
    const char* name;      // as the feature import names it
    const char* listText;  // as the output list shows it
};
// The row order is also the order of the displayed list, whatever order the names came in.
constexpr OutputName kOutputs[] = {
    {CFeatOutput::X, "X", "X"},           {CFeatOutput::Y, "Y", "Y"},
    {CFeatOutput::Z, "Z", "Z"},           {CFeatOutput::IR, "IR", "IR"},
    {CFeatOutput::OR, "OR", "OR"},        {CFeatOutput::ID, "ID", "ID"},
    {CFeatOutput::OD, "OD", "OD"},        {CFeatOutput::INC, "INC", "INC"},
    {CFeatOutput::SUP, "SUP", "SUP"},     {CFeatOutput::ANGXY, "ANGXY", "AX/Y"},
    {CFeatOutput::ANGYZ, "ANGYZ", "AY/Z"}, {CFeatOutput::ANGZX, "ANGZX", "AZ/X"},
    {CFeatOutput::ATH, "ATH", "ATH"},     {CFeatOutput::POL, "POL", "POL"},
};
}  // namespace

bool CFeatOutput::Access(DWORD output, bool query, bool value) {
    if (!query) {
        // The group is cleared before the new bit is set, otherwise the new bit would be lost.
        // With X and IR set (0x9), selecting OD gives 0x1 and then 0x41. Switching a bit off
        // leaves the others alone.
        if (value && (output & RadiusGroup)) ClearRadiusGroup();
        SetBits(output, value);
    }
    return TestBits(output);
}

void CFeatOutput::AddOutputByName(const char* name) {
    if (!name) return;
    for (const OutputName& o : kOutputs) {
        if (std::strcmp(o.name, name) == 0) {
            Access(o.bit, false, true);
            return;
        }
    }
}

// The mask keeps bits outside the fourteen outputs from being counted.
int CFeatOutput::CountOutputs() const { return std::popcount(m_word & AllOutputs); }

CString CFeatOutput::GetOutputListText(UINT labelId, bool withLabel) const {
    CString list;
    for (const OutputName& o : kOutputs) {
        if (!TestBits(o.bit)) continue;
        // The separator goes before each entry but the first, so X and ANGXY give "X, AX/Y" and an
        // empty word gives an empty list.
        if (!list.IsEmpty()) list += ", ";
        list += o.listText;
    }
    if (!withLabel) return list;
    return FormatString("%s : %s", AfxLoadString(labelId).c_str(), list.c_str());
}
