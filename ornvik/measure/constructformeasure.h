// What the measuring code asks of the constructions: the features chosen for a construction, and the
// sources a fitted construction or a cylinder from arcs records.
#pragma once

class ent_tp;

class CConstructForMeasure {
public:
    virtual ~CConstructForMeasure() = default;
    // The construction selection: pairs of a unique id and 0, and their count.
    virtual const double* GetConstructSel() const = 0;
    virtual int GetConstructSelCount() const = 0;
    // A fitted construction or a cylinder from arcs: the source count and, when asked, the sources.
    virtual void ApplyConstruction(ent_tp* record, bool recordSources) = 0;
};
