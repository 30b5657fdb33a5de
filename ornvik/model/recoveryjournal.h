// The recovery copy's records of recorded steps: the file layout is written whole, and each recorded step
// then appends a record that replaces the copy's last steps with the program's newest ones and rewrites the
// steps whose references changed, so that recording costs the same however long the program is. A
// reader applies the records after the layout and stops at the first one that did not reach the disk
// whole; a reader that knows no records stops after the program object and sees the copy as last
// written whole.
// Once the copy passes about twice the size of the program written whole, it is written whole again
// beside the work (the file through a temporary one renamed over it, so that a crash at any moment leaves
// either copy whole).
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class CArchive;
class MainObject;
class ent_tp;

// The copy at the path now holds the program whole, as the file layout alone.
void NoteRecoveryCopyWritten(const MainObject& program, const CString& path);
// The program's steps recorded since the copy was last written, appended to it; false when the copy on
// disk is not the one last written for this program, or the steps before them changed in place or order,
// and the copy has to be written whole.
bool AppendRecordedSteps(const MainObject& program, const CString& path);
// Whether the copy at the path has grown past twice the program's size and should be written whole.
bool RecoveryCopyWantsCompaction(const MainObject& program);
// Writes the image, the program stored whole now, over the copy on a thread of its own.
void CompactRecoveryCopy(const MainObject& program, const CString& path, std::vector<BYTE> image);
// Until the copy being written whole is in place; every other use of the copy comes after it.
void WaitForRecoveryCompaction();
bool RecoveryCopyCompacting();
// Nothing is known of what the copy holds (the program went, or was read from a file).
void ForgetRecoveryCopy();
void ForgetRecoveryCopy(const MainObject& program);
// A step whose stored fields changed while a step was recorded (its use count).
void NoteStepChanged(const ent_tp* step);

// The records after the program object, applied to its steps and the coordinate-system table.
void ReadRecoveryRecords(CArchive& ar, MainObject& program);
