// "Coordinate System Details": the origin and axes of one slot of the coordinate-system table, browsed slot
// by slot, or of one fixture coordinate system.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/cdialogdefault.h"

class CFcsData;
class CPcsHost;
class CPcsTable;

class CCoordSysDetails : public CDialogDefault {
    DECLARE_DYNAMIC(CCoordSysDetails)
public:
    enum {
        IDD = 276, IDC_CAPTION = 1487, IDC_GROUP = 2039, IDC_FIRST_AXIS = 5287, IDC_FIRST_ORIGIN = 2040,
        IDC_NAVIGATION = 5744, IDC_UP = 1000, IDC_DOWN = 1001, IDC_JUMP_TO = 1002, IDC_LIST = 1003
    };
    enum { kBrowsing = 1115, kFixture = 197 };

    CCoordSysDetails(CPcsHost& host, const CPcsTable& pcs, CWnd* pParent = nullptr);

    // False, and nothing changed, for a slot outside the table.
    bool ShowPcs(int mode, int slot);
    void ShowFcs(const CFcsData& record);
    int GetSlot() const { return m_nSlot; }

    BOOL OnInitDialog() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnUp();
    void OnDown();
    void OnJumpTo();
    void OnList();
    void ShowTexts();

    CPcsHost& m_host;
    const CPcsTable& m_pcs;
    int m_nSlot = 0;
    int m_nMode = kBrowsing;
    CString m_strCaption;
    CString m_strGroup = "PCS Vectors";
    CString m_strAxis[9];
    CString m_strOrigin[3];
};
