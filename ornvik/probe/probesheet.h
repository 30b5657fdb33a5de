// "Probes / Sensor Manager": the wizard sheets of the stylus commands. The full stylus manager is a
// ProbeSheet, which makes the stylus change when it closes on another stylus than it opened with; the
// pages of every sheet follow from the command and the option word.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "framework/gui/propertysheet.h"

class CConstructForProbe;
class CMachineForProbe;
class CMeasureForProbe;
class CPcsTable;
class CProgramForProbe;
class CPivotra;
class CRackHost;
class CRackSetupHost;
class CScr200Rack;
class CStylusCaptureHost;
class CStylusSelectHost;
class StylusDb;

constexpr const char* kProbeSheetCaption = "Probes / Sensor Manager";

class ProbeSheet : public CPropertySheet {
    DECLARE_DYNAMIC(ProbeSheet)
public:
    ProbeSheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ProbeSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~ProbeSheet() override;

    BOOL OnInitDialog() override;

    int GetOpeningId() const { return m_nOpeningId; }

protected:
    // Moving or resizing the sheet leaves no stale image in the graphics window.
    void OnWindowPosChanged();
    void OnMove(int x, int y) override;
    void OnSize(UINT nType, int cx, int cy) override;

private:
    int m_nOpeningId = 0;
};

// The dialog templates of the wizard's pages.
namespace ProbePage {
constexpr UINT kRackOrientation = 701;
constexpr UINT kRackBayGeometry = 262;
constexpr UINT kStylusManager = 403;
constexpr UINT kEnterDiameter = 409;
constexpr UINT kHeadControls = 411;
constexpr UINT kBayAssignments = 419;
constexpr UINT kQualification = 485;
constexpr UINT kLaserQualification = 828;
constexpr UINT kQualify = 4048;
constexpr UINT kRackSetup = 4049;
constexpr UINT kReQualify = 4050;
}  // namespace ProbePage

// The pages of the command's sheet in their order; none for a command without a sheet.
std::vector<UINT> StylusSheetPageIds(UINT command, DWORD options);

// What a page is made with: the command of its sheet and what the main window lends it.
struct ProbePageContext {
    UINT command = 0;
    StylusDb* db = nullptr;
    CPivotra* head = nullptr;
    CStylusCaptureHost* capture = nullptr;
    CStylusSelectHost* select = nullptr;
    CScr200Rack* rack = nullptr;
    CRackHost* rackHost = nullptr;
    CMachineForProbe* machine = nullptr;
    CMeasureForProbe* measure = nullptr;
    CProgramForProbe* program = nullptr;
    CConstructForProbe* construct = nullptr;
    CRackSetupHost* rackSetup = nullptr;
    CPcsTable* pcs = nullptr;
};
using ProbePageFactory = std::function<std::unique_ptr<CPropertyPage>(const ProbePageContext&)>;
using ProbePageFactories = std::map<UINT, ProbePageFactory>;
// One factory for each page the sheets can hold.
const ProbePageFactories& DefaultProbePageFactories();

// The rack set-up page, while a sheet that may hold it runs, is where hit entry, feature completion and
// the line routine hand their results; null clears it.
void PublishOpenSetupPage(CPropertyPage* page);
CPropertyPage* OpenSetupPage();

// The pages of one sheet, made and owned while it runs. A page that has no factory stays out of the
// sheet. The rack set-up page is published from construction to destruction, also when its sheet does
// not show it.
class ProbeSheetPages {
public:
    ProbeSheetPages(const ProbePageContext& context, DWORD options,
                    const ProbePageFactories& factories = DefaultProbePageFactories());
    ~ProbeSheetPages();
    ProbeSheetPages(const ProbeSheetPages&) = delete;
    ProbeSheetPages& operator=(const ProbeSheetPages&) = delete;

    void AddTo(CPropertySheet& sheet) const;
    bool Empty() const { return m_pages.empty(); }
    // The pages the sheet was to hold but that could not be made.
    const std::vector<UINT>& Missing() const { return m_missing; }

private:
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
    // The set-up page made for publishing only.
    std::unique_ptr<CPropertyPage> m_hiddenSetupPage;
    std::vector<UINT> m_missing;
};
