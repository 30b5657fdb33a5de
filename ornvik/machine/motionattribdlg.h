// The "Motion Attributes" dialog: one motion-attribute record of a path, shown and taken as stored.
#pragma once
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/ui/cdialogdefault.h"

class CMotionAttribDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CMotionAttribDlg)
public:
    enum { IDD = 173, IDC_SPEED = 5022, IDC_PROBE_SPEED = 5024, IDC_STANDOFF = 5673, IDC_OVERTRAVEL = 5025, IDC_BLEND = 5067 };

    // OK copies the edited values into the record; Cancel leaves it as it was.
    CMotionAttribDlg(CPmacAttrib& record, CWnd* parent);

    CPmacAttrib m_attrib;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CPmacAttrib& m_record;
};
