/*
 * Opens the circular profile dialog for one feature, reached either by a number the user picks or
 * by a recorded step of a run. Both ways meet in CircularProfile, which looks the feature up in
 * program object 1. The step's way then adds a new print record to the document and outputs it.
 */
#include "circularprofilepart.h"
#include "framework/core/stringtable.h"
#include "framework/gui/wnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "circularprofiledlg.h"
#include "ornvik/model/programstepsforparts.h"
#include "resulthost.h"

BEGIN_MESSAGE_MAP(CCircularProfilePart, CCmdTarget)
    ON_COMMAND(CCircularProfilePart::ID_CIRCULAR_PROFILE, OnCircularProfile)
END_MESSAGE_MAP()

void CCircularProfilePart::OnCircularProfile() {
    // A chosen number of 0 ends the command without a dialog.
    if (const int number = m_host.ChooseFeatureNumber(kIdsEditFeature)) CircularProfile(number);
}

void CCircularProfilePart::CircularProfile(int featureNumber, const ent_tp* step) {
    MainObject* program = m_document.GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty()) return;
    CCircularProfileDlg dialog(m_host, m_document, m_steps, program->FindFeatureByNumber(featureNumber), step,
                               AfxGetMainWnd());
    dialog.DoModal();
}

void CCircularProfilePart::PrintProfileStep(const ent_tp& step) {
    MainObject* program = m_document.GetProgramObject(1);
    const int number = program ? program->GetFeatureNumberById(step.reference) : 0;
    m_document.ShowPrompt(AfxLoadString(kIdsPreparing));
    // DoModal returns once the dialog has closed, so the new record is made after the profile has
    // been handled.
    CircularProfile(number, &step);
    ent_tp* again = NewProfilePrintRecord(m_document, kKindCircleProfile, step.reference);
    again->offsetFlags = step.offsetFlags;
    again->location[0] = step.location[0];
    ++m_document.stepCount;
    AddFeature(m_document, again);
    m_steps.OutputFeature(again, 0, false);
}
