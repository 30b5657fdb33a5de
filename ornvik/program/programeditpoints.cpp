// The motion-point editor's command and the probe points it takes while it is open.
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/editpointdialog.h"
#include "ornvik/program/programpart.h"
#include "ornvik/ui/dataentry.h"

namespace {
constexpr UINT IDS_NO_FEATURES = 1242;
constexpr UINT IDS_EDIT_FEATURE_LABEL = 1160;
constexpr UINT IDS_EDIT_FEATURE_PROMPT = 1408;

void NoFeatures() { AfxMessageBox(AfxLoadString(IDS_NO_FEATURES).c_str(), MB_OK | MB_ICONEXCLAMATION, IDS_NO_FEATURES); }
}  // namespace

// Zero stands for no feature chosen, so the call below asks the operator for a number.
void CProgramPart::OnEditMotionPoints() { EditMotionPoints(0); }

// The session is set for one hit and this command before a feature is known, so those settings
// stay even when the operator cancels or no feature is found.
void CProgramPart::EditMotionPoints(int featureNumber) {
    CFeatureHost& features = m_host.Features();
    features.session.ClearHits();
    features.session.requiredHits = 1;
    features.session.command = int(ID_EDIT_MOTION_POINTS);
    MainObject* program = features.GetProgramObject(1);
    if (featureNumber == 0) {
        bool any = false;
        // Numbers can have gaps, so the search runs down from the last one and stops at the first
        // entry found: with last number 5 and only 3 present, it tries 5, 4 and 3. A null program
        // finds nothing.
        for (int n = features.lastFeatureNumber; n >= 1 && !any; --n) any = program && program->FindFeatureByNumber(n);
        if (!any) return NoFeatures();
        CDataEntry entry(m_host.Window());
        entry.SetValueAndRange(1.0, features.lastFeatureNumber, features.lastFeatureNumber, 0, IDS_EDIT_FEATURE_PROMPT,
                               IDS_EDIT_FEATURE_LABEL);
        if (entry.DoModal() != IDOK) return;
        featureNumber = entry.GetIntegerResult();
    }
    const ent_tp* feature = program ? program->FindFeatureByNumber(featureNumber) : nullptr;
    if (!feature) return NoFeatures();
    // One editor: while it is open the command hands it the asked feature as "Next >>" does.
    if (m_pEditPoints && m_pEditPoints->IsWindow()) {
        m_pEditPoints->SwitchTo(int(feature->GetUniqueId()));
        return;
    }
    if (!m_pEditPoints) m_pEditPoints = std::make_unique<CEditPointDialog>(*m_editPoints, *m_machine);
    // The dialog object is made once and kept, so a reopened editor must be given its feature
    // again before Open.
    m_pEditPoints->SetFeature(program, int(feature->GetUniqueId()));
    m_pEditPoints->Open(m_host.Window());
}

// True means the open editor took the point; false leaves it to the caller, including before the
// editor was ever created.
bool CProgramPart::CaptureEditPoint(double x, double y, double z, double r, int type) {
    if (!m_pEditPoints || !m_pEditPoints->IsOpen() || !m_pEditPoints->IsWindow()) return false;
    m_pEditPoints->CapturePoint(x, y, z, r, type);
    return true;
}
