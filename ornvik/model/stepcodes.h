// The codes of the program's steps, as ent_tp::GetStepCode gives them, and what each code is to the
// edits, the undo and the listings. A name ending in First or Last bounds a range of codes of one kind.
#pragma once

enum StepCode : int {
    // The coordinate systems.
    kStepPcsStatusOff = 100, kStepTranslate = 101, kStepRotate = 102, kStepPivotAlign = 103, kStepOffsetAlign = 104,
    kStepTranslateSize = 105, kStepOrient = 110, kStepAlign = 120, kStepOriginFirst = 131, kStepOriginLast = 137,
    kStepIcsToPcs = 138, kStepRecallFcs = 139, kStepUsePcs = 140, kStepWobbleOn = 141, kStepWobbleOff = 142,
    kStepUpdateFcs = 143, kStepCadOrigin = 146, kStepWcsEstablished = 452,
    kStepReQualify = 200,
    // The form and position results.
    kStepResultFirst = 301, kStepResultThird = 303, kStepResultFifth = 305, kStepGdtFirst = 323, kStepGdtLast = 326,
    kStepRunout = 969,
    // The library: a tab, an entry, and the start and end of an inserted link.
    kStepLibraryTab = 500, kStepLibraryEntry = 501, kStepLibraryStart = 502, kStepLibraryEnd = 503,
    // The production cell.
    kStepStageRobot = 600, kStepStageRobotBack = 601, kStepOotSignal = 602,
    // The modes of a run.
    kStepTolerancingOn = 710, kStepTolerancingOff = 711, kStepOotMessage = 712, kStepOotPrint = 713,
    kStepPolarOn = 720, kStepPolarOff = 721, kStepMetricOn = 730, kStepMetricOff = 731, kStepDmsOn = 735,
    kStepDmsOff = 736, kStepBriefOn = 740, kStepBriefOff = 741,
    kStepText = 750, kStepTextFirstCommand = 752, kStepTextLast = 754, kStepUserPrompt = 755, kStepComment = 756,
    kStepBilateral = 770, kStepRfs = 771, kStepMmc = 772, kStepLmc = 773,
    // The run's files and reports.
    kStepLoop = 901, kStepSaveProgram = 908, kStepSpcFile = 909, kStepSaveResults = 910,
    kStepAutoCycleOn = 911, kStepAutoCycleOff = 912,
    kStepPrintReport = 920, kStepPrintFilteredFirst = 921, kStepPrintFilteredLast = 927, kStepPrintConcise = 928,
    kStepPrintOrdered = 1017,
    // The program header's fields.
    kStepDrawingNumber = 1061, kStepPartName = 1062, kStepUnits = 1063, kStepSerialNumber = 1072,
    kStepOperator = 1073, kStepDate = 1074, kStepNote = 1075, kStepProgramName = 1648,
    kStepFixture1 = 2301, kStepFixture2 = 2302, kStepFixture3 = 2303,
    // The CAD model: its import, the end of its set-up, and its quarter and half turns and mirrors.
    kStepCadImport = 950, kStepCadComplete = 979,
    kStepCadQuarterFirst = 1930, kStepCadQuarterLast = 1935, kStepCadHalfFirst = 2453, kStepCadHalfLast = 2455,
    kStepCadMirrorFirst = 2592, kStepCadMirrorLast = 2594,
    kStepBoltHoleParameter = 2790,
};

enum StepProperty : unsigned {
    // Its deleted mark may be set: its replay can be left out without breaking the run.
    kStepMayBeDeleted = 1u << 0,
    // It establishes a coordinate system, which undoing it takes back.
    kStepSetsPcs = 1u << 1,
    // A field of the program header.
    kStepHeaderField = 1u << 2,
    // It turns or mirrors the CAD model.
    kStepTurnsCad = 1u << 3,
};

struct StepCodeRow {
    int first, last;
    unsigned properties;
};

// Codes without a row have none of the properties.
inline constexpr StepCodeRow kStepCodeRows[] = {
    {kStepPcsStatusOff, kStepPcsStatusOff, kStepMayBeDeleted | kStepSetsPcs},
    {kStepTranslate, kStepPivotAlign, kStepSetsPcs},
    {kStepIcsToPcs, kStepRecallFcs, kStepSetsPcs},
    {kStepReQualify, kStepReQualify, kStepMayBeDeleted},
    {kStepResultFirst, kStepResultThird, kStepMayBeDeleted},
    {kStepResultFifth, kStepResultFifth, kStepMayBeDeleted},
    {kStepGdtFirst, kStepGdtLast, kStepMayBeDeleted},
    {kStepWcsEstablished, kStepWcsEstablished, kStepMayBeDeleted},
    {kStepLibraryTab, kStepLibraryEntry, kStepMayBeDeleted},
    {kStepStageRobot, kStepStageRobot, kStepMayBeDeleted},
    {kStepOotSignal, kStepOotSignal, kStepMayBeDeleted},
    {kStepTolerancingOn, kStepOotPrint, kStepMayBeDeleted},
    {kStepPolarOn, kStepPolarOff, kStepMayBeDeleted},
    {kStepMetricOn, kStepMetricOff, kStepMayBeDeleted},
    {kStepDmsOn, kStepDmsOff, kStepMayBeDeleted},
    {kStepText, kStepText, kStepMayBeDeleted},
    {kStepUserPrompt, kStepComment, kStepMayBeDeleted},
    {kStepBilateral, kStepLmc, kStepMayBeDeleted},
    {kStepLoop, kStepLoop, kStepMayBeDeleted},
    {kStepSpcFile, kStepAutoCycleOff, kStepMayBeDeleted},
    {kStepPrintReport, kStepPrintConcise, kStepMayBeDeleted},
    {kStepRunout, kStepRunout, kStepMayBeDeleted},
    {kStepDrawingNumber, kStepUnits, kStepHeaderField},
    {kStepSerialNumber, kStepNote, kStepHeaderField},
    {kStepProgramName, kStepProgramName, kStepHeaderField},
    {kStepCadQuarterFirst, kStepCadQuarterLast, kStepTurnsCad},
    {kStepFixture1, kStepFixture3, kStepHeaderField},
    {kStepCadHalfFirst, kStepCadHalfLast, kStepTurnsCad},
    {kStepCadMirrorFirst, kStepCadMirrorLast, kStepTurnsCad},
};

// The rows go up by code and do not overlap, so a code finds its one row.
constexpr bool StepCodeRowsAscend() {
    int previous = 0;
    for (const StepCodeRow& row : kStepCodeRows) {
        if (row.first <= previous || row.last < row.first) return false;
        previous = row.last;
    }
    return true;
}
static_assert(StepCodeRowsAscend());

constexpr bool StepHas(int code, StepProperty property) {
    for (const StepCodeRow& row : kStepCodeRows)
        if (code >= row.first && code <= row.last) return (row.properties & property) != 0;
    return false;
}
