// "Offline IP Generation": edits a copy of the taught motion path away from the machine. The caller gives
// it the path, the coordinate-system slot, the stylus and the unit factor, and takes the edited path back
// after OK.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/gui/dialog.h"

class CPmacArray;

class COfflineIp : public CDialog {
    DECLARE_DYNAMIC(COfflineIp)
public:
    enum { IDD = 2413, IDC_POINTS = 5250 };

    explicit COfflineIp(CWnd* pParent = nullptr);
    ~COfflineIp() override;

    // The dialog works on its own copy.
    void SetPath(const CPmacArray& path);
    CPmacArray* GetPath() const { return m_pPath.get(); }
    void FreePath();
    void SetContext(std::int16_t slot, int stylusId, double unitFactor);
    std::int16_t GetSlot() const { return m_nSlot; }
    int GetStylusId() const { return m_nStylusId; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    // The listing of the path's elements as the dialog shows them.
    std::vector<CString> GetLines() const;

    BOOL OnInitDialog() override;

private:
    std::unique_ptr<CPmacArray> m_pPath;
    std::int16_t m_nSlot = 0;
    int m_nStylusId = 0;
    double m_dUnitFactor = 1.0;
};
