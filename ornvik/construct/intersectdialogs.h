// The choices of the intersection construction: "Choose Intersection Point", one button per candidate
// point, and "Select Intersect Point", the two points where a line pierces a sphere.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/dialog.h"
#include "ornvik/ui/resourcepicture.h"

class CIntersectDialog : public CDialog {
    DECLARE_DYNAMIC(CIntersectDialog)
public:
    enum { IDD = 136, IDC_CANDIDATE_0 = 1000, IDC_CANDIDATE_1 = 5001, IDC_PICTURE = 5006 };
    static constexpr int kCount = 5;

    // The texts and flags of the five candidates; a count above 4 is taken as 5.
    CIntersectDialog(const CString texts[kCount], const bool valid[kCount], int count, UINT bitmapId,
                     CWnd* pParent = nullptr);
    // The button pressed, 0 to 4.
    int GetChoice() const { return m_choice; }
    // The button of the candidate index.
    static int ButtonId(int index) { return index == 0 ? IDC_CANDIDATE_0 : IDC_CANDIDATE_1 + index - 1; }
    // The window that shows the bitmap over the picture control; none without the bitmap.
    const CWnd& GetPicture() const { return m_picture; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CString m_texts[kCount];
    bool m_valid[kCount] = {};
    int m_count;
    UINT m_bitmapId;
    int m_choice = -1;
    CResourcePicture m_picture;
};

// The sketch of the candidates of two lines that do not meet, under the id unless the id holds a bitmap:
// the point of each line where they pass closest, and the midpoint between them.
void RegisterCandidatePicture(UINT id);

class CChooseIntersectPoint : public CDialog {
    DECLARE_DYNAMIC(CChooseIntersectPoint)
public:
    enum { IDD = 3508, IDC_POINT_1 = 5021, IDC_POINT_2 = 5022, IDC_X1 = 2039 };

    explicit CChooseIntersectPoint(CWnd* pParent = nullptr);
    // Shows the two candidates of the array, six decimals in display units.
    void SetPoints(const double (*points)[3], int first, int second);
    CString GetText(int n) const { return m_texts[n]; }

    int m_nPoint = 0;  // 0 point 1, 1 point 2

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_texts[6];
};
