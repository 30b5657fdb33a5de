// The qualification page alone in a wizard sheet over the main window, for a new pending stylus; what a
// test left pending goes with it.
#pragma once
#include <memory>
#include <gtest/gtest.h>
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/probe/styluscapturepts.h"
#include "ornvik/probe/stylusdb.h"

// Puts the qualification page up for a new pending stylus and takes both away again. Open first
// runs Close, so one object can serve several openings in turn, and the destructor closes whatever
// the last one left.
class CQualifySheet {
public:
    ~CQualifySheet() { Close(); }
    StylusCapturePts& Open(MainWnd& frame, int type, int id = -1) {
        Close();
        auto* pending = new Stylus_tp;
        pending->qualType = type;
        pending->id = id;
        TheStylusDb().SetPendingStylus(pending);
        m_page = std::make_unique<StylusCapturePts>(frame.StylusCaptureHost());
        m_sheet = std::make_unique<CPropertySheet>("Probes / Sensor Manager", &frame);
        m_sheet->AddPage(m_page.get());
        m_sheet->SetWizardMode();
        EXPECT_TRUE(m_sheet->Create(&frame));
        return *m_page;
    }
    void Close() {
        if (m_sheet) m_sheet->DestroyWindow();
        // The sheet holds a raw pointer to the page, so it goes first.
        m_sheet.reset();
        m_page.reset();
        StylusDb& db = TheStylusDb();
        // A pending stylus that the database does not hold is deleted here; one it holds stays.
        if (Stylus_tp* pending = db.GetPendingStylus(); pending && !db.Find(pending)) delete pending;
        db.SetPendingStylus(nullptr);
    }
    StylusCapturePts* Page() const { return m_page.get(); }

private:
    std::unique_ptr<StylusCapturePts> m_page;
    std::unique_ptr<CPropertySheet> m_sheet;
};
