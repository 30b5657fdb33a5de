// The feature import and export commands of the File menu: the import of a feature definition file and the
// export selector. Both wait while an automatic run is active.
#pragma once
#include "framework/gui/cmdtarget.h"

class CCmdUI;
class CGraphicWin;

class CFeatureIoPart : public CCmdTarget {
public:
    enum : UINT { ID_IMPORT_FEATURE_FILE = 2833 };

    explicit CFeatureIoPart(CGraphicWin& graphics) : m_graphics(graphics) {}
    CFeatureIoPart(const CFeatureIoPart&) = delete;
    CFeatureIoPart& operator=(const CFeatureIoPart&) = delete;

    // The import dialog, modal and without a parent.
    void OnImportFeatureFile();
    void OnUpdateWhenNoRun(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CGraphicWin& m_graphics;
};
