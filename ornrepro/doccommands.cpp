// The document's database dialogs: the study index, the tolerance band, the system defaults and the
// measurement data editor.
#include "framework/gui/msgbox.h"
#include "dataeditor.h"
#include "headerindex.h"
#include "ornreprodoc.h"
#include "ornreproview.h"
#include "resource.h"
#include "systemdefaults.h"
#include "tolband.h"

namespace ornrepro {

// Key 0 means that no study is chosen. The summary report covers all characteristics at once, so
// commands tied to a single feature are greyed while it is showing; with no view open, a chosen
// study is enough.
void COrnReproDoc::OnUpdateNeedsFeatureReport(CCmdUI* pCmdUI) {
    const COrnReproView* view = GetReportView();
    pCmdUI->Enable(m_nCurrentStudy != 0 && !(view && view->GetReportType() == int(ID_SUMMARY_REPORT)));
}

void COrnReproDoc::OnSelectStudy() {
    CHeaderIndex dlg;
    dlg.m_pDataArray = m_pDataArray.get();
    dlg.m_strDbPath = m_strDbPath;
    if (dlg.DoModal() != IDOK) return;
    // OK pressed on a measurement data row leaves m_nSelectedData at 0, and the current study then
    // stays as it is.
    if (dlg.m_nSelectedData != 0) {
        m_nCurrentStudy = dlg.m_nSelectedData;
        // The old feature number belongs to the previous study, so selection restarts at the lower
        // bound of the new one.
        m_nCurrentFeature = CDataArray::FeatureNumberBound(m_pDataArray.get(), m_nCurrentStudy, true);
        if (COrnReproView* view = GetReportView()) {
            view->FillQuickSelectFeatures();
            view->RefreshReport();
        }
    }
    // Outside the study test, because headers may have been edited in the dialog without another
    // study being picked.
    if (dlg.m_bChanged) SetChanged();
}

// The band goes to the current study's features, while the limit and the fail marking are settings
// of the whole database. Each of the three is compared or counted separately, so OK without a
// difference does not mark the document as changed.
void COrnReproDoc::OnAddToleranceBand() {
    CDataArray* db = m_pDataArray.get();
    CTolBand dlg;
    dlg.m_dLimit = CDataArray::GetPassFailLimit(db);
    dlg.m_bHighlightFails = CDataArray::GetHighlightFails(db);
    dlg.m_bOutlineFails = CDataArray::GetOutlineFails(db);
    dlg.LoadProfileBand();
    if (dlg.DoModal() != IDOK) return;
    const int changed = CTolBand::ApplyToStudy(db, m_nCurrentStudy, dlg.m_dBand);
    if (changed > 0) {
        SetChanged();
        AfxMessageBox(CTolBand::UpdatedText(changed, dlg.m_dBand).c_str(), MB_OK);
    }
    // The document keeps its own copy of the limit in m_dRRLimit, so both have to be set together.
    if (db && dlg.m_dLimit != db->GetPassFailLimit()) {
        SetChanged();
        db->SetPassFailLimit(dlg.m_dLimit);
        m_dRRLimit = dlg.m_dLimit;
    }
    // SetFailMarking takes both flags, so a change in either one writes the pair.
    if (db && (dlg.m_bHighlightFails != db->GetHighlightFails() || dlg.m_bOutlineFails != db->GetOutlineFails())) {
        SetChanged();
        db->SetFailMarking(dlg.m_bHighlightFails, dlg.m_bOutlineFails);
        m_bHighlightFails = dlg.m_bHighlightFails != 0;
        m_bOutlineFails = dlg.m_bOutlineFails != 0;
    }
    if (COrnReproView* view = GetReportView()) view->RefreshReport();
}

void COrnReproDoc::OnPreferences() {
    CSystemDefaults dlg;
    // Without a database the dialog starts from the profile's font; the colour comes from the
    // document in both cases.
    dlg.m_lfFont = m_pDataArray ? m_pDataArray->GetReportFont() : CDataArray::ProfileReportFont();
    dlg.m_crFont = m_crReport;
    if (dlg.DoModal() != IDOK) return;
    m_strCustName1 = dlg.m_strLine1;
    m_strCustName2 = dlg.m_strLine2;
    m_strCustName3 = dlg.m_strLine3;
    m_strDivision = dlg.m_strLine4;
    m_lfReport = dlg.m_lfFont;
    if (m_pDataArray) {
        m_pDataArray->SetReportFont(m_lfReport.lfHeight, m_lfReport.lfWeight, m_lfReport.lfItalic ? 1 : 0,
                                    m_lfReport.lfFaceName);
        m_pDataArray->SetFontColour(dlg.m_crFont);
    }
    m_crReport = dlg.m_crFont;
    if (COrnReproView* view = GetReportView()) {
        // The view has to load the new font before it is invalidated, or the immediate repaint
        // would still use the old one.
        view->LoadReportFont();
        view->Invalidate(TRUE);
        view->UpdateWindow();
    }
    SetChanged();
}

void COrnReproDoc::OnViewEditData() {
    const CHeaderAttrib* header = CDataArray::FindStudyHeader(m_pDataArray.get(), m_nCurrentStudy);
    CDataEditor dlg;
    dlg.m_pDataArray = m_pDataArray.get();
    dlg.m_nStudyKey = m_nCurrentStudy;
    dlg.m_nFeatureNumber = m_nCurrentFeature;
    dlg.m_nAttributeCode = m_nCurrentAttribute;
    // A study without a header gives the editor 0 appraisers.
    dlg.m_nAppraisers = header ? header->m_nAppraisers : 0;
    if (dlg.DoModal() != IDOK) return;
    if (COrnReproView* view = GetReportView()) {
        // The statistics are derived from the readings, so they are recomputed before the repaint.
        view->RecomputeFeatureStudy();
        view->Invalidate(TRUE);
        view->UpdateWindow();
    }
    SetChanged();
}

}  // namespace ornrepro
