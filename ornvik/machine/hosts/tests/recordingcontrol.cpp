// A stand-in for the table and probe-head controls: writes every call with its kind and its arguments'
// types and values to a log, answers kRecordAnswer, and fails the ids it was told to fail.
#include <QLabel>
#include <set>
#include "framework/gui/olecontrol.h"
#include "recordingcontrol.h"

namespace {
// Names the variant types that the wrappers send, for the log. A type outside the list is written
// as EMPTY too.
const char* TypeName(VARTYPE vt) {
    switch (vt) {
        case VT_R8: return "R8";
        case VT_I2: return "I2";
        case VT_I4: return "I4";
        case VT_BOOL: return "BOOL";
        case VT_BSTR: return "BSTR";
        case VT_DATE: return "DATE";
    }
    return "EMPTY";
}

class CRecordingCtrl : public COleControl {
public:
    explicit CRecordingCtrl(const OrnControlSite* site) : COleControl(site) { SetControlWidget(new QLabel("rec")); }

    // The two service ids are handled before the logging, so reading the log or arming a failure
    // leaves no line in it.
    LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result) override {
        if (dispid == kRecordLogDispid) {
            result = COleVariant(m_log);
            return S_OK;
        }
        // With any other number of arguments the id falls through and is logged like an ordinary
        // call.
        if (dispid == kRecordFailDispid && args.size() == 1) {
            m_failing.insert(args[0].ToLong());
            return S_OK;
        }
        const char* verb = kind == DISPATCH_PROPERTYPUT ? "put" : kind == DISPATCH_PROPERTYGET ? "get" : "call";
        CString line = FormatString("%s %d(", verb, int(dispid));
        // Goto(90.0, -180.0), for example, becomes "call 6(R8:90,R8:-180)".
        for (size_t i = 0; i < args.size(); ++i)
            line += FormatString("%s%s:%s", i ? "," : "", TypeName(args[i].vt), args[i].ToString().c_str());
        // The line is written before the failure check, so a call that is told to fail is in the
        // log as well.
        m_log += line + ")\n";
        if (m_failing.count(dispid)) return E_FAIL;
        result = COleVariant(kRecordAnswer);
        return S_OK;
    }

private:
    CString m_log;
    // Ids are only ever added, so an armed failure lasts as long as this control object.
    std::set<LONG> m_failing;
};

COleControl* Make(const OrnControlSite* site) { return new CRecordingCtrl(site); }

// Both identifiers create the same class; the second one is CPivotra::kClassId.
const COleControlClass kClasses[] = {{"{36715A03-9E0E-4DFA-A045-6D49EE5F5DD9}", &Make},
                                     {"{D217CE03-0C75-42AE-A941-017A4079F3D5}", &Make}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
