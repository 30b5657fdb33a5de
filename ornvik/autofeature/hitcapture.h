// The automatic-feature host in the role of the dialogs that capture their points by probing.
#pragma once
#include "ornvik/program/hitcapturehost.h"

class CAutoFeatureHost;

class CAutoFeatureHitCapture : public CHitCaptureHost {
public:
    explicit CAutoFeatureHitCapture(CAutoFeatureHost& host) : m_host(host) {}
    void BeginCapture(int count, UINT promptId, int command) override;
    void EndCapture() override;
    std::vector<double> CurrentHits() const override;

private:
    CAutoFeatureHost& m_host;
};
