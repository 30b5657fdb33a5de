/*
 * Lets the operator change the speeds and stand-off of a feature's motion path and shift its
 * points in one step. FillValues loads the fields, in the feature's unit, from the path's first
 * attribute record or else from the system settings. OK runs DoDataExchange to read them back,
 * converts them to inches and then edits the path itself: attributes first, the shift second. The
 * last shift is kept in the profile, so that it can be recalled for another feature.
 */
#include "motionadjustdlg.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(COneStepAdjustDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {COneStepAdjustDlg::IDD,
     "One-Step Motion Adjust",
     260,
     228,
     {
         {DlgItemKind::GroupBox, -1, "Update Motion Attributes", 7, 4, 246, 74},
         {DlgItemKind::RText, -1, "Traverse Speed :", 12, 16, 100, 9},
         {DlgItemKind::Edit, COneStepAdjustDlg::IDC_TRAVERSE, "", 116, 14, 60, 12},
         {DlgItemKind::RText, -1, "Probing Speed :", 12, 31, 100, 9},
         {DlgItemKind::Edit, COneStepAdjustDlg::IDC_PROBING, "", 116, 29, 60, 12},
         {DlgItemKind::RText, -1, "Stand Off Distance :", 12, 46, 100, 9},
         {DlgItemKind::Edit, COneStepAdjustDlg::IDC_STANDOFF, "", 116, 44, 60, 12},
         {DlgItemKind::CheckBox, COneStepAdjustDlg::IDC_THIS_FEATURE_ONLY, "Change Applies Only To This Feature", 12, 62,
          180, 10},
         {DlgItemKind::GroupBox, -1, "Adjust Motion Map :", 7, 82, 246, 72},
         {DlgItemKind::RText, -1, "Relative Postion Adjustment X :", 12, 94, 100, 9},
         {DlgItemKind::Edit, COneStepAdjustDlg::IDC_REL_X, "", 116, 92, 60, 12},
         {DlgItemKind::RText, -1, "Y :", 12, 109, 100, 9},
         {DlgItemKind::Edit, COneStepAdjustDlg::IDC_REL_Y, "", 116, 107, 60, 12},
         {DlgItemKind::RText, -1, "Z :", 12, 124, 100, 9},
         {DlgItemKind::Edit, COneStepAdjustDlg::IDC_REL_Z, "", 116, 122, 60, 12},
         {DlgItemKind::CheckBox, COneStepAdjustDlg::IDC_PROTECT_IPS, "Protect Leading IPs", 12, 139, 120, 10},
         {DlgItemKind::PushButton, COneStepAdjustDlg::IDC_RECALL, "Recall Values", 186, 120, 60, 14},
         {DlgItemKind::GroupBox, -1, "Edit Options", 7, 158, 120, 40},
         {DlgItemKind::RadioButton, COneStepAdjustDlg::IDC_KEEP, "Keep Current Attributes", 12, 170, 110, 10, WS_GROUP},
         {DlgItemKind::RadioButton, COneStepAdjustDlg::IDC_REPLACE, "Replace Attributes with Revised Entries", 12, 183,
          110, 10},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 132, 158, 121, 44},
         {DlgItemKind::PushButton, COneStepAdjustDlg::IDC_CLEAR, "Clear &Values", 7, 206, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 130, 206, 56, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 196, 206, 56, 14},
     }});

// String table ids; kAttribsInMap takes the number of attribute records as its argument.
constexpr UINT kCaption = 2624, kAttribsInMap = 2623, kInsertFailed = 843, kAppendFailed = 851;
constexpr const char* kLastRelKeys[3] = {"Last Rel X", "Last Rel Y", "Last Rel Z"};
// Traverse, probing, stand-off: m_dOpened, m_shown and the value array in OnOK use the same index
// order, so a change here must be made there too.
constexpr int kAttribIds[3] = {COneStepAdjustDlg::IDC_TRAVERSE, COneStepAdjustDlg::IDC_PROBING,
                               COneStepAdjustDlg::IDC_STANDOFF};
constexpr int kRelIds[3] = {COneStepAdjustDlg::IDC_REL_X, COneStepAdjustDlg::IDC_REL_Y, COneStepAdjustDlg::IDC_REL_Z};

}  // namespace

BEGIN_MESSAGE_MAP(COneStepAdjustDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_CLEAR, OnClearValues)
    ON_BN_CLICKED(IDC_RECALL, OnRecallValues)
    ON_BN_CLICKED(IDC_KEEP, OnChoice)
    ON_BN_CLICKED(IDC_REPLACE, OnChoice)
END_MESSAGE_MAP()

COneStepAdjustDlg::COneStepAdjustDlg(ent_tp& feature, CWnd* parent) : CDialogDefault(IDD, parent), m_feature(feature) {}

// The fields are filled after the base class call, because DoDataExchange itself writes nothing
// into them.
BOOL COneStepAdjustDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetWindowText((AfxLoadString(kCaption) + " / " + m_feature.GetDescription(true, false, false, 0, false, true)).c_str());
    FillValues();
    return TRUE;
}

// Runs at opening and again for Clear Values, so it undoes typed speeds, shift and the
// Keep/Replace choice. The two check boxes are left as the operator set them.
void COneStepAdjustDlg::FillValues() {
    CPmacArray* path = m_feature.motionPath;
    m_nAttribs = path ? path->CountAttribs() : 0;
    const double factor = m_feature.GetUnitFactor();
    // Without an attribute record there is nothing to keep: the choice becomes Replace, and the
    // system settings and the system's display precision stand in for the record's values and the
    // feature's precision.
    if (CPmacAttrib* first = m_nAttribs > 0 ? path->GetAttrib(1) : nullptr) {
        m_dOpened[0] = first->traverseSpeed;
        m_dOpened[1] = first->probingSpeed;
        m_dOpened[2] = first->standOff;
        m_nChoice = kKeep;
        m_nPrecision = DroPrecision(m_feature.GetDisplayPrecision());
        SetNoteText(AfxFormatStringId(kAttribsInMap, m_nAttribs).c_str());
    } else {
        m_dOpened[0] = traverseSpeed;
        m_dOpened[1] = probingSpeed;
        m_dOpened[2] = standOff;
        m_nChoice = kReplace;
        m_nPrecision = DroPrecision(displayPrecision);
        // The unsigned literal selects the overload that takes a string id; a plain 0 would fit a
        // text pointer just as well.
        SetNoteText(0u);
    }
    for (int i = 0; i < 3; ++i) {
        // Stored inches times the unit factor: with a factor of 25.4, a stand-off of 0.5 is shown
        // as 12.7. OnOK divides by the same factor.
        SetDlgItemText(kAttribIds[i], FormatString("%.*f", m_nPrecision, m_dOpened[i] * factor).c_str());
        SetDlgItemText(kRelIds[i], FormatString("%.*f", DroPrecision(m_feature.GetDisplayPrecision()), 0.0).c_str());
        // Only read here, in inches; the shift fields start at zero until Recall Values is
        // pressed.
        m_dLastRel[i] = std::atof(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", kLastRelKeys[i], "0").c_str());
    }
    CheckRadioButton(IDC_KEEP, IDC_REPLACE, m_nChoice == kKeep ? IDC_KEEP : IDC_REPLACE);
    for (int id : {int(IDC_KEEP), int(IDC_REPLACE)})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(m_nAttribs > 0);
    EnableAttribs();
}

// The three attribute fields can be edited only under Replace, the one choice for which
// DoDataExchange reads them.
void COneStepAdjustDlg::EnableAttribs() {
    for (int id : kAttribIds)
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(m_nChoice == kReplace);
}

void COneStepAdjustDlg::OnChoice() {
    // Both radio buttons lead here, so the new choice is read from the buttons and not from the
    // message.
    m_nChoice = IsDlgButtonChecked(IDC_KEEP) ? kKeep : kReplace;
    EnableAttribs();
}

void COneStepAdjustDlg::OnClearValues() { FillValues(); }

void COneStepAdjustDlg::OnRecallValues() {
    const double factor = m_feature.GetUnitFactor();
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kRelIds[i], FormatString("%.*f", DroPrecision(m_feature.GetDisplayPrecision()), m_dLastRel[i] * factor).c_str());
}

void COneStepAdjustDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) return;
    // A negative traverse speed would reach the controller as a back-off: speeds must be positive.
    constexpr double kSlowest = 0.0001, kLargest = 1e6;
    // Under Keep the attribute fields are skipped, so their contents cannot hold up OK. The limits
    // apply to the numbers as shown, before the unit is taken out; the stand-off may be zero, the
    // speeds may not.
    if (m_nChoice == kReplace)
        for (int i = 0; i < 3; ++i) {
            DDX_Text(pDX, kAttribIds[i], m_shown[i]);
            DDV_MinMaxDouble(pDX, m_shown[i], i < 2 ? kSlowest : 0.0, kLargest);
        }
    // No range is set for the shift: negative values are ordinary moves the other way along an
    // axis.
    for (int i = 0; i < 3; ++i) DDX_Text(pDX, kRelIds[i], m_rel[i]);
    DDX_Check(pDX, IDC_THIS_FEATURE_ONLY, m_bThisFeatureOnly);
    DDX_Check(pDX, IDC_PROTECT_IPS, m_bProtectIps);
}

void COneStepAdjustDlg::OnOK() {
    // A field that fails to convert or is out of range keeps the dialog open, and the path has not
    // been touched yet.
    if (!UpdateData(TRUE)) return;
    CPmacArray* path = m_feature.motionPath;
    if (!path) {
        EndDialog(IDOK);
        return;
    }
    const double factor = m_feature.GetUnitFactor();
    if (m_nChoice == kReplace) {
        path->RemoveAttribs();
        double value[3];
        bool changed = false;
        for (int i = 0; i < 3; ++i) {
            value[i] = m_shown[i] / factor;
            changed = changed || value[i] != m_dOpened[i];
        }
        if (changed) {
            // Position 0 puts the new record ahead of the points, so it governs the whole path.
            // AddAttrib takes the probing speed before the traverse speed, hence value[1] before
            // value[0]. A result other than 1 is a failure: the note tells of it and the dialog
            // stays open.
            if (path->AddAttrib(0, value[1], value[0], overTravel, value[2], systemState.blending) != 1) {
                SetNoteText(kInsertFailed);
                return;
            }
            // The stand-off points are derived from the measuring points, so they have to follow
            // the new distance.
            path->UpdateSOsFromMPs(value[2]);
            // A record at the end with the values read at opening brings the old speeds and
            // stand-off back for what runs after this feature.
            if (m_bThisFeatureOnly &&
                path->AddAttrib(-1, m_dOpened[1], m_dOpened[0], overTravel, m_dOpened[2], systemState.blending) != 1) {
                SetNoteText(kAppendFailed);
                return;
            }
        }
    }
    double rel[3];
    for (int i = 0; i < 3; ++i) rel[i] = m_rel[i] / factor;
    // An all-zero shift is skipped altogether, so it does not overwrite the shift kept for Recall
    // Values.
    if (rel[0] != 0.0 || rel[1] != 0.0 || rel[2] != 0.0) {
        path->OffsetPts(rel[0], rel[1], rel[2], 0.0, m_bProtectIps != 0);
        for (int i = 0; i < 3; ++i)
            AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", kLastRelKeys[i], FormatString("%.*f", 6, rel[i]).c_str());
    }
    EndDialog(IDOK);
}
