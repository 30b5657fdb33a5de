// Numbers, angles, codes and labelled values as the program shows them; each call returns a new text.
#pragma once
#include "framework/core/cstring.h"

class Bitflags;

// String-table texts; empty for id 0. Spaced puts one blank before, padded one on each side.
CString LoadResString(UINT id);
CString LoadResStringSpaced(UINT id);
CString LoadResStringPadded(UINT id);

// Fixed point with trailing zeros removed (the point stays); decimals below 1 mean 4.
CString FormatTrimmed(double value, int decimals = 4);
// Degrees-minutes-seconds when the flag word (or the current modes) says so, else "%+.*lf".
CString FormatAngle(double degrees, int decimals = 4, const Bitflags* flags = nullptr);
// "+45° 30' 30\"", rounded to the nearest second.
CString FormatDMS(double degrees);
// The D.MMSS number the angle fields accept back in degrees-minutes-seconds mode; else the text as given.
CString DegreesToDMSNumber(const CString& text, const Bitflags* flags = nullptr);

CString DirectionCodeLabel(char code);
// The size-reporting mode of the program as a code: '2' ID, '4' IR, '6' OD, '8' OR.
char GetSizeReportMode();
void SetSizeReportMode(char code);
CString SizeModeLabel(char code);
// "MM" or "IN" after the current unit.
CString UnitsLabel();

// Decimals outside 1 to 20 mean 1.
CString FormatXYZ(double x, double y, double z, int decimals);
CString FormatXYZW(double x, double y, double z, double w, int decimals);
CString FormatScaledXYZ(const CString& label, double x, double y, double z, int decimals, double factor);
CString FormatTwoStrings(UINT firstId, UINT secondId);
// "label : value" with the colon flag, else "label value".
CString FormatLabelNumber(UINT id, int number, int colon);
CString FormatLabelValue(UINT id, double value, int decimals, int colon);
CString FormatLabelText(UINT id, const CString& text, int colon);
// "999 bytes", "100.000 Kb", "0.100 Mb".
CString FormatByteSize(DWORD bytes);
