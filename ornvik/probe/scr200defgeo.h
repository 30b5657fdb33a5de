// Page 701 of the probes wizard, "Orientation of the Stylus Rack": the operator picks how the rack is
// mounted (four places in each of three base planes) and mirrors axes; each choice writes the whole bay
// table of the rack, in rack coordinates, to the bay sections at once.
#pragma once
#include <array>
#include <memory>
#include "framework/gui/propertypage.h"

// The four points of the six bays: n, punom, pu and load, in that order.
using RackBayPoints = std::array<std::array<std::array<double, 3>, 4>, 6>;

class SCR200DefGeo : public CPropertyPage {
    DECLARE_DYNAMIC(SCR200DefGeo)
public:
    enum { IDD = 701 };
    enum : int {
        IDC_NOTE = 5147, IDC_FLIP_X = 5048, IDC_FLIP_Y = 5049, IDC_FLIP_Z = 5050, IDC_FIRST_MOUNTING = 5641,
        IDC_LAST_MOUNTING = 5652, IDC_PLANE_PICTURE = 702,  // 702, 703, 704 head the three groups
    };
    static constexpr int kBackPage = 411, kNextPage = 262;

    SCR200DefGeo();
    ~SCR200DefGeo() override;

    // The bay table of a mounting with the flips applied; false for an id outside 5641..5652.
    static bool BuildBayTable(int mounting, bool flipX, bool flipY, bool flipZ, RackBayPoints& out);
    // Writes the table to the bay sections of the fitted rack and "SCR200 Orient"; nothing for a bad id.
    static bool GenerateBayTable(int mounting, bool flipX, bool flipY, bool flipZ);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override { return kBackPage; }
    LRESULT OnWizardNext() override { return kNextPage; }

    CString noteText;
    int flipX = 0, flipY = 0, flipZ = 0;
    int orientation = IDC_FIRST_MOUNTING;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMounting(UINT id);
    void OnFlip(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void ReadSettings();
    void RepaintPictures();

    class Picture;
    std::array<std::unique_ptr<Picture>, IDC_LAST_MOUNTING - IDC_FIRST_MOUNTING + 1 + 3> m_pictures;
};
