// Dialog 3552: the report-header fields of a stored inspection run. The caller fills the six texts,
// shows it and reads them back after OK; the date is shown only.
#pragma once
#include "framework/gui/dialog.h"
#include "ornvik/model/stepcodes.h"

class CEditHeader : public CDialog {
    DECLARE_DYNAMIC(CEditHeader)
public:
    enum {
        IDD = 3552,
        IDC_DRAWING = 2039, IDC_PART_NAME = 2040, IDC_SERIAL = 2041, IDC_OPERATOR = 2042, IDC_DATE = 2043,
        IDC_NOTES = 2044,
    };
    // The header steps the fields come from.
    enum { kCodeDrawing = kStepDrawingNumber, kCodePartName = kStepPartName, kCodeSerial = kStepSerialNumber,
           kCodeOperator = kStepOperator, kCodeDate = kStepDate, kCodeNotes = kStepNote };

    explicit CEditHeader(CWnd* pParent = nullptr);

    CString drawingNumber;
    CString partName;
    CString serialNumber;
    CString operatorName;
    CString date;
    CString notes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
