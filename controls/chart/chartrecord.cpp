/*
 * Compares the schema number of the record being loaded with the current one and, on a mismatch,
 * tells the user before returning false.
 */
#include "chartrecord.h"
#include "controls/chart/chartids.h"
#include "framework/core/archive.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"

namespace {
constexpr UINT IDS_CHART_INVALID_VERSION = kChartStringBase + 201;
}  // namespace

bool ChartRecordSchemaIsCurrent(const CArchive& ar) {
    if (ar.GetObjectSchema() == kChartRecordSchema) return true;
    AfxMessageBox(AfxLoadString(IDS_CHART_INVALID_VERSION).c_str(), MB_OK);
    return false;
}
