/*
 * Starts the measurement of a single point from its command id. OnPointCommand turns the command
 * into a direction code, either fixed or picked as a plane on the number pad, then resets the
 * session to one required hit, chooses the measure command and prompt, and hands over to
 * CompleteFeature. It returns 0 when it did not take the command and 1 once it did, even if the
 * user backs out at the number pad.
 */
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"

namespace {
// The direction of a point command; 0 for a plane chosen on the number pad, -1 for another command.
int FixedDirection(UINT command) {
    // The results are character codes ('6' is 54), so none can be confused with the 0 or the -1.
    switch (command) {
    case ID_POINT_MINUS_Y: return '1';
    case ID_POINT_MINUS_Z: return '2';
    case ID_POINT_MINUS_X: return '4';
    case ID_POINT_PLUS_X: return '6';
    case ID_POINT_PLUS_Z: return '8';
    case ID_POINT_PLUS_Y: return '9';
    case ID_POINT_AUTO_DIRECTION: return 'E';
    case ID_POINT_IR: case ID_POINT_3D: case ID_POINT_OR: return 0;
    default: return -1;
    }
}
}  // namespace

int CMeasuring::OnPointCommand(UINT command) {
    const int fixed = FixedDirection(command);
    if (fixed < 0) return 0;
    const int type = m_host.GetCurrentStylusType();
    if (type < 0 || type > 9) {
        if (!m_host.AskYesNo(kIdsNoQualifiedStylus)) return 0;
        m_host.OpenStylusManager();
    }

    char direction = char(fixed);
    if (fixed == 0) {
        char key = 0;
        const int chosen = m_host.SelectFromNumberPad(CMeasureHost::NumberPad::PointPlane, key);
        if (chosen == -1) return 1;
        if (chosen == -2) key = 'E';
        systemState.workingPlane = key;
        // The key is already stored, so 'E' reaches workingPlane too, although it starts target
        // entry instead of a point. Key '4', for example, becomes direction 'C'.
        switch (key) {
        case '2': direction = 'A'; break;
        case '4': direction = 'C'; break;
        case '6': direction = 'B'; break;
        case 'E':
            m_document.PostCommand(ID_TARGET_ENTRY);
            return 1;
        default: direction = 'D'; break;
        }
    }

    m_host.CloseGenMsgBox();
    m_session.hitsTaken = 0;
    m_session.requiredHits = 1;

    CString prompt;
    if (command == ID_POINT_IR) {
        m_session.command = ID_MEASURE_IR_POINT;
        prompt = MeasurePrompt(DirectionCodeLabel(direction), kIdsIrPointWord);
    } else if (command == ID_POINT_OR) {
        m_session.command = ID_MEASURE_OR_POINT;
        prompt = MeasurePrompt(DirectionCodeLabel(direction), kIdsOrPointWord);
    } else {
        // ID_POINT_3D comes here too and shares the command of the fixed directions; its plane
        // letter goes into approachDir1.
        m_session.command = ID_MEASURE_POINT;
        prompt = MeasurePrompt(DirectionCodeLabel(direction), kIdsPointWord);
        if (m_part.RunStatus().Active() && masterStep) prompt.AppendFormat(" {%d}", int(masterStep->featureNumber));
    }
    // The prompt still names the commanded direction when the probe chooses its own.
    systemState.approachDir1 = fixed > 0 && AutoDirection() ? 'E' : direction;
    m_host.ShowPrompt(prompt);
    CompleteFeature();

    if (m_document.IsInsertPositionActive() && m_document.dccSetting)
        m_part.Machine().ShowInsertTarget();
    return 1;
}
