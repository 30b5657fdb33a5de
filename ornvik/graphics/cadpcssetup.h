// "OrnCAD Coordinate System Setup": the modeless window in which the operator builds the CAD model
// coordinate system (slot 404) from picked CAD entities, turns or shifts it by typed values, takes back the
// last step and accepts it as complete. It shows which axes and origin coordinates are established.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CPcsTable;
class view_tp;

// What the window asks of the main window.
class CCadPcsHost {
public:
    virtual ~CCadPcsHost() = default;
    // The orient, align and origin steps (commands 2439, 2440, 2441) on the entity picked in the graphics.
    virtual void RunCadAlignStep(UINT command) = 0;
    // Removes the last step of the program.
    virtual void ClearLastStep() = 0;
    // Marks slot 404 complete and records it.
    virtual void AcceptCadPcs() = 0;
    // Slot 404 has been turned about its own axis (0 X, 1 Y, 2 Z) by radians: record it.
    virtual void RecordCadRotation(int axis, double radians) = 0;
    // Slot 404 has been shifted by inches along its own axes; before is slot 404 as it was.
    virtual void RecordCadTranslation(const double inches[3], const view_tp& before) = 0;
    // The display unit per inch (1 or 25.4).
    virtual double DisplayUnitFactor() const = 0;
    // Closes the window (command 2442) once its own handler has returned.
    virtual void PostCloseSetup() = 0;
    virtual void ReturnFocus() = 0;
};

class CCadPcsSetup;
// The open window, null while it is closed.
extern CCadPcsSetup* cadPcsSetup;

class CCadPcsSetup : public CDialogDefault {
    DECLARE_DYNAMIC(CCadPcsSetup)
public:
    enum {
        IDD = 2563,
        IDC_ORIENT = 1000,
        IDC_ALIGN = 1001,
        IDC_ORIGIN = 1002,
        IDC_CLEAR_LAST = 1003,
        IDC_ACCEPT = 1004,
        IDC_ADVANCED = 1005,
        IDC_MARKER = 1011,
        IDC_AUTO_CLOSE = 5048,
        IDC_ROTATE_X = 5022,
        IDC_ROTATE_Y = 5023,
        IDC_ROTATE_Z = 5024,
        IDC_ROTATE = 5782,
        IDC_TRANSLATE_X = 5025,
        IDC_TRANSLATE_Y = 5784,
        IDC_TRANSLATE_Z = 285,
        IDC_TRANSLATE = 5781,
        IDC_AXIS_X = 2039,
        IDC_AXIS_Y = 2040,
        IDC_AXIS_Z = 2041,
        IDC_ORIGIN_X = 2042,
        IDC_ORIGIN_Y = 2043,
        IDC_ORIGIN_Z = 2044,
    };
    static constexpr const char* kPlacementKey = "CAD PCS Setup";
    static constexpr const char* kAutoCloseKey = "CAD CS Auto Close";

    // Creates the window at once; when it cannot be created the program-wide pointer is cleared. pcs holds
    // slot 404, which the window turns and moves.
    CCadPcsSetup(CCadPcsHost& host, CPcsTable& pcs, CWnd* parent);
    ~CCadPcsSetup() override;

    // The status fields from slot 404's established flags, and the buttons that depend on them.
    void UpdateStatus();
    // Reads the controls back first.
    bool IsAutoClose();
    bool IsExpanded() const { return m_bExpanded; }
    int GetRotateAxis() const { return m_nRotateAxis; }

    void OnRotate();
    void OnTranslate();
    void OnAccept();
    void OnAdvanced();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override {}
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

    void OnAlignStep(UINT nID);
    void OnClearLast();
    void OnAutoClose();
    void OnRotateChange(UINT nID);

private:
    void ReadControls();
    void WriteControls();
    // Resizes to the full or compact rectangle and enables the controls the window still shows.
    void LayOut();
    // False, with a message, when the text is neither empty nor a number.
    bool ReadNumber(int controlId, const CString& text, double& value);

    CCadPcsHost& m_host;
    CPcsTable& m_pcs;
    int m_nAutoClose = 1;
    int m_nRotateAxis = -1;
    bool m_bExpanded = false;
    bool m_bWriting = false;  // the controls change under the window's own hand
    bool m_bClosing = false;  // its close command is on its way
    CString m_rotate[3];
    CString m_translate[3];
};
