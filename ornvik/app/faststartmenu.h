// The fast-start menu as a new inspection shows it: its pages, sheet and tools password from the frame.
#pragma once

class CWnd;
class CProgramPart;

// True when the menu asks to leave the program; a program it opened is then the current file.
bool RunFastStartMenu(CWnd& frame, CProgramPart& part);
