// The program steps that commands record, by the command's id.
#include "mainwnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"

namespace {
struct CommandStep {
    UINT command;
    std::int16_t code;
    char mode;
};
// The listing is the caller's text for each of these.
constexpr CommandStep kCommandSteps[] = {
    {MainWnd::ID_IMPORT_IGES, 950, 'I'},
};
}  // namespace

ent_tp* MainWnd::CreateCommandFeature(UINT command, double value, const CString& text) {
    for (const CommandStep& c : kCommandSteps) {
        if (c.command != command) continue;
        ent_tp* step = NewStepRecord(*this, c.code, text, std::int16_t(value), c.mode, nullptr);
        if (!step) return nullptr;
        step = ::AddFeature(*this, step);
        m_nLastCommand = int(command);
        return step;
    }
    return nullptr;
}
