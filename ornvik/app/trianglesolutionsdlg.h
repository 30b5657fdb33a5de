// The shop-floor triangle calculator: three of the six sides and angles of a right or oblique triangle
// give the other three, beside a labelled sketch.
#pragma once
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/inchpicture.h"

class CTriangleSolutionsDlg;

// The sketch's window in place of the dialog's frame, drawn by the dialog.
class CTriangleSketch : public CInchPicture {
public:
    explicit CTriangleSketch(CTriangleSolutionsDlg& dialog) : m_dialog(dialog) {}

protected:
    void Draw(CDC& dc, double width, double height) override;

private:
    CTriangleSolutionsDlg& m_dialog;
};

class CTriangleSolutionsDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CTriangleSolutionsDlg)
public:
    enum {
        IDD = 3523,
        IDC_RIGHT = 5021,
        IDC_OBLIQUE = 5035,
        IDC_SIDE_A = 5022,
        IDC_SIDE_B = 5023,
        IDC_SIDE_C = 5024,
        IDC_ANGLE_A = 5025,
        IDC_ANGLE_B = 2040,
        IDC_ANGLE_C = 2041,
        IDC_FRAME = 5108,
        IDC_MESSAGE = 5147,
        IDC_RESET = 1000,
    };
    // The six values in this order: sides a, b, c, angles A, B, C (degrees).
    enum Value { kSideA, kSideB, kSideC, kAngleA, kAngleB, kAngleC, kValues };
    enum Kind { kRight = 0, kOblique = 1 };
    static const int kValueIds[kValues];

    explicit CTriangleSolutionsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Enter and OK solve; the dialog stays open.
    void OnOK() override;
    void OnReset();
    void OnKind();
    void DrawSketch(CDC& dc);
    CTriangleSketch& Sketch() { return m_sketch; }

    double m_dValue[kValues] = {};
    CString m_strValue[kValues];
    int m_nKind = kRight;
    CString m_strMessage;
    CPoint m_vertices[3];
    CPoint m_labels[kValues];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnKindClicked(UINT nID);
    void OnEntryChange(UINT nID);
    void LayoutSketch();
    void ShowMessage(const CString& text);
    // False when the entries admit no triangle; the values then stay as they were.
    bool Solve(const bool given[kValues], double v[kValues]) const;

    CTriangleSketch m_sketch{*this};
};
