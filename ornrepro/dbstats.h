// The database statistics dialog: how many study headers, feature headers, readings and records.
#pragma once
#include "framework/gui/dialog.h"

namespace ornrepro {

class CDataArray;

class CDbStats : public CDialog {
public:
    enum {
        IDD = 2006,
        IDC_MESSAGE = 1003,
        IDC_STUDIES = 1004,
        IDC_FEATURES = 1005,
        IDC_READINGS = 1006,
        IDC_PATH = 1007,
        IDC_SIZE = 1008
    };

    explicit CDbStats(CWnd* pParent = nullptr);
    // Fills the counts of one study, or of all for key 0, and the size of the whole database.
    void SetCounts(const CDataArray* db, DWORD studyKey);

    CString m_strPath;
    CString m_strStudies;
    CString m_strFeatures;
    CString m_strReadings;
    CString m_strSize;
    CString m_strMessage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace ornrepro
