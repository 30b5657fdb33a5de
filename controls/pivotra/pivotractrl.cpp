/*
 * Joins the probe head's properties and methods to the serial link and its reader thread. Goto
 * queues a move in the shared CPivotraHead, wakes the reader and blocks its caller until the move
 * is complete, its time is up or the reader has ended. The reader puts angles and flags into the
 * same CPivotraHead, where the getters and the painting find them. OpenLink and CloseLink keep the
 * port, m_reader and m_connected in step, so m_reader may be used only while connected. The
 * reader's messages reach the window through a locked queue and a posted message.
 */
#include "pivotractrl.h"
#include "controls/pivotra/pivotraids.h"
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/dc.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "pivotramessages.h"
#include "pivotrappg.h"

IMPLEMENT_DYNAMIC(CPivotraCtrl, CWnd)

namespace {
constexpr UINT WM_PIVOTRA_NOTICE = WM_USER + 1;
constexpr UINT IDS_PIVOTRA_TYPENAME = kPivotraStringBase + 1;
// Time for one try of a move; each Retry in Goto starts it anew.
constexpr std::int64_t kMoveTimeoutMs = 10000;
constexpr DWORD kCloseWaitMs = 7000;
}  // namespace

BEGIN_MESSAGE_MAP(CPivotraCtrl, CWnd)
    ON_MESSAGE(WM_PIVOTRA_NOTICE, OnNotice)
END_MESSAGE_MAP()

CPivotraCtrl::CPivotraCtrl(const OrnControlSite* site) : COleControl(site) {
    DispProperty(dispidPivotraBaudRate, &CPivotraCtrl::GetBaudRate, &CPivotraCtrl::SetBaudRate);
    DispProperty(dispidPivotraComPort, &CPivotraCtrl::GetComPort, &CPivotraCtrl::SetComPort);
    DispProperty(dispidPivotraHeadType, &CPivotraCtrl::GetHeadType, &CPivotraCtrl::SetHeadType);
    DispProperty(dispidPivotraParkA, &CPivotraCtrl::GetParkA, &CPivotraCtrl::SetParkA);
    DispProperty(dispidPivotraParkB, &CPivotraCtrl::GetParkB, &CPivotraCtrl::SetParkB);
    DispMethod(dispidPivotraGoto, &CPivotraCtrl::Goto);
    DispMethod(dispidPivotraGetCEM, &CPivotraCtrl::GetCEM);
    DispMethod(dispidPivotraGetA, &CPivotraCtrl::GetA);
    DispMethod(dispidPivotraGetB, &CPivotraCtrl::GetB);
    DispMethod(dispidPivotraParkHead, &CPivotraCtrl::ParkHead);
    DispMethod(dispidPivotraGetC, &CPivotraCtrl::GetC);
    DispMethod(dispidPivotraGetE, &CPivotraCtrl::GetE);
    DispMethod(dispidPivotraGetM, &CPivotraCtrl::GetM);
    CPivotraHead& head = CPivotraHead::Get();
    head.currentA = 0.0;
    head.currentB = 0.0;
    head.flagE = false;
}

CPivotraCtrl::~CPivotraCtrl() {
    m_settings.WriteAll();
    // Destroying the window closes the link through OnDestroy. The CloseLink below covers a
    // control without a window and returns at once when the link is already closed. The head is
    // cleared last, when no reader is left to use it.
    if (IsWindow()) DestroyWindow();
    CloseLink();
    CPivotraHead::Get().Clear();
}

BOOL CPivotraCtrl::CreateControlWindow() {
    if (!Create(nullptr, AfxLoadString(IDS_PIVOTRA_TYPENAME).c_str(), WS_CHILD, CRect(0, 0, 2, 2), nullptr, 0))
        return FALSE;
    SetControlWidget(GetSafeHwnd());
    return TRUE;
}

int CPivotraCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The window is created even if the operator cancels the connection; the control then stays
    // unconnected, and Goto returns true without moving anything.
    if (!m_connected && IsMotorisedHead(m_settings.headType)) OpenLink();
    return 0;
}

void CPivotraCtrl::OnDestroy() {
    CloseLink();
    CWnd::OnDestroy();
}

void CPivotraCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, m_backColor);
    dc.SetTextColor(m_foreColor);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(FormatString("A:%5.1lf  B:%5.1lf", GetA(), GetB()), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CPivotraCtrl::OnAboutBox() {
    MessageBox(AfxLoadString(IDS_PIVOTRA_TYPENAME).c_str(), "About Pivotra Control", MB_OK);
}

LONG CPivotraCtrl::OnDoVerb(LONG verb, QWidget* parent) {
    if (verb != OLEIVERB_PROPERTIES) return COleControl::OnDoVerb(verb, parent);
    CPivotraPropPage page;
    CPropertySheet sheet(AfxLoadString(IDS_PIVOTRA_TYPENAME).c_str(), parent ? CWnd::FromHandle(parent) : nullptr);
    sheet.AddPage(&page);
    sheet.DoModal();
    return S_OK;
}

// Properties: a new link setting reconnects a motorised head, and every change is stored at once.

void CPivotraCtrl::SetBaudRate(short index) {
    m_settings.baudIndex = PivotraValidBaudIndex(index);
    // After a cancelled reconnect the new index stays in m_settings, but the write below is
    // skipped.
    if (!Reconnect()) return;
    m_settings.WriteBaudRate(m_settings.baudIndex);
}

void CPivotraCtrl::SetComPort(short index) {
    m_settings.portIndex = PivotraValidPortIndex(index);
    if (!Reconnect()) return;
    m_settings.WriteComPort(m_settings.portIndex);
}

void CPivotraCtrl::SetHeadType(short type) {
    type = PivotraValidHeadType(type);
    if (type == m_settings.headType) return;
    // Set before Reconnect, which reads the type from m_settings to decide whether to open the
    // port again.
    m_settings.headType = type;
    // Between two motorised heads the link stays as it is.
    if (IsMotorisedHead(type) != m_connected && !Reconnect()) return;
    m_settings.WriteHeadType(type);
}

void CPivotraCtrl::SetParkA(double a) {
    m_settings.parkA = a;
    m_settings.WriteParkA(a);
}

void CPivotraCtrl::SetParkB(double b) {
    m_settings.parkB = b;
    m_settings.WriteParkB(b);
}

// Methods.

bool CPivotraCtrl::Goto(double a, double b) {
    if (a == kNoHeadAngle || b == kNoHeadAngle || !m_connected) return true;
    CPivotraHead& head = CPivotraHead::Get();
    // The controller gets one decimal; the head is at the target when it reports that.
    a = RoundHeadAngle(a);
    b = RoundHeadAngle(b);
    if (head.At(a, b)) return true;
    // Down for the whole wait and raised again at the end, however the move ended; success is told
    // by the return value alone.
    head.flagC = false;
    bool done = false;
    // No request yet: Holds has to answer false for 0, so that the first pass appends one.
    unsigned id = 0;
    for (;;) {
        const std::int64_t deadline = CClock::NowMs() + kMoveTimeoutMs;
        // A request the controller rejected has left the queue and goes again; one still queued stays.
        if (!head.Holds(id)) id = head.Append(a, b);
        m_reader->Wake();
        const EMoveWait result = WaitForMove(id, deadline);
        if (result == EMoveWait::Done) {
            done = true;
            break;
        }
        if (result == EMoveWait::ReaderEnded) {
            TRACE("the head reader has ended: the link is opened again");
            // An ended reader is not started again: CloseLink discards it and OpenLink makes a new
            // one. The new link serves later calls, while this move is given up and Goto returns
            // false.
            CloseLink();
            if (IsMotorisedHead(m_settings.headType)) OpenLink();
            break;
        }
        // A move whose time ran out still counts as done if the last reported angles match the
        // target.
        if (head.At(a, b)) {
            done = true;
            break;
        }
        if (MessageBox(kPivotraMoveTimedOut, "Pivotra", MB_RETRYCANCEL | MB_ICONSTOP) != IDRETRY) break;
    }
    // A move given up is withdrawn, so that the head does not turn later on its own.
    head.Remove(id);
    head.flagC = true;
    Invalidate();
    return done;
}

CPivotraCtrl::EMoveWait CPivotraCtrl::WaitForMove(unsigned id, std::int64_t deadlineMs) {
    CPivotraHead& head = CPivotraHead::Get();
    for (;;) {
        // Tested before the reader's end, so that a move completed just before the thread ended
        // still counts as done. The event only says that something changed, and each wake comes
        // back to both tests.
        if (head.IsComplete(id)) return EMoveWait::Done;
        if (m_reader->HasEnded()) return EMoveWait::ReaderEnded;
        // The move may complete between the test above and the time-out, hence the second look at
        // it.
        if (head.MoveComplete().WaitUntil(deadlineMs) == WAIT_TIMEOUT)
            return head.IsComplete(id) ? EMoveWait::Done : EMoveWait::TimedOut;
    }
}

double CPivotraCtrl::GetA() { return CPivotraHead::Get().currentA; }

double CPivotraCtrl::GetB() { return CPivotraHead::Get().currentB; }

bool CPivotraCtrl::GetC() { return CPivotraHead::Get().flagC; }

bool CPivotraCtrl::GetE() { return CPivotraHead::Get().flagE; }

bool CPivotraCtrl::GetM() { return CPivotraHead::Get().flagM; }

// The link.

bool CPivotraCtrl::OpenLink() {
    // Each Retry opens the port from the start; Cancel leaves m_connected false and no reader
    // behind.
    while (!ConnectPort())
        if (AfxMessageBox(kPivotraCannotConnect, MB_RETRYCANCEL | MB_ICONSTOP) != IDRETRY) return false;
    m_connected = true;
    m_reader = std::make_unique<CHeadReader>(m_port, CPivotraHead::Get(),
                                             [this](const CString& text, UINT type) { Notice(text, type); });
    m_reader->Start();
    return true;
}

bool CPivotraCtrl::ConnectPort() {
    const CString name = PivotraPortName(m_settings.portIndex);
    if (!m_port.Open(name)) {
        TRACE("head controller port: %s", m_port.GetLastError().c_str());
        return false;
    }
    if (!m_port.Configure(PivotraLineSettings(m_settings.baudIndex)) || !m_port.SetDTR(true) || !m_port.SetRTS(true)) {
        TRACE("head controller port %s: %s", name.c_str(), m_port.GetLastError().c_str());
        // A port that opened but could not be set up is closed again, so that a Retry begins with
        // a closed one.
        m_port.Close();
        return false;
    }
    return true;
}

void CPivotraCtrl::CloseLink() {
    // The destructor, OnDestroy and Reconnect all come here, so a second call must do nothing.
    if (!m_connected) return;
    if (!m_reader->Stop(kCloseWaitMs)) AfxMessageBox(kPivotraCannotClose, MB_OK);
    // The line signal and the purge need the port still open, so they come before Close.
    m_port.SetDTR(false);
    m_port.Purge(PURGE_RXCLEAR | PURGE_TXCLEAR);
    // Closing ends every wait of a reader that did not stop in time, so that it can be joined.
    m_port.Close();
    m_reader.reset();
    m_connected = false;
}

bool CPivotraCtrl::Reconnect() {
    CloseLink();
    // A head that is not motorised needs no link, so closing the old one is already success.
    return !IsMotorisedHead(m_settings.headType) || OpenLink();
}

// Messages of the reader thread wait for the window: the thread itself never blocks on the operator.

void CPivotraCtrl::Notice(const CString& text, UINT type) {
    {
        std::lock_guard lock(m_noticeMutex);
        m_notices.emplace_back(text, type);
    }
    // Posted after the lock is released, one message for each notice.
    PostMessage(WM_PIVOTRA_NOTICE);
}

LRESULT CPivotraCtrl::OnNotice(WPARAM, LPARAM) {
    for (;;) {
        std::pair<CString, UINT> notice;
        {
            std::lock_guard lock(m_noticeMutex);
            // One call may show several notices, so the message posted for a later one can find
            // the queue empty.
            if (m_notices.empty()) return 0;
            notice = std::move(m_notices.front());
            // Taken out under the lock before it is shown, so that a nested call during the
            // message box does not show it twice. The box itself runs without the lock, and the
            // reader can queue more meanwhile.
            m_notices.pop_front();
        }
        AfxMessageBox(notice.first.c_str(), notice.second);
    }
}
