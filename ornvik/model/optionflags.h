// The smaller option words: rack bays, report filter, logs, spline, CAD tool, bar and control-check states.
#pragma once
#include "ornvik/model/flagword.h"

// Stylus change rack bays: bits 0-5 bays 1-6 of the SCR200, bits 6-11 bays 1-6 of the MCR20.
class SCRflags : public CFlagWord<SCRflags, 0> {
    DECLARE_SERIAL(SCRflags)
public:
    enum : DWORD { Scr200Bays = 0x3F, Mcr20Bays = 0xFC0 };
    SCRflags() = default;
    SCRflags& operator=(DWORD word) {
        m_word = word;
        return *this;
    }
};

// A word of the same shape whose bits nothing reads.
class Modflags : public CFlagWord<Modflags, 0, 2> {
    DECLARE_SERIAL(Modflags)
public:
    Modflags() = default;
};

// Feature kinds let through to lists and reports.
class ReportFlags : public CFlagWord<ReportFlags, 0xFFFF> {
    DECLARE_SERIAL(ReportFlags)
public:
    enum : DWORD {
        Points = 0x1,
        Lines = 0x2,
        Circles = 0x4,
        Planes = 0x8,
        Cylinders = 0x10,
        Spheres = 0x20,
        Cones = 0x40,
        FitFeatures = 0x80,
        Distances = 0x100,
        Angles = 0x200,
        Bisects = 0x400,
        Intersects = 0x800,
        PolyLines = 0x1000,
        OtherActions = 0x2000,
        CoordinateSystems = 0x4000,
        ProbesSensors = 0x8000,
        AllKinds = 0xFFFF,
    };
    ReportFlags() = default;
};

// Options of the cardinal-spline fitting of a cloud feature.
class CScanFlags : public CFlagWord<CScanFlags, 0> {
    DECLARE_SERIAL(CScanFlags)
public:
    enum : DWORD {
        Rows = 0x1,
        Columns = 0x2,
        DataPoints = 0x4,
        ClosedPath = 0x8,
        ExportRows = 0x10,
        ExportColumns = 0x20,
        ExportDataPoints = 0x40,
        ForceFit = 0x80,
        SingleCurve = 0x100,
    };
    CScanFlags() = default;
};

// Tool states of the graphics window.
class CCadToolFlags : public CFlagWord<CCadToolFlags, 0> {
    DECLARE_SERIAL(CCadToolFlags)
public:
    enum : DWORD { ShiftPick = 0x4, CadHidden = 0x8, PointPick = 0x10 };
    CCadToolFlags() = default;
};

// Which bars of the main window are shown.
class CToolBarSnapShot : public CFlagWord<CToolBarSnapShot, 0> {
    DECLARE_SERIAL(CToolBarSnapShot)
public:
    enum : DWORD {
        AutoRunTools = 0x1,
        CadEditTools = 0x2,
        GraphicControls = 0x4,
        EditTools = 0x8,
        Features = 0x10,
        MotorStatus = 0x20,
        Constructions = 0x40,
        PcsControls = 0x80,
        PositionReadout = 0x100,
        CadEditBar = 0x200,
    };
    CToolBarSnapShot() = default;
};

// Result of the control-file limit check.
class CCtrlFlags : public CFlagWord<CCtrlFlags, 0> {
    DECLARE_SERIAL(CCtrlFlags)
public:
    enum : DWORD { WithinLimit = 0x1, Checked = 0x2, LimitReached = 0x4, NotActive = 0x8, EntryChecked = 0x20 };
    CCtrlFlags() = default;
};

// Which trace logs are written; the system-event log always is.
class CLogFlags : public CFlagWord<CLogFlags, 0> {
    DECLARE_SERIAL(CLogFlags)
public:
    enum : DWORD { General = 0x1, DccCommands = 0x2, PointCapture = 0x4 };
    CLogFlags() = default;
};
