// Stand-ins of the hosted controls for the main window's tests: the table, web-help, probe-head and
// tracker controls, each answering the calls the main window makes and writing every call to one log
// that any of them returns by the log's dispatch id.
#include <QLabel>
#include <map>
#include <mutex>
#include <vector>
#include "framework/gui/olecontrol.h"
#include "fakecontrols.h"

namespace {
std::mutex g_mutex;
CString g_log;

void Log(const CString& line) {
    std::lock_guard lock(g_mutex);
    g_log += line + "\n";
}

CString Describe(const COleVariantArray& args) {
    CString text;
    for (size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + args[i].ToString();
    return text;
}

// Answers every id with a default and logs it; the log ids read or clear the log.
class CFakeCtrl : public COleControl {
public:
    CFakeCtrl(const OrnControlSite* site, const char* name) : COleControl(site), m_name(name) {
        Log(m_name + " created");
        SetControlWidget(new QLabel(name));
    }
    ~CFakeCtrl() override { Log(m_name + " destroyed"); }

    LONG Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result) override {
        if (dispid == kFakeLogDispid) {
            std::lock_guard lock(g_mutex);
            result = COleVariant(g_log);
            return S_OK;
        }
        if (dispid == kFakeClearLogDispid) {
            std::lock_guard lock(g_mutex);
            g_log.Empty();
            return S_OK;
        }
        if (dispid == kFakeSetValueDispid && args.size() == 2) {
            m_values[args[0].ToLong()] = args[1].ToLong();
            return S_OK;
        }
        Log(FormatString("%s %s%d(%s)", m_name.c_str(), kind == DISPATCH_PROPERTYPUT ? "put " : "", int(dispid),
                         Describe(args).c_str()));
        result = Answer(dispid);
        return S_OK;
    }

protected:
    virtual COleVariant Answer(DISPID dispid) {
        auto it = m_values.find(dispid);
        return it == m_values.end() ? COleVariant() : COleVariant(short(it->second));
    }

    CString m_name;
    std::map<DISPID, LONG> m_values;
};

// The table control keeps its mode and motors as the real one reports them.
class CFakeTableCtrl : public CFakeCtrl {
public:
    explicit CFakeTableCtrl(const OrnControlSite* site) : CFakeCtrl(site, "table") {
        m_values[kTableInterfaceType] = 10;
        m_values[kTableMotorsOnAnswers] = 1;
    }

protected:
    COleVariant Answer(DISPID dispid) override {
        switch (dispid) {
            case kTableModeDcc: m_dcc = 1; break;
            case kTableModeJoy: m_dcc = 0; break;
            case kTableMotorsOn: m_motorsOn = m_values[kTableMotorsOnAnswers] != 0; break;
            case kTableMotorsOff: m_motorsOn = false; break;
            case kTableIsDcc: return COleVariant(short(m_dcc));
            case kTableIsMotorOn: return COleVariant(m_motorsOn);
            case kTableIsHomed: return COleVariant(m_values[kTableIsHomed] != 0);
            case kTableInterfaceType: return COleVariant(short(m_values[kTableInterfaceType]));
        }
        return CFakeCtrl::Answer(dispid);
    }

private:
    short m_dcc = 0;
    bool m_motorsOn = false;
};

template <class T>
COleControl* Make(const OrnControlSite* site) {
    return new T(site);
}
COleControl* MakeWebHelp(const OrnControlSite* site) { return new CFakeCtrl(site, "webhelp"); }
COleControl* MakeHead(const OrnControlSite* site) { return new CFakeCtrl(site, "pivotra"); }
COleControl* MakeTracker(const OrnControlSite* site) { return new CFakeCtrl(site, "tracker"); }

const COleControlClass kClasses[] = {{kFakeTableClassId, &Make<CFakeTableCtrl>},
                                     {kFakeWebHelpClassId, &MakeWebHelp},
                                     {kFakePivotraClassId, &MakeHead},
                                     {kFakeTrackerClassId, &MakeTracker}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
