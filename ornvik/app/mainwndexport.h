// The main window's export writers: the file dialogs, messages and progress window around the point
// exports of the report side and the CAD side's IGES export.
#pragma once
#include "ornvik/graphics/exporthost.h"

class CInspectionDocument;
class MainWnd;

class CMainWndExportHost : public CExportHost {
public:
    CMainWndExportHost(MainWnd& wnd, const CInspectionDocument& document) : m_wnd(wnd), m_document(document) {}

    int ExportPointsAscii(const std::vector<int>& selection, int decimals, std::int16_t slot, bool noLineBreak,
                          bool metric) override;
    int ExportFeaturesIges(const std::vector<int>& selection, bool merge, std::int16_t slot) override;
    int SaveDigitizedDxf(const CString* path, const std::vector<int>& selection, std::int16_t slot) override;

private:
    MainWnd& m_wnd;
    const CInspectionDocument& m_document;
};
