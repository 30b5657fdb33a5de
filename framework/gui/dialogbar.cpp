#include "dialogbar.h"
#include <QDockWidget>
#include <QMainWindow>
#include "dlgtemplate.h"
#include "toolbar.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CDialogBar, CFrameBar)

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    if (IsWindow() || !pParentWnd) return FALSE;
    auto* frame = qobject_cast<QMainWindow*>(pParentWnd->GetSafeHwnd());
    const CDialogTemplate* tpl = AfxFindDialogTemplate(nIDTemplate);
    if (!frame || !tpl) return FALSE;
    m_pOwner = pParentWnd;
    auto* dock = new QDockWidget(frame);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_client = new CWndWidget(this, dock);
    AfxBuildDialogControls(m_client, *tpl);
    m_sizeDefault = CSize(m_client->width(), m_client->height());
    // The controls stand where the template puts them, with no layout to tell the dock their size.
    m_client->setMinimumSize(m_client->size());
    dock->setWidget(m_client);
    Qt::DockWidgetArea area = nStyle & CBRS_LEFT     ? Qt::LeftDockWidgetArea
                              : nStyle & CBRS_RIGHT  ? Qt::RightDockWidgetArea
                              : nStyle & CBRS_BOTTOM ? Qt::BottomDockWidgetArea
                                                     : Qt::TopDockWidgetArea;
    // Bars of one side stack: along the top or the bottom each is a row of its own, as separate bands
    // are, where side by side they would make the frame as wide as all of them together.
    frame->addDockWidget(area, dock, Qt::Vertical);
    AttachOwned(dock, nID);
    return TRUE;
}

QWidget* CDialogBar::GetClientWidget() const { return m_client ? m_client : CWnd::GetClientWidget(); }
