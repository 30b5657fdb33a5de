#include "dialog.h"
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include "framework/core/trace.h"
#include "actioncmdui.h"
#include "dlgtemplate.h"
#include "menu.h"
#include "modal.h"
#include "winapp.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

BOOL CDialog::CreateDialogWindow(QWidget* parent, bool asChild) {
    if (IsWindow()) return FALSE;
    QWidget* w = nullptr;
    if (asChild) {
        w = new CWndWidget(this, parent);
    } else {
        auto* d = new CDialogWidget(this, parent ? parent->window() : nullptr);
        d->setSizeGripEnabled(false);
        w = d;
    }
    const CDialogTemplate* tpl = AfxFindDialogTemplate(m_nIDTemplate);
    if (tpl) AfxBuildDialogControls(w, *tpl);
    else if (m_nIDTemplate) TRACE("dialog template %u is not registered", m_nIDTemplate);
    AttachOwned(w, 0);
    m_bEnded = false;
    m_nModalResult = -1;
    if (tpl && !CreateHostedControls(*tpl)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

namespace {
// A hosted control of a dialog template, deleted with the dialog.
class CTemplateControl : public CWnd {
protected:
    void PostNcDestroy() override { delete this; }
};
}  // namespace

bool CDialog::CreateHostedControls(const CDialogTemplate& tpl) {
    for (const CDialogItem& item : tpl.items) {
        if (item.kind != DlgItemKind::OleControl) continue;
        auto* control = new CTemplateControl;
        const CRect r = AfxMapDialogRect(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
        if (!control->CreateControl(item.text, nullptr, item.hidden ? item.style : item.style | WS_VISIBLE, r, this,
                                    UINT(item.id))) {
            TRACE("dialog %u: %s\n", m_nIDTemplate, control->GetControlErrorText().c_str());
            delete control;
            return false;
        }
        if (item.style & WS_DISABLED) control->EnableWindow(FALSE);
    }
    return true;
}

void CDialog::InitDialog() {
    if (!Impl()->Dispatch(WM_INITDIALOG, 0, 0)) return;
    QWidget* w = GetSafeHwnd();
    if (!w || w->focusWidget()) return;
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
        if (w->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && !c->isHidden()) {
            c->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void AfxRunDialogModal(CWnd* window, QDialog* dialog, bool& ended, int& result) {
    CModalRequest request;
    request.kind = ModalKind::Dialog;
    request.window = window;
    request.defaultResult = IDCANCEL;
    // A responder works on a dialog that counts as shown but never reaches the screen.
    if (AfxHasModalResponder()) {
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        dialog->show();
    }
    INT_PTR answer = AfxRunModal(request, [&]() -> INT_PTR {
        dialog->exec();
        return ended ? result : IDCANCEL;
    });
    if (!ended) {
        result = int(answer);
        ended = true;
    }
}

INT_PTR CDialog::DoModal() {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!CreateDialogWindow(parent ? parent->GetClientWidget() : nullptr, false)) return -1;
    auto* dialog = static_cast<QDialog*>(GetSafeHwnd());
    AfxPushModalWindow(dialog);
    InitDialog();
    if (!m_bEnded && IsWindow()) AfxRunDialogModal(this, dialog, m_bEnded, m_nModalResult);
    AfxPopModalWindow(dialog);
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!CreateDialogWindow(parent ? parent->GetClientWidget() : nullptr, false)) return FALSE;
    InitDialog();
    const CDialogTemplate* tpl = AfxFindDialogTemplate(m_nIDTemplate);
    if (IsWindow() && !m_bEnded && tpl && (tpl->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return IsWindow();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = true;
    if (auto* d = qobject_cast<QDialog*>(GetSafeHwnd())) d->done(nResult);
    else if (QWidget* w = GetSafeHwnd()) w->hide();
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    if (!IsWindow()) return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (!pWndCtrl) return;
    pWndCtrl->SetFocus();
    if (auto* e = qobject_cast<QLineEdit*>(pWndCtrl->GetSafeHwnd())) e->selectAll();
}

void CDialog::SetDefID(UINT nID) {
    QWidget* w = GetSafeHwnd();
    if (!w) return;
    for (QPushButton* b : w->findChildren<QPushButton*>()) b->setDefault(b->objectName() == QString::number(nID));
}

namespace {
// The items of a popup and of its submenus send their commands to the dialog.
void ConnectMenuCommands(QMenu* popup, QWidget* w, const std::function<void(UINT, WPARAM, LPARAM)>& dispatch) {
    QObject::connect(popup, &QMenu::hovered, w, [dispatch, popup](QAction* a) {
        dispatch(WM_MENUSELECT, MAKEWPARAM(WORD(AfxActionCommand(a)), 0), LPARAM(static_cast<QWidget*>(popup)));
    });
    for (QAction* a : popup->actions()) {
        if (a->menu()) {
            ConnectMenuCommands(a->menu(), w, dispatch);
            continue;
        }
        if (!AfxActionCommand(a)) continue;
        QObject::connect(a, &QAction::triggered, w, [dispatch, a] {
            if (UINT id = AfxActionCommand(a)) dispatch(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
        });
    }
}
}  // namespace

BOOL CDialog::SetMenu(CMenu* pMenu) {
    QWidget* w = GetSafeHwnd();
    auto* bar = pMenu ? qobject_cast<QMenuBar*>(pMenu->GetSafeHmenu()) : nullptr;
    if (!w || !bar || m_pMenu) return FALSE;
    m_pMenu = pMenu;
    bar->setParent(w);
    const int height = bar->sizeHint().height();
    for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != bar) child->move(child->x(), child->y() + height);
    w->resize(w->width(), w->height() + height);
    bar->setGeometry(0, 0, w->width(), height);
    bar->show();
    const QList<QAction*> tops = bar->actions();
    for (int i = 0; i < tops.size(); ++i) {
        QMenu* popup = tops[i]->menu();
        if (!popup) continue;
        QObject::connect(popup, &QMenu::aboutToShow, w, [this, popup, i] {
            Impl()->Dispatch(WM_INITMENUPOPUP, WPARAM(static_cast<QWidget*>(popup)), MAKELPARAM(WORD(i), 0));
        });
        QObject::connect(popup, &QMenu::aboutToHide, w,
                         [this] { Impl()->Dispatch(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
        ConnectMenuCommands(popup, w, [this](UINT message, WPARAM wParam, LPARAM lParam) {
            Impl()->Dispatch(message, wParam, lParam);
        });
    }
    return TRUE;
}

void CDialog::MapDialogRect(RECT* rect) const { *rect = AfxMapDialogRect(CRect(*rect)); }

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The dialog's own menu shows its items' checks and greying as a frame's menu does.
    if (message == WM_INITMENUPOPUP) {
        if (CMenu* popup = m_pMenu ? m_pMenu->GetSubMenu(LOWORD(lParam)) : nullptr) popup->UpdateItems(this, true);
        return 0;
    }
    // The close box of a dialog is its Cancel.
    if (message == WM_CLOSE) {
        OnCommand(MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CDialog::OnIdleUpdate() { UpdateDialogControls(this, FALSE); }
