/*
 * Compares the stylus database a program records with the registered ones and carries out the
 * operator's choice between them. The constructor takes the program's database name, OnInitDialog
 * looks it up and words the texts to match, and the two button handlers act on the result and
 * close with IDOK. OnSwitch changes the database and the profile's current name, while
 * OnUseCurrent changes the program instead.
 */
#include "ornvik/probe/stylusdbdlg.h"
#include <cctype>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusdblist.h"

IMPLEMENT_DYNAMIC(CStylusDbDlg, CDialogDefault)

namespace {
constexpr UINT IDS_CHOOSE = 2481, IDS_SWITCH_REGISTERED = 2537, IDS_USE_CURRENT = 2538, IDS_SWITCH_NEW = 2539;
constexpr const char* kCancelText = "Press here to cancel the open operation";

using D = CStylusDbDlg;
// The blank texts are filled in by OnInitDialog. SS_NOPREFIX makes an ampersand in a database name
// appear as it is instead of underlining the next letter.
const CDialogTemplateRegistration kTemplate({D::IDD,
                                             "Ornvik - Stylus Database",
                                             300,
                                             170,
                                             {
                                                 {DlgItemKind::LText, D::IDC_NOTE, "", 7, 7, 286, 40},
                                                 {DlgItemKind::PushButton, D::IDC_SWITCH, "&Switch", 7, 55, 60, 14},
                                                 {DlgItemKind::LText, D::IDC_SWITCH_TEXT, "", 75, 52, 218, 50, SS_NOPREFIX},
                                                 {DlgItemKind::PushButton, D::IDC_USE_CURRENT, "Use &Current", 7, 108, 60, 14},
                                                 {DlgItemKind::LText, D::IDC_CURRENT_TEXT, "", 75, 108, 218, 22},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 7, 140, 60, 14},
                                                 {DlgItemKind::LText, D::IDC_CANCEL_TEXT, "", 75, 142, 218, 12},
                                             }});

// Key for comparing names without regard to folder, extension or case: "jobs/tip.dat" and "TIP.DB"
// both give "TIP".
CString UpperTitle(const CString& name) {
    CString title = StylusDbList::FileTitle(name);
    // toupper is undefined for negative values other than EOF, so a character above 127 must go
    // through unsigned char first.
    for (char& c : title) c = char(std::toupper(static_cast<unsigned char>(c)));
    return title;
}

CString Format(UINT id, const CString& a) { return FormatString(AfxLoadString(id).c_str(), a.c_str()); }
}  // namespace

BEGIN_MESSAGE_MAP(CStylusDbDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_SWITCH, OnSwitch)
    ON_BN_CLICKED(IDC_USE_CURRENT, OnUseCurrent)
END_MESSAGE_MAP()

CStylusDbDlg::CStylusDbDlg(StylusDb& db, MainObject& program, CWnd* pParent)
    : CDialogDefault(IDD, pParent),
      m_db(db),
      m_program(program),
      m_programName(StylusDb::MakeFileName(program.GetFirstStepText(StylusDb::GetFileName()))) {}

BOOL CStylusDbDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    const CString current = StylusDb::GetFileName();
    SetNoteText(FormatString(AfxLoadString(IDS_CHOOSE).c_str(), m_programName.c_str(), current.c_str()).c_str());
    // Settled before the texts, since it picks the wording here and the branch taken later in
    // OnSwitch.
    m_bUnregistered = FindRegisteredName(m_programName) != 1;
    SetDlgItemText(IDC_SWITCH_TEXT, Format(m_bUnregistered ? IDS_SWITCH_NEW : IDS_SWITCH_REGISTERED, m_programName).c_str());
    SetDlgItemText(IDC_CURRENT_TEXT, Format(IDS_USE_CURRENT, current).c_str());
    SetDlgItemText(IDC_CANCEL_TEXT, kCancelText);
    return result;
}

int CStylusDbDlg::FindRegisteredName(const CString& name) {
    const CString wanted = UpperTitle(name);
    for (const auto& [slot, value] : StylusDbList::Registered())
        if (UpperTitle(value) == wanted) return 1;
    return -1;
}

void CStylusDbDlg::RegisterName(const CString& name) { StylusDbList::Register(name); }

void CStylusDbDlg::OnSwitch() {
    // Saves the styli in memory while the old name is still current, because the steps below
    // replace them.
    m_db.Save();
    if (m_bUnregistered) {
        const CString name = StylusDb::MakeFileName(StylusDbList::FileTitle(m_programName));
        // A file of that name whose registration was removed is taken as it is, never written over.
        const bool existing = StylusDbList::FileExists(name);
        if (!existing) ActivateProgramStyli(m_db, &m_program);
        // This makes the new name current, so it has to stand between the save of the old database
        // and the one below.
        RegisterName(name);
        if (!existing) m_db.Save();
    } else {
        StylusDbList::WriteCurrent(m_programName);
    }
    // Both branches have changed the current name by now; loading any earlier would come before
    // that change.
    StylusDbList::Reload(m_db);
    EndDialog(IDOK);
}

void CStylusDbDlg::OnUseCurrent() {
    m_program.SetFirstStepText(StylusDb::GetFileName(), false);
    EndDialog(IDOK);
}
