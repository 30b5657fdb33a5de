// One stylus: its tip, the reference-sphere centre it measured, head angles, rack place and label.
#pragma once
#include "framework/core/archive.h"

class Stylus_tp : public CObject {
    DECLARE_SERIAL(Stylus_tp)
public:
    Stylus_tp() = default;
    // Copies the stored fields; the text buffers stay the target's own.
    Stylus_tp(const Stylus_tp& other);
    Stylus_tp& operator=(const Stylus_tp& other);
    // One layout for every stored schema.
    void Serialize(CArchive& ar) override;

    void SetLabel(const CString& text) { label = text; }
    // The values a qualification stores (the undo of a qualification puts them back).
    void SetQualification(double dia, const double offsetXYZ[3], const CString& text);

    // Types 0..9 count as qualified; t + 20 is the pre-qualified form of type t.
    static bool IsQualifiedType(int type) { return type >= 0 && type <= 9; }
    // Hits taken with these types are moved by the tip offset.
    static bool TakesTipOffset(int type) { return type == 0 || type == 2 || type == 6; }

    // The operations below accept a null record (empty text or 0 unless said otherwise).
    static double GetRadius(const Stylus_tp* s);
    static bool IsPreQualified(const Stylus_tp* s);
    // An empty label is first replaced (and kept) by the id.
    static CString GetLabel(Stylus_tp* s);
    static CString GetIdText(Stylus_tp* s);
    static CString GetBayText(Stylus_tp* s);
    static CString GetAngleAText(Stylus_tp* s);
    static CString GetAngleBText(Stylus_tp* s);
    // "Pre-Qual Ball" for a null record.
    static CString GetQualTypeText(const Stylus_tp* s);
    // The texts below depend on the system unit (metric) or the option word ("SYSTEM SETTINGS"/"cflags").
    static CString FormatDiameter(Stylus_tp* s, bool metric);
    static CString GetRackText(Stylus_tp* s, DWORD optionWord);
    static CString FormatAngles(const Stylus_tp* s, DWORD optionWord);
    // Index 0..2 offset X, Y, Z; 18 the diameter; times the unit factor.
    static CString FormatCoordinate(const Stylus_tp* s, int index, int decimals, double unitFactor);

    double diameter = 0.0;  // inches
    int reserved1 = -1;
    double offset[3] = {0.0, 0.0, 0.0};  // reference-sphere centre, machine coordinates
    double angleA = -999.0;              // degrees; -999 when not set
    double angleB = -999.0;
    int rack = -1;
    int bay = -1;
    int reserved2 = -1;
    BYTE hasHeadAngles = 0;
    BYTE reserved3 = 0;
    int reserved4 = -1;
    BYTE reserved5 = 0;
    double reserved6[4] = {0.0, 0.0, 0.0, 0.0};
    CString label;
    int id = -1;  // -1 none, 0 the default record, 1 upward the styli, 999 the rack set-up's edge finder
    int qualType = -1;
    int reserved7 = -1;

    // The last formatted texts; not stored, not copied.
    CString diameterText, angleAText, angleBText, idText, rackText, bayText;

private:
    void CopyStored(const Stylus_tp& other);
};
