// "Offline IP Generation": edits the intermediate points at the head of a motion path without moving the
// machine. The caller gives it a path, the slot and stylus of the points it creates, the unit factor and a
// first point, takes the edited path back after OK, and frees it with FreePath in every case.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "framework/gui/menu.h"
#include "ornvik/ui/cdialogdefault.h"

class CAutoFeatureHost;
class CPmacArray;
class CPmacPt;

class COfflineIp : public CDialogDefault {
    DECLARE_DYNAMIC(COfflineIp)
public:
    enum {
        IDD = 2413,
        IDR_MENU = 3626,
        IDC_ABSOLUTE = 1000,
        IDC_RELATIVE = 1001,
        IDC_CLEARANCE_CS = 1002,
        IDC_PLANE_X = 1003,
        IDC_PLANE_Y = 1004,
        IDC_PLANE_Z = 1005,
        IDC_AUTO_Z = 1006,
        IDC_AUTO_X = 1007,
        IDC_AUTO_Y = 1008,
        IDC_X = 5022,
        IDC_Y = 5023,
        IDC_Z = 5024,
        IDC_POINTS = 5230,
        IDC_CLEARANCE_LIST = 5743,
        IDC_DELETE = 5781,
        IDC_INSERT_UP = 5782,
        IDC_UP = 5783,
        IDC_DOWN = 5784,
        IDC_FIRST_POINT = 5798,
    };

    // Without the host the clearance systems are out of reach: only "n/a" is listed and the automatic
    // and plane IPs cannot be made.
    explicit COfflineIp(CWnd* pParent = nullptr);
    COfflineIp(CAutoFeatureHost& host, CWnd* pParent = nullptr);
    ~COfflineIp() override;

    // The dialog works on its own copy.
    void SetPath(const CPmacArray& path);
    CPmacArray* GetPath() const { return m_pPath.get(); }
    void FreePath();
    void SetContext(std::int16_t slot, int stylusId, double unitFactor);
    void SetUnitFactor(double factor) { m_dUnitFactor = factor; }
    // For a path of no feature: no first point and no relative IPs.
    void SetNoFirstPointMode() { m_nMode = 1; }
    // Above 0 the list ends with a reminder that the caller generates an entry IP on that clearance CS.
    void SetEntryIp(int clearanceCs) { m_nEntryIp = clearanceCs; }
    // Inches, in the slot.
    void SetFirstPoint(const double* point);
    std::int16_t GetSlot() const { return m_nSlot; }
    int GetStylusId() const { return m_nStylusId; }
    double GetUnitFactor() const { return m_dUnitFactor; }
    // The rows of the point list as the dialog shows them.
    std::vector<CString> GetLines() const;

    BOOL OnInitDialog() override;

    void FillPointList(int select);
    void FillClearanceList();
    void UpdatePlaneButtons();
    void UpdateButtons();

    void OnAbsolute();
    void OnRelative();
    void OnFirstPoint();
    void OnDelete();
    void OnInsertUp();
    void OnUp();
    void OnDown();
    void OnClearanceCs();
    void OnClearanceSelChange();
    void OnPointSelChange() { UpdateButtons(); }
    void OnAutoX() { AddAutoIp(0); }
    void OnAutoY() { AddAutoIp(1); }
    void OnAutoZ() { AddAutoIp(2); }
    void OnPlaneX() { AddPlaneIp(0); }
    void OnPlaneY() { AddPlaneIp(1); }
    void OnPlaneZ() { AddPlaneIp(2); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The path index of the selected row; -1 for none, the negative clearance CS for the entry-IP row.
    int SelectedIndex(int& row) const;
    // The typed point in inches; false (with a message) when a field holds no number.
    bool ReadPoint(double* inches);
    CPmacPt* NewIp(const double* position) const;
    void AddAutoIp(int axis);
    void AddPlaneIp(int axis);
    void SwapWithNext(int index);
    int ActiveClearanceCs() const;

    CAutoFeatureHost* m_pHost = nullptr;
    std::unique_ptr<CPmacArray> m_pPath;
    std::int16_t m_nSlot = 0;
    int m_nStylusId = 0;
    double m_dUnitFactor = 1.0;
    int m_nMode = 0;
    int m_nEntryIp = 0;
    double m_dFirstPoint[3] = {0.0, 0.0, 0.0};
    CMenu m_menu;
};
