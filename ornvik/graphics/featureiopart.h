// The feature import and export commands of the File menu: the import of a feature definition file and the
// export selector. Both wait while an automatic run is active.
#pragma once
#include "framework/gui/cmdtarget.h"

class CCmdUI;
class CExportHost;
class CGraphicWin;
class CFeatureHost;
class CViewRefreshForDialogs;

class CFeatureIoPart : public CCmdTarget {
public:
    enum : UINT { ID_IMPORT_FEATURE_FILE = 2833, ID_EXPORT_SELECTOR = 40279 };

    // The import adds to the document's current program and refills the views; the export offers its features.
    CFeatureIoPart(CGraphicWin& graphics, CExportHost& exports, CFeatureHost& document,
                   CViewRefreshForDialogs& views)
        : m_graphics(graphics), m_exports(exports), m_document(document), m_views(views) {}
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
    CFeatureHost& m_document;
    CViewRefreshForDialogs& m_views;
};
