// The host's side of one hosted control: the control object made by its library, calls by dispatch
// id, and its events handed to the container window on the user-interface thread.
#pragma once
#include <QPointer>
#include <thread>
#include "framework/core/cstring.h"
#include "controlabi.h"
#include "variant.h"

class CWnd;
class CWndImpl;
class QObject;
class QWidget;

class COleControlSite {
public:
    // Events go to the container's message map (ON_EVENT with this control id).
    COleControlSite(CWnd* container, UINT nID);
    ~COleControlSite();
    COleControlSite(const COleControlSite&) = delete;
    COleControlSite& operator=(const COleControlSite&) = delete;

    // CTL_OK, or an error code with its text in errorText.
    int CreateControl(const CString& classId, CString& errorText);
    // S_OK or the control's failure code; CTL_E_NOCONTROL's code E_FAIL when there is no control.
    LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant* result);
    // The control's own window, or nullptr.
    QWidget* GetControlWidget() const;
    bool HasControl() const { return m_control != nullptr; }
    // The control's own window object, when its widget is one: the host's window takes the widget
    // over, and Close still gives that window its destroy.
    void SetControlWindow(CWnd* window);
    // Destroys the control, its own window first as if nobody hosted it; its pending events are dropped.
    void Close();
    UINT GetID() const { return m_nID; }
    CWnd* GetContainer() const { return m_container; }

private:
    static void FireEventThunk(void* context, int32_t dispid, const OrnVariant* args, int32_t argc);
    void DeliverEvent(DISPID dispid, const COleVariantArray& args);

    CWnd* m_container;
    UINT m_nID;
    OrnControlSite m_abiSite{};
    OrnControl* m_control = nullptr;
    QPointer<CWndImpl> m_controlWindow;
    QObject* m_receiver = nullptr;
    std::thread::id m_uiThread;
};
