#include "featureiopart.h"
#include "ornvik/graphics/exportselector.h"
#include "ornvik/graphics/featimportdlg.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

BEGIN_MESSAGE_MAP(CFeatureIoPart, CCmdTarget)
    ON_COMMAND(ID_IMPORT_FEATURE_FILE, OnImportFeatureFile)
    ON_UPDATE_COMMAND_UI(ID_IMPORT_FEATURE_FILE, OnUpdateWhenNoRun)
    ON_COMMAND(ID_EXPORT_SELECTOR, OnExportSelector)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_SELECTOR, OnUpdateWhenNoRun)
END_MESSAGE_MAP()

void CFeatureIoPart::OnImportFeatureFile() {
    CFeatImportRawData dlg(&m_graphics, m_document, &m_views, nullptr);
    dlg.DoModal();
}

void CFeatureIoPart::OnExportSelector() {
    CExportSelector dlg(m_exports, m_document, m_graphics.Pcs(), nullptr);
    dlg.DoModal();
}

void CFeatureIoPart::OnUpdateWhenNoRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_graphics.RunStatus().Active()); }
