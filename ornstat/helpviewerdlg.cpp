/*
 * Reads a comma-separated topic index into a tree and shows the chosen topic's file as rich text.
 * LoadIndex stores each file name in m_topicFiles under its topic number, and AddTopicItem puts
 * the same number on the tree item. OnDisplayTopic follows that number back to the name, and
 * ShowTopic loads the file from m_helpFolder. A double click takes the same path as the button.
 */
#include "helpviewerdlg.h"
#include <QWidget>
#include <fstream>
#include <sstream>
#include "framework/core/paths.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/richtext.h"
#include "ornstatapp.h"

namespace {
using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CHelpViewerDlg::IDD;
    t.caption = "";
    t.cx = 400;
    t.cy = 240;
    t.items = {
        {K::TreeView, 1001, "", 5, 5, 110, 210, WS_BORDER | WS_TABSTOP},
        {K::Edit, 1093, "", 120, 5, 275, 210, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL | WS_BORDER},
        {K::PushButton, 1080, "Display Topic", 5, 221, 70, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "Close", 325, 221, 70, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

// False means the file could not be opened; an empty file gives true with an empty text. Binary
// mode keeps the bytes as they are.
bool ReadWhole(const CString& path, CString& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The fields of an index line: each up to the next comma, blanks before the second and third skipped.
std::vector<CString> Fields(const CString& line) {
    // Once three fields exist, further commas belong to the third: "Setup, 4, a,b.rtf" gives
    // "Setup", "4" and "a,b.rtf".
    std::vector<CString> fields(1);
    for (char c : line) {
        if (c == ',' && fields.size() < 3) fields.emplace_back();
        else if (!(fields.size() > 1 && fields.back().empty() && (c == ' ' || c == '\t'))) fields.back() += c;
    }
    return fields;
}
}  // namespace

BEGIN_MESSAGE_MAP(CHelpViewerDlg, CDialog)
    ON_BN_CLICKED(1080, OnDisplayTopic)
    ON_NOTIFY(NM_DBLCLK, 1001, OnTreeDoubleClick)
END_MESSAGE_MAP()

CHelpViewerDlg::CHelpViewerDlg(CWnd* pParent) : CDialog(IDD, pParent), m_helpFolder(DefaultHelpFolder()) {}

CString CHelpViewerDlg::DefaultHelpFolder() {
    CString program = OrnStatProgramFolder();
    // The program folder must end with a separator, since "help/" is simply appended. If it is
    // unknown, the result is empty.
    return program.IsEmpty() ? CString() : program + "help/";
}

BOOL CHelpViewerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The tree must be attached before LoadIndex inserts items, and the index must be loaded
    // before m_startTopic can be looked up. A negative or too large start topic opens the viewer
    // with no topic shown.
    m_tree.SubclassDlgItem(1001, this);
    if (QWidget* view = GetDlgItem(1093)->GetSafeHwnd()) {
        view->setAutoFillBackground(true);
        view->setStyleSheet("background-color: rgb(255, 255, 128);");
    }
    LoadIndex();
    if (m_startTopic >= 0 && size_t(m_startTopic) < m_topicFiles.size()) ShowTopic(m_topicFiles[size_t(m_startTopic)]);
    return TRUE;
}

void CHelpViewerDlg::LoadIndex() {
    m_topicFiles.clear();
    std::ifstream in(PathJoin(m_helpFolder, "Index.csv"));
    if (!in) {
        AfxMessageBox("Can not locate the help index \"Index.csv\".", MB_OK | MB_ICONWARNING);
        return;
    }
    bool counted = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<CString> f = Fields(line);
        if (f.size() >= 2 && f[0] == "Array") {
            // "Array, 40" makes 40 empty slots for topics 0 to 39; a negative count makes none.
            // Topic lines ahead of this one are skipped.
            m_topicFiles.assign(size_t(std::max(0, std::atoi(f[1].c_str()))), CString());
            counted = true;
            continue;
        }
        // Topics outside the counted table have no place to go.
        if (!counted || f.size() < 3) continue;
        int number = std::atoi(f[1].c_str());
        if (number < 0 || size_t(number) >= m_topicFiles.size()) continue;
        // If a number occurs twice, the later file name replaces the earlier one, and both tree
        // items open it.
        m_topicFiles[size_t(number)] = f[2];
        AddTopicItem(f[0].c_str(), number);
    }
}

void CHelpViewerDlg::AddTopicItem(const char* title, int number) {
    HTREEITEM item = m_tree.InsertItem(title, TVI_ROOT, TVI_LAST);
    m_tree.SetItemData(item, DWORD_PTR(number));
}

void CHelpViewerDlg::ShowTopic(const CString& fileName) {
    if (fileName.IsEmpty()) return;
    // The index names files of the help folder only; a path in it reaches nothing else.
    CString text;
    // The name is tested for separators before anything is opened; a refused name and an
    // unreadable file give the same message.
    if (fileName.find('/') != CString::npos || fileName.find('\\') != CString::npos ||
        !ReadWhole(PathJoin(m_helpFolder, fileName), text)) {
        AfxMessageBox("Can not locate help file", MB_OK | MB_ICONWARNING);
        return;
    }
    AfxSetRichText(GetDlgItem(1093), AfxParseRichText(text));
    if (CWnd* close = GetDlgItem(IDOK)) close->SetFocus();
}

void CHelpViewerDlg::OnDisplayTopic() {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item) return;
    size_t number = size_t(m_tree.GetItemData(item));
    // The item carries only a number, so it is checked against the table before use.
    if (number < m_topicFiles.size()) ShowTopic(m_topicFiles[number]);
}

void CHelpViewerDlg::OnTreeDoubleClick(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    // The first click of the double click has already selected the item, so the selection is the
    // topic meant.
    OnDisplayTopic();
}
