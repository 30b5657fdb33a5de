// What inserting a library entry asks of the main window: the feature model it adds the copies to, the
// coordinate-system commands that replay the entry's coordinate-system steps, and the refresh afterwards.
// The main window answers it.
#pragma once

class CFeatureHost;
class CPcsHost;
class CWnd;
class ent_tp;

class CLibraryHost {
public:
    virtual ~CLibraryHost() = default;

    virtual CFeatureHost& Features() = 0;
    virtual CPcsHost& Pcs() = 0;
    // The window the offset and progress dialogs belong to when no library page owns them.
    virtual CWnd* Window() = 0;
    virtual ent_tp* AddFeature(ent_tp* record) = 0;
    virtual void SaveRecoveryFile() = 0;
    // After steps were added: appended to the recovery copy, or written whole where they went in among its steps.
    virtual void AppendRecoveryCopy() = 0;
    virtual void RedrawGraphics() = 0;
};
