// A client-library table control on the in-process simulated machine, with the stepped clock: the
// test turns the communication thread by hand, steps time and pumps the event loop, and sees every
// event the control fires.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include "controls/stagera/clientlib/stageraclientctrl.h"
#include "controls/stagera/stageraids.h"
#include "framework/core/paths.h"
#include "framework/gui/winapp.h"
#include "simtest.h"

struct CFiredEvent {
    DISPID dispid;
    COleVariantArray args;
    double Arg(size_t i) const { return args.at(i).ToDouble(); }
};

// The client library with replies of the test's own in place of the controller's, by command.
class CScriptedDevice : public CPmacDevice {
public:
    std::map<CString, CString> replies;

protected:
    LONG GetResponse(char* reply, UINT size, const char* command) override {
        auto it = replies.find(command);
        if (it == replies.end()) return CPmacDevice::GetResponse(reply, size, command);
        std::strncpy(reply, it->second.c_str(), size - 1);
        return LONG(std::strlen(reply) + 1);
    }
};

class StageraTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        if (HasFatalFailure()) return;
        m_site.context = this;
        m_site.FireEvent = &StageraTest::Fire;
        AfxEnsureFolder(AfxGetDefaultSystemFolder());
    }

    void TearDown() override {
        m_ctrl.reset();
        SimTest::TearDown();
    }

    // Turns logging of the sent lines and queued records on for the next window creation.
    void LogTraffic() {
        CStageraSettings settings;
        settings.SetBeginLogAtStartup(true);
        settings.SetLogSwitch(LOG_DOWNLOAD_TO_PMAC, true);
        settings.SetLogSwitch(LOG_APPENDED_RECORDS, true);
    }

    void Create(CScriptedDevice* device = nullptr, bool runThread = false) {
        CStageraClientOptions options;
        if (device) options.device.reset(device);
        options.runThread = runThread;
        m_ctrl = std::make_unique<CStageraClientCtrl>(&m_site, std::move(options));
        ASSERT_TRUE(m_ctrl->CreateControlWindow());
        m_device = device;
    }

    // One whole handshake: request, ready, read and handle.
    void Cycle(int count = 1) {
        for (int i = 0; i < count * 3; ++i) m_ctrl->Comm()->Turn();
    }
    // One timer period: time moves on, the window fires its timer events.
    void Tick() {
        CClock::Advance(200);
        AfxPumpUntilIdle();
    }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Tick();
            Cycle();
        }
    }
    // Motors on and DCC mode, as a host starts.
    void Ready() {
        m_ctrl->MotorsOn();
        m_ctrl->ModeDCC();
        Cycle(3);
        ASSERT_TRUE(m_ctrl->IsMotorOn());
        ASSERT_EQ(m_ctrl->IsDCC(), 1);
    }
    // Steps until the machine stands still at the target, at most the time given.
    void TravelTo(double x, double y, double z, int maxSteps = 200) {
        for (int i = 0; i < maxSteps; ++i) {
            Step();
            m_ctrl->GetSoftLimits(10);
            if (std::fabs(m_ctrl->GetSoftLimits(11) - x) < 1e-4 && std::fabs(m_ctrl->GetSoftLimits(12) - y) < 1e-4 &&
                std::fabs(m_ctrl->GetSoftLimits(13) - z) < 1e-4)
                return;
        }
        FAIL() << "the machine did not reach " << x << ", " << y << ", " << z;
    }

    std::vector<CFiredEvent> Events(DISPID dispid) const {
        std::vector<CFiredEvent> out;
        for (const CFiredEvent& e : m_events)
            if (e.dispid == dispid) out.push_back(e);
        return out;
    }

    // The lines of the communication log after their time stamp.
    static std::vector<CString> LogLines() {
        std::ifstream in(CCommLog::DefaultPath());
        std::vector<CString> lines;
        for (std::string line; std::getline(in, line);) {
            size_t tab = line.find('\t');
            lines.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
        }
        return lines;
    }
    // The lines sent since the mark, without the status handshake, the joystick and the latch clearing.
    static std::vector<CString> SentSince(size_t mark) {
        std::vector<CString> sent;
        std::vector<CString> lines = LogLines();
        for (size_t i = mark; i < lines.size(); ++i) {
            const CString& l = lines[i];
            if (l.Left(4) != "SNT ") continue;
            CString text = l.Mid(4);
            if (text == "M752=64" || text == "M752" || text == "RHL$1440,6" || text.Left(5) == "P910=" ||
                text.Left(10) == "ClearLatch")
                continue;
            sent.push_back(text);
        }
        return sent;
    }
    static size_t LogMark() { return LogLines().size(); }

    OrnControlSite m_site{};
    std::unique_ptr<CStageraClientCtrl> m_ctrl;
    CScriptedDevice* m_device = nullptr;
    std::vector<CFiredEvent> m_events;

private:
    static void Fire(void* context, int32_t dispid, const OrnVariant* args, int32_t argc) {
        CFiredEvent e{dispid, {}};
        for (int32_t i = 0; i < argc; ++i) e.args.push_back(COleVariant::FromAbi(args[i]));
        static_cast<StageraTest*>(context)->m_events.push_back(e);
    }
};
