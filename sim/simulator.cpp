/*
 * Builds and tears down a whole simulated machine: the scene, the claim on being the single
 * instance, the shared core and the transports chosen in the options. The transports hold
 * references to the core, which sets the order in both directions.
 */
#include "simulator.h"
#include <unistd.h>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "simcommands.h"

CString DefaultScenePath() {
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink adds no terminating NUL, so the string is built from the returned length.
    if (n > 0) {
        CString beside = PathJoin(PathFolder(CString(exe, size_t(n))), "scenes/default.scene");
        if (FileExists(beside)) return beside;
    }
    return PathJoin(ORNVIK_SIM_SCENE_DIR, "default.scene");
}

bool CSimulator::Start(const CSimulatorOptions& options, CString& error) {
    // A running machine is ended first, even if this start then fails.
    Stop();
    auto scene = std::make_shared<CSimScene>();
    // Loaded before anything is claimed, so a bad scene leaves nothing to undo.
    if (!scene->Load(options.settings.scene.empty() ? DefaultScenePath() : options.settings.scene, error)) return false;
    m_instance = std::make_unique<CSingleInstance>("cmmsim");
    if (m_instance->AlreadyExists()) {
        error.Format("A simulated machine is already running for %s.", AfxGetRuntimeFolder().c_str());
        m_instance.reset();
        return false;
    }
    m_core = std::make_unique<CSimCore>(options.settings);
    m_core->machine.SetScene(scene);
    m_core->machine.Update(double(CClock::NowMs()) / 1000.0);
    bool ok = true;
    // The first transport that fails keeps the later ones from starting, and its reason stays in
    // error.
    if (ok && options.socket) ok = (m_socket = std::make_unique<CSimSocketServer>(*m_core))->Start(error);
    if (ok && options.tableLine) ok = (m_table = std::make_unique<CSimTableLine>(*m_core, options.tablePort))->Start(error);
    if (ok && options.headLine) ok = (m_head = std::make_unique<CSimHeadLine>(*m_core, options.headPort))->Start(error);
    if (ok && options.laserLine)
        ok = (m_laser = std::make_unique<CSimLaserLine>(*m_core, options.laserPort))->Start(error);
    if (ok && options.mailbox) ok = (m_mailbox = std::make_unique<CSimMailboxServer>(*m_core))->Start(error);
    // Also takes down the transports that had already started.
    if (!ok) Stop();
    return ok;
}

// Transports go before the core their threads use, and the instance claim goes last, when the rest
// is closed. Calling it with nothing running does no harm.
void CSimulator::Stop() {
    m_mailbox.reset();
    m_laser.reset();
    m_head.reset();
    m_table.reset();
    m_socket.reset();
    m_core.reset();
    m_instance.reset();
}

// The terminal paths below likewise give an empty string for a line that is not running.
CString CSimulator::Command(const CString& line) { return m_core ? RunSimCommand(*m_core, line) : CString("error: not running"); }

CString CSimulator::TableTerminal() const { return m_table ? m_table->Pty().TerminalPath() : CString(); }

CString CSimulator::HeadTerminal() const { return m_head ? m_head->Pty().TerminalPath() : CString(); }

CString CSimulator::LaserTerminal() const { return m_laser ? m_laser->Pty().TerminalPath() : CString(); }
