// The fixed factors of the average-and-range method (5.15 sigma) and the attribute codes of labels.
#pragma once
#include "framework/core/cstring.h"

namespace ornrepro {

// Attribute codes: the string numbers of the labels; 134 matches no import label and is never reported.
constexpr DWORD kFirstAttributeCode = 115;
constexpr DWORD kLastAttributeCode = 133;
constexpr DWORD kUndefinedAttribute = 134;

// The supported study: 2 or 3 appraisers, 2 or 3 trials, 2 to 10 parts.
constexpr int kMaxAppraisers = 3;
constexpr int kMaxTrials = 3;
constexpr int kMaxParts = 10;
bool IsSupportedStudy(int appraisers, int parts, int trials);

double EquipmentVariationFactor(int trials);    // K1
double AppraiserVariationFactor(int appraisers);  // K2
double PartVariationFactor(int parts);           // K3
double RangeFactorD4(int trials);
double RangeFactorD3(int trials);

// The square root of max(0, (xBarDiff K2)^2 - ev^2 / (parts trials)).
double AppraiserVariation(int appraisers, int parts, int trials, double ev, double xBarDiff);
double RootSumSquare(double a, double b);

bool LabelEquals(const CString& text, const char* literal);
DWORD AttributeCodeFromLabel(const CString& label);

}  // namespace ornrepro
