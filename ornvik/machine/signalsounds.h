// The probe's and the system's sounds, for the parts that signal an event with them.
#pragma once

class CSignalSounds {
public:
    virtual ~CSignalSounds() = default;
    // 1 when a sound was started.
    virtual int PlayProbeSound(int sound) = 0;
    virtual void PlaySystemSound(const char* alias) = 0;
};
