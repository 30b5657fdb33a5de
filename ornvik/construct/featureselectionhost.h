// What the feature-selection dialog asks of the program around it: the current program and the graphics
// picks, the results window, the construction selection it fills and the main window it posts to.
#pragma once
#include <vector>
#include "framework/core/types.h"

class CGraphicSelection;
class MainObject;

class CFeatureSelectionHost {
public:
    virtual ~CFeatureSelectionHost() = default;

    virtual MainObject* SelectionProgram() = 0;
    virtual const CGraphicSelection& SelectionPicks() = 0;
    virtual void ClearGraphicsSelection() = 0;
    virtual void ClearResultsSelection() = 0;
    virtual void FillResults() = 0;
    virtual void SaveRecoveryFile() = 0;
    // Replaces the construction selection by rows entries, the first ids.size() of them these unique ids.
    virtual void StoreConstructSel(const std::vector<int>& uniqueIds, int rows) = 0;
    virtual void SetConstructSelCount(int count) = 0;
    // Posts the command to the main window, which runs it while the dialog stays open.
    virtual void PostMainCommand(UINT command) = 0;
    // Whether the machine runs under direct computer control.
    virtual bool IsDccCapable() const = 0;
};
