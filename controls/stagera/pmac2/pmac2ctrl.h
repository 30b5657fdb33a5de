// The dual-ported-memory build of the table control ("stagera-pmac2"): the command queue through the
// controller's ASCII mailbox. The link runs from the window's creation to its destruction; Start and
// Stop do nothing, and every soft-limit code asks the controller.
#pragma once
#include <memory>
#include "controls/stagera/lcd/queuectrl.h"
#include "platform/pmac/protocol/mailbox.h"
#include "mailboxwatch.h"

extern const CQueueBuild kPmac2Build;

class CPmac2Ctrl : public CQueueCtrl {
    DECLARE_DYNAMIC(CPmac2Ctrl)
public:
    explicit CPmac2Ctrl(const OrnControlSite* site);
    ~CPmac2Ctrl() override;

    void Start() override;
    void Stop() override;
    double GetSoftLimits(short code) override;

    const CMailboxWatch* Watch() const { return m_watch.get(); }

protected:
    bool OpenLink() override;
    void CloseLink() override;

private:
    CDpramMailbox m_mailbox;
    std::unique_ptr<CMailboxWatch> m_watch;
};
