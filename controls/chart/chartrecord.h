// What the chart's point, hit-test and note records share: one stored schema, and the message when a
// record of another schema is loaded.
#pragma once

class CArchive;

inline constexpr unsigned kChartRecordSchema = 1;

// True when the record being loaded has the chart's schema; otherwise shows "Invalid File Version".
bool ChartRecordSchemaIsCurrent(const CArchive& ar);
