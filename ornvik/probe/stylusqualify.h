// "Qualify" and "ReQualify": the pages of the stylus wizard that decide how the pending stylus is qualified
// and send the wizard to the page that does it. Types that need no probing are stored at once.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/propertypage.h"
#include "framework/gui/tooltipctrl.h"
#include "ornvik/ui/bitmapbutton.h"

class StylusDb;
class Stylus_tp;

// The stylus texts both pages show: tip number, ID or label, angles, rack and bay, with their labels.
struct QualifyStylusTexts {
    enum {
        IDC_TIP = 5539,
        IDC_NAME = 5540,
        IDC_ANGLE_A = 5541,
        IDC_ANGLE_B = 5542,
        IDC_RACK = 5543,
        IDC_BAY = 5545,
        IDC_LABEL_NAME = 5586,
        IDC_LABEL_ANGLE_A = 5587,
        IDC_LABEL_ANGLE_B = 5588,
        IDC_LABEL_RACK = 5589,
        IDC_LABEL_BAY = 5590,
    };
    void Clear();
    // The labels, angles, rack and bay of the stylus; the tip number and name stay the caller's.
    void Show(Stylus_tp& stylus);
    void Exchange(CDataExchange* pDX);

    int tip = 0;
    CString name, angleA, angleB, rack, bay;
    CString labels[5];
};

// What both pages are: the note, the stylus texts, the Qualify button that presses Next, Back to the
// stylus manager, and the page and qualification type Next chose.
class CQualifyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CQualifyPage)
public:
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override;

    int GetNextPage() const { return m_nNextPage; }
    // The qualification type Next gave the stylus, -1 for none.
    int GetQualType() const { return m_nQualType; }

    CString m_strNote;
    QualifyStylusTexts m_texts;
    // The Qualify and Lobe buttons, shown as pictures.
    CBitmapButton m_qualifyButton, m_lobeButton;

protected:
    CQualifyPage(UINT idd, UINT caption, StylusDb& db) : CPropertyPage(idd, caption), m_db(db) {}
    void DoDataExchange(CDataExchange* pDX) override;
    void OnQualify();
    // The page's Qualify button with its pictures, and the Lobe button both pages share.
    void AttachPictures(UINT qualifyId, UINT qualifyUp, UINT qualifyDown);

    StylusDb& m_db;
    int m_nNextPage = -1;
    int m_nQualType = -1;
    CToolTipCtrl m_tips;
    bool m_bTipsMade = false;
};

class StylusQualify : public CQualifyPage {
    DECLARE_DYNAMIC(StylusQualify)
public:
    enum {
        IDD = 4048,
        IDC_NOTE = 5147,
        IDC_TYPE = 5557,
        IDC_OPTIONS = 5283,
        IDC_QUALIFY = 5553,
        IDC_LOBE = 5551,
    };
    // The type list; "LDI Laser" is offered only with the line-laser option.
    enum { kBall, kTaper, kCylinder, kEnterDiameter, kCrossHairVideo, kEdgeFinder, kSp600, kLdiLaser };

    explicit StylusQualify(StylusDb& db);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

    int m_nTypeIndex = -1;
    int m_nOptionIndex = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectionChange();

    DECLARE_MESSAGE_MAP()

private:
    void FillLists();
};

class StylusReQualify : public CQualifyPage {
    DECLARE_DYNAMIC(StylusReQualify)
public:
    enum {
        IDD = 4050,
        IDC_NOTE = StylusQualify::IDC_NOTE,
        IDC_TYPE = StylusQualify::IDC_TYPE,
        IDC_OPTIONS = StylusQualify::IDC_OPTIONS,
        IDC_QUALIFY = 5552,
        IDC_LOBE = StylusQualify::IDC_LOBE,
    };

    explicit StylusReQualify(StylusDb& db);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    CString m_strType;
    CString m_strOptions;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    void ShowPending();
};
