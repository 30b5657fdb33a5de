// Command targets and their message maps: command ids, control notifications, update handlers,
// user messages and control events routed to member functions, one map per class chained to its base.
#pragma once
#include "framework/core/object.h"
#include "wintypes.h"

class CCmdTarget;
class CCmdUI;

// OnCmdMsg codes besides the WM_COMMAND notification codes.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

enum class AfxSig : BYTE { End, Command, CommandEx, Update, Notify, Message, Event };

// What a handler thunk gets; extra is the CCmdUI*, the NMHDR* or the event's arguments.
struct AfxCallArgs {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* extra = nullptr;
    LRESULT* result = nullptr;
};
// Returns nonzero when the message counts as handled.
using AfxThunk = LRESULT (*)(CCmdTarget* target, const AfxCallArgs& args);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND, WM_NOTIFY, WM_CONTROLEVENT, or the message of ON_MESSAGE
    int nCode;      // notification code, or the dispatch id of a control event
    UINT nID;
    UINT nLastID;
    AfxSig sig;
    AfxThunk pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The message of reflected notifications: a control sees its own WM_NOTIFY before its parent does.
constexpr UINT WM_REFLECT_NOTIFY = 0xBC4E;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Routes a command (nCode a WM_COMMAND notification code or CN_COMMAND) or its update
    // (CN_UPDATE_COMMAND_UI with the CCmdUI* in pExtra) through the message map.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);
    // True when the map chain has a command handler for the id.
    virtual bool HasCommandHandler(UINT nID) const;

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();
    // The first entry of the chain that matches, or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, int code, UINT id) const;
    // Calls every matching entry in map order until one reports handled.
    bool DispatchToMap(UINT message, int code, const AfxCallArgs& args);
};

// The enabling, check state and text of one command as its update handler sets them.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
    virtual void SetText(const char* text);

    // Asks the target's update handler; with none and disableIfNoHandler, enables the command
    // exactly when the target has a command handler for it.
    void DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    bool m_bEnableChanged = false;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};

#define DECLARE_MESSAGE_MAP()                                                                       \
protected:                                                                                          \
    static const AFX_MSGMAP* GetThisMessageMap();                                                   \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                      \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }               \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                               \
        using ThisClass [[maybe_unused]] = theClass;                                                \
        using TheBaseClass = baseClass;                                                             \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                           \
        {0, 0, 0, 0, AfxSig::End, nullptr}};                                                        \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries};           \
        return &messageMap;                                                                         \
    }

// void fn()
#define ON_COMMAND(firstId, memberFxn)                                                              \
    {WM_COMMAND, 0, UINT(firstId), UINT(firstId), AfxSig::Command,                                  \
     [](CCmdTarget* t, const AfxCallArgs&) -> LRESULT {                                             \
         static_cast<ThisClass*>(t)->memberFxn();                                                   \
         return 1;                                                                                  \
     }},
// void fn(UINT id)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn)                                                \
    {WM_COMMAND, 0, UINT(firstId), UINT(lastId), AfxSig::Command,                                   \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         static_cast<ThisClass*>(t)->memberFxn(a.id);                                               \
         return 1;                                                                                  \
     }},
// BOOL fn(UINT id): FALSE passes the command on to the next handler.
#define ON_COMMAND_EX(firstId, memberFxn) ON_COMMAND_EX_RANGE(firstId, firstId, memberFxn)
#define ON_COMMAND_EX_RANGE(firstId, lastId, memberFxn)                                             \
    {WM_COMMAND, 0, UINT(firstId), UINT(lastId), AfxSig::CommandEx,                                 \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         return static_cast<ThisClass*>(t)->memberFxn(a.id) ? 1 : 0;                                \
     }},
// void fn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(firstId, memberFxn) ON_UPDATE_COMMAND_UI_RANGE(firstId, firstId, memberFxn)
#define ON_UPDATE_COMMAND_UI_RANGE(firstId, lastId, memberFxn)                                      \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(firstId), UINT(lastId), AfxSig::Update,                 \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         static_cast<ThisClass*>(t)->memberFxn(static_cast<CCmdUI*>(a.extra));                      \
         return 1;                                                                                  \
     }},
// void fn(): a control notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, ...)
#define ON_CONTROL(code, firstId, memberFxn)                                                        \
    {WM_COMMAND, int(code), UINT(firstId), UINT(firstId), AfxSig::Command,                          \
     [](CCmdTarget* t, const AfxCallArgs&) -> LRESULT {                                             \
         static_cast<ThisClass*>(t)->memberFxn();                                                   \
         return 1;                                                                                  \
     }},
// void fn(UINT id)
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                          \
    {WM_COMMAND, int(code), UINT(firstId), UINT(lastId), AfxSig::Command,                           \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         static_cast<ThisClass*>(t)->memberFxn(a.id);                                               \
         return 1;                                                                                  \
     }},
#define ON_BN_CLICKED(firstId, memberFxn) ON_CONTROL(BN_CLICKED, firstId, memberFxn)
#define ON_BN_DOUBLECLICKED(firstId, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, firstId, memberFxn)
#define ON_EN_CHANGE(firstId, memberFxn) ON_CONTROL(EN_CHANGE, firstId, memberFxn)
#define ON_EN_KILLFOCUS(firstId, memberFxn) ON_CONTROL(EN_KILLFOCUS, firstId, memberFxn)
#define ON_EN_SETFOCUS(firstId, memberFxn) ON_CONTROL(EN_SETFOCUS, firstId, memberFxn)
#define ON_CBN_SELCHANGE(firstId, memberFxn) ON_CONTROL(CBN_SELCHANGE, firstId, memberFxn)
#define ON_CBN_EDITCHANGE(firstId, memberFxn) ON_CONTROL(CBN_EDITCHANGE, firstId, memberFxn)
#define ON_CBN_SETFOCUS(firstId, memberFxn) ON_CONTROL(CBN_SETFOCUS, firstId, memberFxn)
#define ON_LBN_SELCHANGE(firstId, memberFxn) ON_CONTROL(LBN_SELCHANGE, firstId, memberFxn)
#define ON_LBN_DBLCLK(firstId, memberFxn) ON_CONTROL(LBN_DBLCLK, firstId, memberFxn)
// void fn(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, firstId, memberFxn)                                                         \
    {WM_NOTIFY, int(code), UINT(firstId), UINT(firstId), AfxSig::Notify,                            \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         static_cast<ThisClass*>(t)->memberFxn(static_cast<NMHDR*>(a.extra), a.result);             \
         return 1;                                                                                  \
     }},
// void fn(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, firstId, lastId, memberFxn)                                           \
    {WM_NOTIFY, int(code), UINT(firstId), UINT(lastId), AfxSig::Notify,                             \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         static_cast<ThisClass*>(t)->memberFxn(a.id, static_cast<NMHDR*>(a.extra), a.result);       \
         return 1;                                                                                  \
     }},
// void fn(NMHDR*, LRESULT*) in the control's own map; the parent then does not see the notification.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                          \
    {WM_REFLECT_NOTIFY, int(code), 0, 0xFFFFFFFFu, AfxSig::Notify,                                  \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         static_cast<ThisClass*>(t)->memberFxn(static_cast<NMHDR*>(a.extra), a.result);             \
         return 1;                                                                                  \
     }},
// LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                              \
    {UINT(message), 0, 0, 0, AfxSig::Message,                                                       \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         *a.result = static_cast<ThisClass*>(t)->memberFxn(a.wParam, a.lParam);                     \
         return 1;                                                                                  \
     }},
// A hosted control's event: void fn(typed arguments) of the control with this control id
// (include "framework/gui/dispatchcall.h").
#define ON_EVENT(firstId, dispid, memberFxn)                                                        \
    {WM_CONTROLEVENT, int(dispid), UINT(firstId), UINT(firstId), AfxSig::Event,                     \
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {                                           \
         return AfxCallEventHandler(static_cast<ThisClass*>(t), &ThisClass::memberFxn, a.extra);    \
     }},
