/*
 * Lets the operator pick a help topic from a list and read its text. When the dialog opens,
 * LoadHelpTable reads a table from the system folder into two parallel arrays, titles and document
 * names, and FillTopicList offers the titles. A selection leads through its table index to
 * ShowTopic, which reads the document and shows it as plain text. The table's ARRAY line sizes
 * both arrays, so it has to come before the entries.
 */
#include "ornhelperdlg.h"
#include <cstdlib>
#include <fstream>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "rtftext.h"

IMPLEMENT_DYNAMIC(COrnHelperDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {COrnHelperDlg::IDD,
     "Ornvik Helper",
     259,
     246,
     {
         {DlgItemKind::ComboBox, COrnHelperDlg::IDC_TOPICS, "", 7, 7, 245, 185, CBS_DROPDOWN | WS_VSCROLL},
         {DlgItemKind::Edit, COrnHelperDlg::IDC_TEXT, "", 7, 31, 245, 208,
          ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_HSCROLL},
     }});

// Takes the text up to the next comma or the end; what follows loses its leading blanks.
CString TakeField(CString& rest) {
    // From "Probe, 3, a.rtf" this returns "Probe" and leaves "3, a.rtf". After the last field the
    // rest is empty, so further calls return empty fields, which FieldNumber reads as 0.
    int comma = rest.Find(',');
    CString field = comma < 0 ? rest : rest.Left(comma);
    rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    rest.TrimLeft();
    return field;
}

// The decimal number the field starts with, as the table's reader always took it.
long FieldNumber(const CString& field) { return std::strtol(field.c_str(), nullptr, 10); }
}  // namespace

BEGIN_MESSAGE_MAP(COrnHelperDlg, CDialogDefault)
    ON_CBN_SELCHANGE(IDC_TOPICS, OnSelChangeTopic)
END_MESSAGE_MAP()

COrnHelperDlg::COrnHelperDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

BOOL COrnHelperDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    LoadHelpTable();
    FillTopicList();
    return TRUE;
}

CString COrnHelperDlg::SystemFolder() {
    return AfxGetSystemFolder();
}

// Returns 1 once the file has been read to its end, and -1 with empty arrays when it cannot be
// opened or an ARRAY count is out of range.
int COrnHelperDlg::LoadHelpTable() {
    CString path = FormatString("%s%s", SystemFolder().c_str(), "OrnHelp.csv");
    m_documents.clear();
    m_titles.clear();
    m_nEntries = 0;
    std::ifstream file(path.c_str());
    if (!file) return -1;
    bool sized = false;
    std::string line;
    while (std::getline(file, line)) {
        // Where getline splits at the newline alone, the carriage return of a Windows line end
        // would stay in the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CString rest = line;
        CString first = TakeField(rest);
        if (first == "ARRAY") {
            long count = FieldNumber(TakeField(rest));
            if (count <= 0 || count > long(kMaxTopicIndex)) {
                m_documents.clear();
                m_titles.clear();
                m_nEntries = 0;
                return -1;
            }
            m_nEntries = UINT(count);
            // Indexes run from 0 up to and including the count, hence the extra slot: a count of 3
            // gives room for 0 to 3. A further ARRAY line starts again with empty arrays.
            m_documents.assign(m_nEntries + 1, CString());
            m_titles.assign(m_nEntries + 1, CString());
            sized = true;
            continue;
        }
        long index = FieldNumber(TakeField(rest));
        CString document = TakeField(rest);
        // Entries the table has not made room for are left out.
        if (!sized || index < 0 || index > long(m_nEntries)) continue;
        // A repeated index replaces the earlier entry.
        m_titles[size_t(index)] = first;
        m_documents[size_t(index)] = document;
    }
    return 1;
}

void COrnHelperDlg::FillTopicList() {
    // Slots without a title are skipped, so a list position can differ from the table index; the
    // index therefore goes along as item data.
    for (size_t i = 0; i < m_titles.size(); ++i)
        if (!m_titles[i].IsEmpty()) AddComboItem(IDC_TOPICS, m_titles[i].c_str(), DWORD_PTR(i));
}

void COrnHelperDlg::OnSelChangeTopic() {
    UpdateData(TRUE);
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TOPICS));
    int selection = combo ? combo->GetCurSel() : CB_ERR;
    // CB_ERR is negative, so without a selection the text on display stays.
    if (selection >= 0) ShowTopic(int(combo->GetItemData(selection)));
}

void COrnHelperDlg::ShowTopic(int index) {
    if (index < 0 || size_t(index) >= m_documents.size() || m_documents[size_t(index)].IsEmpty()) return;
    CString path = FormatString("%s%s", SystemFolder().c_str(), m_documents[size_t(index)].c_str());
    std::vector<BYTE> bytes;
    try {
        bytes = ReadWholeFile(path.c_str());
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_ICONEXCLAMATION);
        return;
    }
    // The length is passed along because the bytes read carry no terminator of their own.
    SetDlgItemText(IDC_TEXT, RtfToPlainText(CString(reinterpret_cast<const char*>(bytes.data()), bytes.size())).c_str());
}
