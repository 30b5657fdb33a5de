// The circular profile's command: the circle picked by number, its profile dialog, and the run's print of
// a recorded profile step.
#pragma once
#include "framework/gui/cmdtarget.h"

class CFeatureHost;
class CProgramStepsForParts;
class CResultHost;
class ent_tp;

class CCircularProfilePart : public CCmdTarget {
public:
    enum : UINT { ID_CIRCULAR_PROFILE = 40057, kIdsEditFeature = 1160, kIdsPreparing = 447 };

    CCircularProfilePart(CResultHost& host, CFeatureHost& document, CProgramStepsForParts& steps)
        : m_host(host), m_document(document), m_steps(steps) {}

    void OnCircularProfile();
    // The profile dialog of the feature with that number; a run's step gives its options and prints.
    void CircularProfile(int featureNumber, const ent_tp* step = nullptr);
    // A run's step of kind 930: the circle's profile printed, and the step recorded again.
    void PrintProfileStep(const ent_tp& step);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CResultHost& m_host;
    CFeatureHost& m_document;
    CProgramStepsForParts& m_steps;
};
