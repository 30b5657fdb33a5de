/*
 * Fills a tree with the numbered features of the current program and, below each, the probe points
 * it was built from. The radio buttons choose machine or part coordinates, and a click on either
 * reads the choice and rebuilds the whole tree. The choice is read from the profile before the
 * controls are filled and written back on OK alone, so Cancel leaves the stored one as it was.
 */
#include "hitpointviewer.h"
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

IMPLEMENT_DYNAMIC(CHitPointViewer, CDialog)

namespace {
using D = CHitPointViewer;
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr const char* kKey = "Viewer";

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Data Point Viewer",
     260,
     230,
     {
         {DlgItemKind::TreeView, D::IDC_TREE, "Tree1", 7, 7, 246, 190},
         {DlgItemKind::RadioButton, D::IDC_MCS, "MCS", 7, 208, 40, 10, WS_GROUP},
         {DlgItemKind::RadioButton, D::IDC_PCS, "PCS", 50, 208, 40, 10},
         {DlgItemKind::DefPushButton, IDOK, "OK", 142, 205, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 203, 205, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CHitPointViewer, CDialog)
    ON_BN_CLICKED(IDC_MCS, OnCoordinates)
    ON_BN_CLICKED(IDC_PCS, OnCoordinates)
END_MESSAGE_MAP()

CHitPointViewer::CHitPointViewer(CFeatureHost& features, CWnd* pParent) : CDialog(IDD, pParent), m_features(features) {}

void CHitPointViewer::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
    // DDX_Radio counts from the first button of the group, so MCS gives 0 and PCS gives 1, the
    // values of kMcs and kPcs.
    DDX_Radio(pDX, IDC_MCS, m_nCoordinates);
}

BOOL CHitPointViewer::OnInitDialog() {
    // A stored value that names neither system shows machine coordinates.
    m_nCoordinates = AfxGetProfile().GetProfileInt(kSection, kKey, kMcs) == kPcs ? kPcs : kMcs;
    // The base call carries m_nCoordinates to the radio buttons and attaches m_tree, so the value
    // must be set before it and the tree filled after it.
    CDialog::OnInitDialog();
    FillTree();
    return TRUE;
}

void CHitPointViewer::OnCoordinates() {
    UpdateData(TRUE);
    FillTree();
    UpdateData(FALSE);
}

void CHitPointViewer::FillTree() {
    m_tree.DeleteAllItems();
    if (m_features.IsProgramEmpty(0)) return;
    const MainObject* program = m_features.GetProgramObject(1);
    if (!program) return;
    program->ForEachStep([this](ent_tp& feature) {
        if (feature.featureNumber < 1) return true;
        const CString description = feature.GetDescription(true, true, true, 0, true, false);
        // A description shorter than two characters drops the feature together with its points.
        if (description.GetLength() < 2) return true;
        const HTREEITEM item =
            m_tree.InsertItem(FormatString("  %d    %s", int(feature.featureNumber), description.c_str()).c_str());
        m_tree.SetItemData(item, kFeatureItem);
        const CObList* points = feature.GetPointList();
        // A feature without a point list keeps its own line in the tree.
        if (!points) return true;
        for (POSITION pos = points->GetHeadPosition(); pos;) {
            const auto* hit = static_cast<const hit_tp*>(points->GetNext(pos));
            // p starts as the machine coordinates and is overwritten for the part system only; the
            // hit itself is not changed.
            double p[3] = {hit->point[0], hit->point[1], hit->point[2]};
            // Each feature in its own system: the current one may be another.
            if (m_nCoordinates == kPcs) m_features.pcs.McsToPcs(p, hit->point, std::int16_t(feature.pcsSlot), 1);
            const HTREEITEM child = m_tree.InsertItem(
                FormatString("% .5f, % .5f, % .5f, <%d>", p[0], p[1], p[2], int(hit->stylusId)).c_str(), item);
            m_tree.SetItemData(child, kPointItem);
        }
        return true;
    });
}

void CHitPointViewer::OnOK() {
    UpdateData(TRUE);
    AfxGetProfile().WriteProfileInt(kSection, kKey, m_nCoordinates);
    EndDialog(IDOK);
}
