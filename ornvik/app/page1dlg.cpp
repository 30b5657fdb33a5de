#include "page1dlg.h"
#include <QWidget>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ctlcolor.h"

IMPLEMENT_DYNAMIC(Page1Dlg, CFastStartPage)

namespace {
constexpr UINT kDefaultTitle = 143;
constexpr UINT kRecord = 1421;
constexpr UINT kRowTip = 2040;
constexpr const char* kControlFiles = "Control Files";
const char* const kRowPrefixes[Page1Dlg::kRows] = {"&1 ", "&2 ", "&3 ", "&4 ", "&5 "};

CDialogTemplate Template() {
    CDialogTemplate tpl{Page1Dlg::IDD, "Page1", 270, 158, {}};
    tpl.items.push_back({DlgItemKind::GroupBox, Page1Dlg::IDC_GROUP, "Select File", 7, 7, 256, 144});
    const char* const files[Page1Dlg::kRows] = {"File One", "File Two", "File Three", "File Four", "File Five"};
    for (int k = 0; k < Page1Dlg::kRows; ++k) {
        const short y = short(21 + 26 * k);
        tpl.items.push_back({DlgItemKind::CText, Page1Dlg::IDC_LABEL1 + k, kRowPrefixes[k], 16, y, 32,
                             short(k == Page1Dlg::kRows - 1 ? 16 : 21), SS_NOTIFY | SS_SUNKEN});
        // File names and descriptions are shown as they are.
        tpl.items.push_back({DlgItemKind::LText, Page1Dlg::IDC_TEXT1 + k, files[k], 55, y, 200, 21, SS_NOPREFIX});
    }
    return tpl;
}
const CDialogTemplateRegistration kTemplate(Template());

CString Key(const char* what, int entry) { return FormatString("%s %d", what, entry + 1); }
}  // namespace

Page1Dlg::Page1Dlg(int pageIndex, CWnd* owner) : CFastStartPage(IDD), m_pOwner(owner), m_nPageIndex(pageIndex) {
    Load(true);
}

Page1Dlg::Page1Dlg(int pageIndex, const CString& title, CWnd* owner)
    : CFastStartPage(IDD), m_strTitle(title), m_pOwner(owner), m_nPageIndex(pageIndex) {
    Load(false);
}

Page1Dlg::~Page1Dlg() {
    CProfile& profile = AfxGetProfile();
    const CString section = Section();
    profile.WriteProfileString(section.c_str(), "PageTitle", m_strTitle.c_str());
    for (int n = 0; n < kEntries; ++n) {
        profile.WriteProfileString(section.c_str(), Key("File", n).c_str(), m_strFile[n].c_str());
        profile.WriteProfileString(section.c_str(), Key("Desc", n).c_str(), m_strDescription[n].c_str());
        profile.WriteProfileInt(section.c_str(), Key("SN Bool", n).c_str(), m_nSerialFlag[n]);
    }
}

CString Page1Dlg::Section() const { return FormatString("FastStart Page %d", m_nPageIndex + 1); }

void Page1Dlg::Load(bool readTitle) {
    const CProfile& profile = AfxGetProfile();
    const CString section = Section();
    if (m_nPageIndex == kControlFilePage) {
        m_strTitle = kControlFiles;
    } else if (readTitle) {
        const CString fallback = FormatString(AfxLoadString(kDefaultTitle).c_str(), m_nPageIndex + 1);
        m_strTitle = profile.GetProfileString(section.c_str(), "PageTitle", fallback.c_str());
        if (m_strTitle.empty() || m_strTitle == "Page") m_strTitle = fallback;
    }
    for (int n = 0; n < kEntries; ++n) {
        m_strFile[n] = profile.GetProfileString(section.c_str(), Key("File", n).c_str(), "");
        m_strDescription[n] = profile.GetProfileString(section.c_str(), Key("Desc", n).c_str(), "");
        m_nSerialFlag[n] = profile.GetProfileInt(section.c_str(), Key("SN Bool", n).c_str(), 0);
    }
    for (int k = 0; k < kRows; ++k) {
        m_strLabel[k] = FormatString("&%d", k + 1);
        m_strShown[k] = m_strDescription[k];
    }
    SetCaption(m_strTitle);
    m_whiteBrush.CreateSolidBrush(RGB(255, 255, 255));
}

void Page1Dlg::SetTitle(const CString& title) {
    m_strTitle = title;
    SetCaption(title);
}

void Page1Dlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    for (int k = 0; k < kRows; ++k) {
        DDX_Text(pDX, IDC_LABEL1 + k, m_strLabel[k]);
        DDX_Text(pDX, IDC_TEXT1 + k, m_strShown[k]);
    }
}

BOOL Page1Dlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_rowFont = QFont("Arial");
    m_rowFont.setPixelSize(18);
    m_rowFont.setWeight(QFont::Bold);
    for (int k = 0; k < kRows; ++k)
        if (CWnd* text = GetDlgItem(IDC_TEXT1 + k)) text->GetSafeHwnd()->setFont(m_rowFont);
    m_toolTip.Create(this);
    m_toolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    for (int k = 0; k < kRows; ++k)
        if (CWnd* label = GetDlgItem(IDC_LABEL1 + k)) m_toolTip.AddTool(label, kRowTip);
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT) -> CBrush* {
        const int id = pWnd && pWnd != this ? pWnd->GetDlgCtrlID() : 0;
        if (id < IDC_TEXT1 || id >= IDC_TEXT1 + kRows) return nullptr;
        pDC->SetBkColor(RGB(255, 255, 255));
        return &m_whiteBrush;
    });
    ShowRows(-1);
    return TRUE;
}

void Page1Dlg::ShowRows(int first) {
    if (first != -1) m_nFirstShown = first;
    const CString record = AfxLoadString(kRecord);
    for (int k = 0; k < kRows; ++k) {
        const int n = m_nFirstShown + k;
        m_strLabel[k] = FormatString("%s%s%d", kRowPrefixes[k], record.c_str(), n);
        const bool inRange = n >= 0 && n < kEntries;
        m_strShown[k] = !inRange ? CString() : m_bFileNames ? m_strFile[n] : m_strDescription[n];
    }
    if (IsWindow()) UpdateRows();
    if (m_pOwner && m_pOwner->IsWindow())
        if (CWnd* button = m_pOwner->GetDlgItem(IDC_OWNER_FIRST_ROW)) button->SetFocus();
}

void Page1Dlg::UpdateRows() {
    UpdateData(FALSE);
    for (int k = 0; k < kRows; ++k) {
        CWnd* label = GetDlgItem(IDC_LABEL1 + k);
        if (!label) continue;
        const int n = m_nFirstShown + k;
        label->EnableWindow(m_bAssignMode || (n >= 0 && n < kEntries && !m_strFile[n].empty()));
    }
}

CString Page1Dlg::GetFile(int row) {
    const int n = EntryOfRow(row);
    if (n < 0) return {};
    m_strFile[n] = AfxGetProfile().GetProfileString(Section().c_str(), Key("File", n).c_str(), "");
    return m_strFile[n];
}

CString Page1Dlg::GetDescription(int row) {
    const int n = EntryOfRow(row);
    if (n < 0) return {};
    m_strDescription[n] = AfxGetProfile().GetProfileString(Section().c_str(), Key("Desc", n).c_str(), "");
    return m_strDescription[n];
}

int Page1Dlg::GetSerialFlag(int row) {
    const int n = EntryOfRow(row);
    if (n < 0) return 0;
    m_nSerialFlag[n] = AfxGetProfile().GetProfileInt(Section().c_str(), Key("SN Bool", n).c_str(), 0);
    return m_nSerialFlag[n];
}

CString Page1Dlg::GetFileAt(int entry) const {
    if (entry < 0 || entry >= kEntries) return {};
    return AfxGetProfile().GetProfileString(Section().c_str(), Key("File", entry).c_str(), "");
}

void Page1Dlg::SetFile(int row, const CString& text) {
    const int n = EntryOfRow(row);
    if (n < 0) return;
    m_strFile[n] = text;
    AfxGetProfile().WriteProfileString(Section().c_str(), Key("File", n).c_str(), text.c_str());
    ShowRows(-1);
}

void Page1Dlg::SetDescription(int row, const CString& text) {
    const int n = EntryOfRow(row);
    if (n < 0) return;
    m_strDescription[n] = text;
    AfxGetProfile().WriteProfileString(Section().c_str(), Key("Desc", n).c_str(), text.c_str());
    ShowRows(-1);
}

void Page1Dlg::SetSerialFlag(int row, int flag) {
    const int n = EntryOfRow(row);
    if (n < 0) return;
    m_nSerialFlag[n] = flag;
    AfxGetProfile().WriteProfileInt(Section().c_str(), Key("SN Bool", n).c_str(), flag);
}

void Page1Dlg::ClearRow(int row) {
    const int n = EntryOfRow(row);
    if (n < 0) return;
    m_strFile[n].Empty();
    m_strDescription[n].Empty();
    m_nSerialFlag[n] = 0;
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString(Section().c_str(), Key("File", n).c_str(), "");
    profile.WriteProfileString(Section().c_str(), Key("Desc", n).c_str(), "");
    profile.WriteProfileInt(Section().c_str(), Key("SN Bool", n).c_str(), 0);
    ShowRows(-1);
}

void Page1Dlg::ShowFileNames() {
    m_bFileNames = 1;
    ShowRows(-1);
}

void Page1Dlg::ShowDescriptions() {
    m_bFileNames = 0;
    ShowRows(-1);
}

void Page1Dlg::EnableAllRows() {
    m_bAssignMode = 1;
    ShowRows(-1);
}
