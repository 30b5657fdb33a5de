/*
 * Shows the axes and origin of one coordinate system as text, either a slot of the PCS table or a
 * fixture record. ShowPcs and ShowFcs format the values into member strings, and ShowTexts copies
 * these to the controls once a window exists. Either can thus be called before the dialog opens,
 * and OnInitDialog then displays what was prepared. Browsing goes back through ShowPcs with a new
 * slot.
 */
#include "coordsysdetails.h"
#include <cmath>
#include "fcsstrings.h"
#include "pcshost.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/fcsdata.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"

IMPLEMENT_DYNAMIC(CCoordSysDetails, CDialogDefault)

namespace {
using D = CCoordSysDetails;
// These controls step through the PCS table, so OnInitDialog hides them in the modes that do not
// browse.
constexpr int kNavigation[] = {D::IDC_NAVIGATION, D::IDC_UP, D::IDC_DOWN, D::IDC_JUMP_TO, D::IDC_LIST};
constexpr int kLastSlot = kPcsSlotCount - 1;

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::LText, D::IDC_CAPTION, "", 7, 7, 220, 9},
        {DlgItemKind::GroupBox, D::IDC_GROUP, "PCS Vectors", 7, 20, 220, 76},
    };
    static constexpr const char* kRows[4] = {"X:", "Y:", "Z:", "Origin:"};
    // Axis fields are numbered row by row, which lets ShowTexts fill them with one running index:
    // the third field of row Y is IDC_FIRST_AXIS + 5, placed at x 166 and y 48.
    for (int row = 0; row < 4; ++row) {
        const short y = short(34 + 14 * row);
        items.push_back({DlgItemKind::RText, -1, kRows[row], 12, y, 30, 9});
        for (int column = 0; column < 3; ++column)
            items.push_back({DlgItemKind::LText, row < 3 ? D::IDC_FIRST_AXIS + row * 3 + column : D::IDC_FIRST_ORIGIN + column,
                             "", short(46 + 60 * column), y, 58, 9});
    }
    items.push_back({DlgItemKind::GroupBox, D::IDC_NAVIGATION, "", 234, 16, 60, 80});
    items.push_back({DlgItemKind::PushButton, D::IDC_UP, "&Up", 239, 26, 50, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_DOWN, "&Down", 239, 42, 50, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_JUMP_TO, "Jump To", 239, 58, 50, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_LIST, "&List", 239, 74, 50, 14});
    items.push_back({DlgItemKind::DefPushButton, IDOK, "Close", 122, 104, 60, 14});
    return items;
}

const CDialogTemplateRegistration kTemplate({D::IDD, "Coordinate System Details", 300, 124, Items()});

CString Value(double value) { return FormatString("%.*lf", ClampPrecision(displayPrecision), value); }
}  // namespace

BEGIN_MESSAGE_MAP(CCoordSysDetails, CDialogDefault)
    ON_BN_CLICKED(IDC_UP, OnUp)
    ON_BN_CLICKED(IDC_DOWN, OnDown)
    ON_BN_CLICKED(IDC_JUMP_TO, OnJumpTo)
    ON_BN_CLICKED(IDC_LIST, OnList)
END_MESSAGE_MAP()

CCoordSysDetails::CCoordSysDetails(CPcsHost& host, const CPcsTable& pcs, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_host(host), m_pcs(pcs) {}

bool CCoordSysDetails::ShowPcs(int mode, int slot) {
    // A negative index is as far outside the table as one above it.
    if (slot < 0 || slot > kLastSlot) return false;
    // The slot is stored only after the range check, so a refused call leaves the display and the
    // browsing position unchanged.
    m_nSlot = slot;
    m_nMode = mode;
    const view_tp& cs = m_pcs.records[slot];
    // The running index splits into axis and component: 5 gives axes[1][2], the Z part of the
    // second axis.
    for (int i = 0; i < 9; ++i) m_strAxis[i] = Value(cs.axes[i / 3][i % 3]);
    for (int k = 0; k < 3; ++k) m_strOrigin[k] = Value(cs.origin[k]);
    // The caption gives the slot first and the PCS number in brackets, so PCS 3 in slot 9 reads
    // "PCS No. : 9 (3) ". Number -1 is shown as ICS.
    m_strCaption = cs.number == -1 ? FormatString("PCS No. : %d (ICS) ", slot)
                                   : FormatString("PCS No. : %d (%d) ", slot, int(cs.number));
    ShowTexts();
    return true;
}

void CCoordSysDetails::ShowFcs(const CFcsData& record) {
    DWORD flags = systemState.generalFlags.GetWord();
    const double factor = GetUnitFactor(&flags);
    for (int i = 0; i < 9; ++i) m_strAxis[i] = Value(record.matrix[i / 3][i % 3]);
    // The unit factor applies to the origin, which is a position; the matrix holds directions and
    // is shown unscaled.
    for (int k = 0; k < 3; ++k) m_strOrigin[k] = Value(record.origin[k] * factor);
    m_strCaption = record.label;
    m_strGroup = AfxLoadString(IDS_FCS_DETAILS_TITLE);
    // Any mode other than browsing makes OnInitDialog hide the navigation, so this has to be set
    // before the dialog opens.
    m_nMode = kFixture;
    ShowTexts();
}

void CCoordSysDetails::ShowTexts() {
    // Without a window the strings simply wait in the members until OnInitDialog calls this again.
    if (!GetSafeHwnd()) return;
    SetDlgItemText(IDC_CAPTION, m_strCaption.c_str());
    SetDlgItemText(IDC_GROUP, m_strGroup.c_str());
    for (int i = 0; i < 9; ++i) SetDlgItemText(IDC_FIRST_AXIS + i, m_strAxis[i].c_str());
    for (int k = 0; k < 3; ++k) SetDlgItemText(IDC_FIRST_ORIGIN + k, m_strOrigin[k].c_str());
}

BOOL CCoordSysDetails::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    ShowTexts();
    if (m_nMode != kBrowsing)
        for (int id : kNavigation)
            if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
    return result;
}

// Up and Down wrap round: up from the last slot leads to 0, and down from 0 leads to the last
// slot.
void CCoordSysDetails::OnUp() { ShowPcs(kBrowsing, m_nSlot == kLastSlot ? 0 : m_nSlot + 1); }

void CCoordSysDetails::OnDown() { ShowPcs(kBrowsing, m_nSlot == 0 ? kLastSlot : m_nSlot - 1); }

void CCoordSysDetails::OnJumpTo() {
    CDataEntry entry(this);
    entry.SetValueAndRange(0.0, double(m_nSlot), double(kLastSlot), 0, IDS_DETAILS_JUMP_PROMPT, IDS_DETAILS_JUMP_LABEL);
    // The entry returns a double, which is rounded and not cut off, so a value just under 9 still
    // means slot 9. ShowPcs refuses a slot outside the table.
    if (entry.DoModal() == IDOK) ShowPcs(kBrowsing, int(std::lround(entry.GetValue())));
}

void CCoordSysDetails::OnList() { m_host.ShowPcsTableList(); }
