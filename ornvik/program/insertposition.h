// Where Modify/Insert puts new entries: after one entry of the current program, before the one that
// followed it, with the nearest entries on either side that carry a motion path for the DCC stitching.
// One object in the main window's program part; never stored.
#pragma once
#include "framework/core/object.h"

class ent_tp;

class CInsertPosition : public CObject {
public:
    void SetFeature(ent_tp* feature) { m_pFeature = feature; }
    ent_tp* GetFeature() const { return m_pFeature; }
    void SetNextFeature(ent_tp* feature) { m_pNextFeature = feature; }
    ent_tp* GetNextFeature() const { return m_pNextFeature; }
    void SetPrevMotionFeature(ent_tp* feature) { m_pPrevMotion = feature; }
    ent_tp* GetPrevMotionFeature() const { return m_pPrevMotion; }
    void SetNextMotionFeature(ent_tp* feature) { m_pNextMotion = feature; }
    ent_tp* GetNextMotionFeature() const { return m_pNextMotion; }
    bool IsActive() const { return m_bActive; }
    void Activate() { m_bActive = true; }
    void Deactivate() { m_bActive = false; }

private:
    ent_tp* m_pFeature = nullptr;
    ent_tp* m_pNextFeature = nullptr;
    ent_tp* m_pPrevMotion = nullptr;
    ent_tp* m_pNextMotion = nullptr;
    bool m_bActive = false;
};
