// The feature import and export commands of the File menu: the import of a feature definition file and the
// export selector. Both wait while an automatic run is active.
#pragma once
#include "framework/gui/cmdtarget.h"

class CCmdUI;
class CExportHost;
class CGraphicWin;

class CFeatureIoPart : public CCmdTarget {
public:
    enum : UINT { ID_IMPORT_FEATURE_FILE = 2833, ID_EXPORT_SELECTOR = 40279 };

    CFeatureIoPart(CGraphicWin& graphics, CExportHost& exports) : m_graphics(graphics), m_exports(exports) {}
    CFeatureIoPart(const CFeatureIoPart&) = delete;
    CFeatureIoPart& operator=(const CFeatureIoPart&) = delete;

    // The import dialog, modal and without a parent.
    void OnImportFeatureFile();
    // The export selector, modal and without a parent.
    void OnExportSelector();
    void OnUpdateWhenNoRun(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CGraphicWin& m_graphics;
    CExportHost& m_exports;
};
