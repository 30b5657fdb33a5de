/*
 * Shows a taught motion path, or the hits measured so far, as a tree with one top item per element
 * and its details beneath. Fill does all the work: it sets the counters, empties the tree and
 * builds it again from whichever source the Show Hits box selects. It runs at opening and at each
 * click on that box. The path and the hits are only read, and the choice between machine and part
 * coordinates is kept in the profile at OK.
 */
#include "motionmapdlg.h"
#include <QTreeWidget>
#include <initializer_list>
#include "framework/core/cstring.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/model/featrecords.h"
#include "records/pmacarray.h"
#include "records/pmacattrib.h"
#include "records/pmacpt.h"

IMPLEMENT_DYNAMIC(CMotionMapDlg, CDialogDefault)

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr const char* kCoordinatesKey = "MMap Viewer";
constexpr int kMcs = 0;

const CDialogTemplateRegistration kTemplate(
    {CMotionMapDlg::IDD,
     "Unassigned Motion Map",
     260,
     220,
     {
         {DlgItemKind::RadioButton, CMotionMapDlg::IDC_MCS, "MCS", 7, 7, 40, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CMotionMapDlg::IDC_PCS, "PCS", 50, 7, 40, 10},
         {DlgItemKind::RadioButton, CMotionMapDlg::IDC_NORMAL, "Normal", 100, 7, 45, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CMotionMapDlg::IDC_EXPAND_ALL, "Expand All", 148, 7, 55, 10},
         {DlgItemKind::CheckBox, CMotionMapDlg::IDC_SHOW_HITS, "Show Hits", 206, 7, 50, 10, WS_GROUP},
         {DlgItemKind::TreeView, CMotionMapDlg::IDC_TREE, "", 7, 21, 246, 150},
         {DlgItemKind::LText, -1, "MPs :", 7, 178, 22, 8},
         {DlgItemKind::LText, CMotionMapDlg::IDC_MP_COUNT, "", 30, 178, 25, 8},
         {DlgItemKind::LText, -1, "SOs :", 60, 178, 22, 8},
         {DlgItemKind::LText, CMotionMapDlg::IDC_SO_COUNT, "", 83, 178, 25, 8},
         {DlgItemKind::LText, -1, "IPs :", 113, 178, 22, 8},
         {DlgItemKind::LText, CMotionMapDlg::IDC_IP_COUNT, "", 136, 178, 25, 8},
         {DlgItemKind::LText, -1, "Hits :", 166, 178, 22, 8},
         {DlgItemKind::LText, CMotionMapDlg::IDC_HIT_COUNT, "", 189, 178, 25, 8},
         {DlgItemKind::DefPushButton, IDOK, "OK", 203, 199, 50, 14},
     }});

// Null when the control is missing or is no QTreeWidget; callers have to test for it.
QTreeWidget* TreeOf(const CWnd* dlg) {
    CWnd* tree = dlg->GetDlgItem(CMotionMapDlg::IDC_TREE);
    return tree ? qobject_cast<QTreeWidget*>(tree->GetSafeHwnd()) : nullptr;
}

// Passing the parent to the constructor appends the item and gives the parent ownership, so
// nothing is deleted by hand: tree->clear() in Fill frees the items with their children.
QTreeWidgetItem* AddItem(QTreeWidget* tree, const CString& text, std::initializer_list<CString> children) {
    auto* item = new QTreeWidgetItem(tree, QStringList(QString::fromUtf8(text.c_str())));
    for (const CString& child : children) new QTreeWidgetItem(item, QStringList(QString::fromUtf8(child.c_str())));
    return item;
}

// The space in the format keeps a column for the sign: 1.5 gives " 1.50000" and -1.5 gives
// "-1.50000", so the digits line up.
CString Triple(const double* v) { return FormatString("% .5f, % .5f, % .5f", v[0], v[1], v[2]); }

// Null without a tree, and also for an index out of range, as topLevelItem returns null there.
QTreeWidgetItem* TopItem(const CWnd* dlg, int item) {
    QTreeWidget* tree = TreeOf(dlg);
    return tree ? tree->topLevelItem(item) : nullptr;
}
}  // namespace

BEGIN_MESSAGE_MAP(CMotionMapDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_SHOW_HITS, Fill)
END_MESSAGE_MAP()

CMotionMapDlg::CMotionMapDlg(const CPmacArray* taught, const CObList* hits, CWnd* parent)
    : CDialogDefault(IDD, parent), m_pTaught(taught), m_pHits(hits) {}

// The buttons must be set before Fill, which reads them to decide what to show. Any stored value
// other than 0 opens in part coordinates. Without a taught path the Show Hits box starts checked,
// as the hits are then the only thing to list.
BOOL CMotionMapDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    const int coordinates = AfxGetProfile().GetProfileInt(kSection, kCoordinatesKey, kMcs);
    CheckRadioButton(IDC_MCS, IDC_PCS, coordinates == kMcs ? IDC_MCS : IDC_PCS);
    CheckRadioButton(IDC_NORMAL, IDC_EXPAND_ALL, IDC_NORMAL);
    CheckDlgButton(IDC_SHOW_HITS, m_pTaught ? BST_UNCHECKED : BST_CHECKED);
    Fill();
    return TRUE;
}

// Either source may be null. Without a path its three counters are left alone; without hits the
// hit counter is blank, which sets "no list" apart from an empty list's 0.
void CMotionMapDlg::Fill() {
    if (m_pTaught) {
        SetDlgItemInt(IDC_MP_COUNT, UINT(m_pTaught->CountMP()), FALSE);
        SetDlgItemInt(IDC_SO_COUNT, UINT(m_pTaught->CountSO()), FALSE);
        SetDlgItemInt(IDC_IP_COUNT, UINT(m_pTaught->CountPts(true)), FALSE);
    }
    if (m_pHits)
        SetDlgItemInt(IDC_HIT_COUNT, UINT(m_pHits->GetCount()), FALSE);
    else
        SetDlgItemText(IDC_HIT_COUNT, "");

    QTreeWidget* tree = TreeOf(this);
    if (!tree) return;
    tree->clear();
    // The box decides alone: while it is checked the path is not listed, even when there are no
    // hits and the tree stays empty.
    if (IsDlgButtonChecked(IDC_SHOW_HITS)) {
        int n = 0;
        if (m_pHits)
            for (POSITION pos = m_pHits->GetHeadPosition(); pos;) {
                // GetNext moves pos on before the type test, so skipping an entry cannot stall the
                // loop. The number rises only for real hits, which keeps the data points numbered
                // without gaps.
                const auto* hit = dynamic_cast<const hit_tp*>(m_pHits->GetNext(pos));
                if (!hit) continue;
                AddItem(tree, FormatString("Data Point #%d", ++n),
                        {Triple(hit->point), FormatString("Probe No :%d", int(hit->stylusId))});
            }
    } else if (m_pTaught) {
        const bool mcs = IsDlgButtonChecked(IDC_MCS) != 0;
        for (int i = 0; i < m_pTaught->GetSize(); ++i) {
            CObject* element = m_pTaught->GetAt(i);
            if (const CPmacPt* pt = CPmacArray::AsPoint(element)) {
                // A copy, so converting for display leaves the path's stored position as it is.
                double shown[3] = {pt->position[0], pt->position[1], pt->position[2]};
                const bool known = IsPcsSlot(pt->pcsSlot);
                // Positions are stored in the point's own slot, so part coordinates need no
                // conversion. A point whose slot is not a valid one is shown as stored under
                // either choice, and its raw slot value stands in for the system number.
                if (mcs && known) PcsToMcs(shown, pt->position, std::int16_t(pt->pcsSlot), 1);
                const int pcsNumber = known ? PcsRecord(std::int16_t(pt->pcsSlot)).number : pt->pcsSlot;
                AddItem(tree, pt->GetKindText(),
                        {Triple(shown), FormatString("Probe No :%d, PCS No : %d", pt->stylus, pcsNumber)});
            } else if (const CPmacAttrib* attrib = CPmacArray::AsAttrib(element)) {
                AddItem(tree, "Motion Attribute",
                        {FormatString("OT: % .5f, Speed: % .5f, Probe Speed: % .5f", attrib->overTravel,
                                      attrib->traverseSpeed, attrib->probingSpeed),
                         attrib->blend ? "Blending = Started" : "Blending Stopped"});
            }
        }
    }
    // Set after the items exist, since new tree items start collapsed.
    const bool expand = IsDlgButtonChecked(IDC_EXPAND_ALL) != 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setExpanded(expand);
}

// This and the three readers below give what the tree shows as plain values: 0, an empty string or
// false when the tree or the item does not exist.
int CMotionMapDlg::TopCount() const {
    QTreeWidget* tree = TreeOf(this);
    return tree ? tree->topLevelItemCount() : 0;
}

CString CMotionMapDlg::TopText(int item) const {
    QTreeWidgetItem* top = TopItem(this, item);
    return top ? CString(top->text(0).toStdString()) : CString();
}

CString CMotionMapDlg::ChildText(int item, int child) const {
    QTreeWidgetItem* top = TopItem(this, item);
    // child() returns null for an index out of range, which ends in the empty string.
    QTreeWidgetItem* sub = top ? top->child(child) : nullptr;
    return sub ? CString(sub->text(0).toStdString()) : CString();
}

bool CMotionMapDlg::IsExpanded(int item) const {
    QTreeWidgetItem* top = TopItem(this, item);
    return top && top->isExpanded();
}

// Only the coordinate choice is saved; expansion and Show Hits are set afresh by OnInitDialog.
// Leaving by Cancel keeps the earlier choice.
void CMotionMapDlg::OnOK() {
    AfxGetProfile().WriteProfileInt(kSection, kCoordinatesKey, IsDlgButtonChecked(IDC_PCS) ? 1 : kMcs);
    EndDialog(IDOK);
}
