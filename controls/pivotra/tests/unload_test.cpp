// The control library unloaded after its control is gone while the reader thread was running.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include "controls/pivotra/pivotraids.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controlabi.h"
#include "framework/gui/winapp.h"
#include "sim/simulator.h"

namespace {
// The event sink handed to the control; this test looks at no event.
void Ignore(void*, int32_t, const OrnVariant*, int32_t) {}
}  // namespace

TEST(PivotraUnloadTest, UnloadingTheLibraryAfterItsControlIsGoneIsSafe) {
    AfxEnsureGuiApplication();
    CClock::SetManual(true);
    CSimulator sim;
    CSimulatorOptions options;
    // The assignment runs from right to left and turns all three options off.
    options.socket = options.tableLine = options.mailbox = false;
    CString error;
    ASSERT_TRUE(sim.Start(options, error)) << error;
    CProfile(kOrnvikRegistryRoot, "pivotra").WriteProfileInt("Pivotra", "HeadType", kHeadPH10);

    // The library is loaded directly and not through the control registry, so the handle closed
    // below is the test's own. RTLD_NOW resolves the functions at once, and an unresolved one
    // fails here instead of in the middle of the test.
    void* library = ::dlopen(PIVOTRA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    auto entry = reinterpret_cast<OrnGetControlModuleFn>(::dlsym(library, ORN_CONTROL_ENTRY));
    ASSERT_NE(entry, nullptr);
    const OrnControlModule* module = entry();
    ASSERT_EQ(module->classCount, 1);
    EXPECT_STREQ(module->classIds[0], kPivotraClassId);
    OrnControlSite site{nullptr, &Ignore};
    OrnControl* control = nullptr;
    ASSERT_EQ(module->CreateControl(kPivotraClassId, &site, &control), ORN_S_OK);
    // The reader polls the head meanwhile.
    for (int i = 0; i < 10; ++i) {
        CClock::Advance(20);
        AfxPumpUntilIdle();
    }
    OrnVariant headType{};
    ASSERT_EQ(control->vtbl->Invoke(control, dispidPivotraHeadType, ORN_INVOKE_PROPERTYGET, nullptr, 0, &headType),
              ORN_S_OK);
    EXPECT_EQ(headType.u.iVal, kHeadPH10);
    // The control's function table lies in the library, so Destroy has to come before dlclose.
    control->vtbl->Destroy(control);
    ASSERT_EQ(::dlclose(library), 0);
    // Stepping the clock and pumping after the unload gives left-over work its chance to run;
    // anything still calling into the unmapped library would crash here.
    for (int i = 0; i < 10; ++i) {
        CClock::Advance(20);
        AfxPumpUntilIdle();
    }
    sim.Stop();
    CClock::SetManual(false);
}
