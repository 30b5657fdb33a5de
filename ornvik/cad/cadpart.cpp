// The CAD part's commands: the IGES import, the model's turns and mirrors, the features taken from the
// model, the set-up window of slot 404 and CAD edit mode.
#include "ornvik/cad/cadpart.h"
#include "ornvik/model/commandids.h"

BEGIN_MESSAGE_MAP(CCadPart, CCmdTarget)
    ON_COMMAND(ID_IMPORT_IGES, OnImportIges)
    ON_COMMAND_RANGE(ID_CAD_QUARTER_FIRST, ID_CAD_QUARTER_LAST, OnRotateCadModel)
    ON_COMMAND_RANGE(ID_CAD_HALF_FIRST, ID_CAD_HALF_LAST, OnRotateCadModel)
    ON_COMMAND_RANGE(ID_CAD_MIRROR_FIRST, ID_CAD_MIRROR_LAST, OnRotateCadModel)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CAD_QUARTER_FIRST, ID_CAD_QUARTER_LAST, OnUpdateCadModelCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CAD_HALF_FIRST, ID_CAD_HALF_LAST, OnUpdateCadModelCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CAD_MIRROR_FIRST, ID_CAD_MIRROR_LAST, OnUpdateCadModelCommand)
    ON_COMMAND_EX_RANGE(kCadPlaneKind, kCadSphereKind, OnFeatureFromCadCommand)
    ON_COMMAND_EX_RANGE(kCadLineKind, kCadLineKind, OnFeatureFromCadCommand)
    ON_COMMAND_EX_RANGE(kCadCircleKind, kCadCircleKind, OnFeatureFromCadCommand)
    ON_COMMAND(ID_CAD_PCS_SETUP, OnCadPcsSetup)
    ON_COMMAND(ID_CAD_EDIT_RETURN, OnCadEditMode)
    ON_COMMAND(ID_CAD_TOOLS, OnCadEditMode)
END_MESSAGE_MAP()

void CCadPart::OnRotateCadModel(UINT command) { RotateCadModel(int(command)); }

BOOL CCadPart::OnFeatureFromCadCommand(UINT command) {
    OnFeatureFromCad(int(command));
    return TRUE;
}
