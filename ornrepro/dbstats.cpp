/*
 * Shows record counts of a gauge study database in a dialog made of text fields alone. SetCounts
 * turns the numbers into strings, and DoDataExchange ties each string to its control, so the
 * strings have to be set before the exchange that fills the window. The path and message strings
 * are not set here; they belong to the caller.
 */
#include "dbstats.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "dataarray.h"

namespace ornrepro {

namespace {
// "R&&R" appears as "R&R", because a static control takes a single ampersand as a mnemonic mark.
// The path field has SS_NOPREFIX instead, so a folder name containing "&" is shown unaltered.
// Captions end at 7 + 130 = 137 and values start at 142, which leaves a gap of 5 units.
const CDialogTemplateRegistration kTemplate({CDbStats::IDD,
                                             "DataBase Statistics",
                                             220,
                                             110,
                                             {
                                                 {DlgItemKind::LText, CDbStats::IDC_PATH, "", 7, 7, 206, 10, SS_NOPREFIX},
                                                 {DlgItemKind::RText, -1, "Total gage R&&R Studies :", 7, 24, 130, 10},
                                                 {DlgItemKind::LText, CDbStats::IDC_STUDIES, "", 142, 24, 70, 10},
                                                 {DlgItemKind::RText, -1, "Total of Feature Headers :", 7, 37, 130, 10},
                                                 {DlgItemKind::LText, CDbStats::IDC_FEATURES, "", 142, 37, 70, 10},
                                                 {DlgItemKind::RText, -1, "Total Measurement Data Records :", 7, 50, 130, 10},
                                                 {DlgItemKind::LText, CDbStats::IDC_READINGS, "", 142, 50, 70, 10},
                                                 {DlgItemKind::RText, -1, "Database Size :", 7, 63, 130, 10},
                                                 {DlgItemKind::LText, CDbStats::IDC_SIZE, "", 142, 63, 70, 10},
                                                 {DlgItemKind::CText, CDbStats::IDC_MESSAGE, "", 7, 82, 206, 20},
                                             }});
}  // namespace

CDbStats::CDbStats(CWnd* pParent) : CDialog(IDD, pParent) {}

void CDbStats::SetCounts(const CDataArray* db, DWORD studyKey) {
    m_strStudies.Format("%d", CDataArray::CountStudyHeaders(db, studyKey));
    m_strFeatures.Format("%d", CDataArray::CountFeatureHeaders(db, studyKey));
    m_strReadings.Format("%d", CDataArray::CountReadings(db, studyKey));
    // GetSize is a member call and needs the null test; the counts above are static functions that
    // are handed the pointer itself.
    m_strSize.Format("%d", db ? db->GetSize() : 0);
}

void CDbStats::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PATH, m_strPath);
    DDX_Text(pDX, IDC_STUDIES, m_strStudies);
    DDX_Text(pDX, IDC_FEATURES, m_strFeatures);
    DDX_Text(pDX, IDC_READINGS, m_strReadings);
    DDX_Text(pDX, IDC_SIZE, m_strSize);
    DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
}

}  // namespace ornrepro
