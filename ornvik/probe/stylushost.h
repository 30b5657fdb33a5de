// What a stylus change needs of the main window: the machine's equipment, the run, the probe head, the
// operator's prompts and the part program. The main window answers it; without one
// no change touches the machine.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"

class MainObject;
class Stylus_tp;
class ent_tp;

class CStylusHost {
public:
    virtual ~CStylusHost() = default;

    // Equipment: the option word, the motorised head (option 227), the manually indexed head, whether the
    // machine is computer controlled, the hard-probe mode and the display precision.
    virtual DWORD OptionWord() const = 0;
    virtual bool MotorizedHeadOption() const = 0;
    virtual bool ManualIndexingHead() const = 0;
    virtual bool IsDccMachine() const = 0;
    virtual bool HardProbeMode() const = 0;
    virtual int DisplayPrecision() const = 0;

    // The run: active, the step being replayed (null outside a step), the current command; the watchdog
    // before a prompt.
    virtual bool IsRunActive() const = 0;
    virtual const ent_tp* CurrentRunStep() const = 0;
    virtual int CurrentCommand() const = 0;
    virtual void StopRunWatchdog() = 0;

    // The probe head, reached through the database's head wrapper; false when the head did not get there.
    virtual double HeadAngleA() = 0;
    virtual double HeadAngleB() = 0;
    virtual bool IndexHead(double a, double b) = 0;

    // The table control: its DCC answer (above 0 in DCC mode) and the single-step setting.
    virtual int TableDccMode() = 0;
    virtual void SendSingleStepSetting() = 0;
    // Runs what waits on the event loop, so the machine's answers arrive, and lets a little time pass.
    virtual void PumpEvents() = 0;

    // The operator: a message box (exclamation unless the type says otherwise) with its result; the
    // program's own message box whose OK waits for the joystick; the hits ignored while a prompt is open.
    virtual int MessageBox(const CString& text, UINT type, UINT id) = 0;
    virtual void JoystickMessage(const CString& text, UINT id) = 0;
    virtual void SetDigitizingPause(bool paused) = 0;
    virtual void Repaint() = 0;

    // The program: the current one (null for none); the stylus step of the stylus appended, null when it
    // could not be; the prompt line back to its idle message; the recovery snapshot.
    virtual const MainObject* CurrentProgram() const = 0;
    virtual ent_tp* AppendStylusStep(const Stylus_tp& stylus) = 0;
    virtual void RestorePrompt() = 0;
    virtual void SaveRecoveryFile() = 0;
};
