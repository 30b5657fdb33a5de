// The rows that the cylinder and cone pages share: the size, the two position rows of the working plane
// or the polar ones, and the three axis angles; the cone puts its included angle in as row 2.
#pragma once
#include "tolerancepage.h"

class CAxisTolerancePage : public CTolerancePage {
    DECLARE_DYNAMIC(CAxisTolerancePage)
public:
    CAxisTolerancePage(UINT nIDTemplate, const TolPageFlags& flags, bool cone);

protected:
    bool GetLayout(std::vector<TolLayoutRow>& rows) override;
    CString FormatActual(const TolLayoutRow& row) override;
    const std::vector<TolFocusStep>* FocusOrder() const override;

private:
    bool m_bCone;
};

// Up and Down over the nominals in this order, the first and last joined.
std::vector<TolFocusStep> CyclicFocus(const std::vector<int>& nominals);
