// The control library as a host sees it: registered under the class identifier, created by the
// host's control hosting, and unloaded after its control is gone while its thread was running.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include "controls/stagera/stageraids.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/controlsite.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "simtest.h"

namespace {
using HostTest = SimTest;

void Ignore(void*, int32_t, const OrnVariant*, int32_t) {}
}  // namespace

TEST_F(HostTest, AHostCreatesTheControlByItsClassIdentifier) {
    CString error;
    ASSERT_EQ(AfxRegisterControlLibrary(STAGERA_LIBRARY, &error), CTL_OK) << error;
    EXPECT_EQ(AfxGetRegisteredControlLibrary(kStageraClassId), STAGERA_LIBRARY);
    CWnd container;
    ASSERT_TRUE(container.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), nullptr, 0));
    CWnd table;
    ASSERT_TRUE(table.CreateControl(kStageraClassId, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 24), &container, 6))
        << table.GetControlErrorText();
    EXPECT_EQ(table.InvokeMethod(dispidInterfaceType).ToShort(), kInterfaceClientLibrary);
    table.InvokeMethod(dispidMotorsOn);
    table.DestroyWindow();
    container.DestroyWindow();
}

TEST_F(HostTest, UnloadingTheLibraryAfterItsControlIsGoneIsSafe) {
    void* library = ::dlopen(STAGERA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    auto entry = reinterpret_cast<OrnGetControlModuleFn>(::dlsym(library, ORN_CONTROL_ENTRY));
    ASSERT_NE(entry, nullptr);
    const OrnControlModule* module = entry();
    ASSERT_EQ(module->classCount, 1);
    OrnControlSite site{nullptr, &Ignore};
    OrnControl* control = nullptr;
    ASSERT_EQ(module->CreateControl(kStageraClassId, &site, &control), ORN_S_OK);
    // Let the communication thread run, timers tick and messages arrive.
    for (int i = 0; i < 10; ++i) {
        CClock::Advance(200);
        AfxPumpUntilIdle();
    }
    control->vtbl->Destroy(control);
    ASSERT_EQ(::dlclose(library), 0);
    for (int i = 0; i < 10; ++i) {
        CClock::Advance(200);
        AfxPumpUntilIdle();
    }
    SUCCEED();
}
