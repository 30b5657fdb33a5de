// "Probes and Sensor Detailed List": every stylus of the database with its label, size and position.
#pragma once
#include <vector>
#include "framework/gui/dialog.h"

class StylusDb;

class CStylusListDlg : public CDialog {
    DECLARE_DYNAMIC(CStylusListDlg)
public:
    enum { IDD = 3625, IDC_STYLI = 5260 };

    // metric: sizes and positions in millimetres.
    CStylusListDlg(const StylusDb& db, bool metric, CWnd* pParent = nullptr);

    // One line per stylus: number, label, diameter, then the X, Y, Z of its position.
    const std::vector<CString>& GetLines() const { return m_lines; }

    BOOL OnInitDialog() override;

private:
    std::vector<CString> m_lines;
};
