// The number pad: a small modal picture keypad on which the operator answers a probing direction, a
// projection plane or a size kind with one digit, laid out as a numeric keypad.
#pragma once
#include "framework/core/cstring.h"
#include "ornvik/ui/bitmapbutton.h"
#include "ornvik/ui/cdialogdefault.h"

// A digit of the pad. It takes the character keys: a digit presses the pad's button of that digit, the
// space bar presses this one, any other character goes to the pad.
class CNumberPadButton : public CBitmapButton {
    DECLARE_DYNAMIC(CNumberPadButton)
public:
    // The picture when the program has the bitmap, else the caption.
    void ShowPicture(UINT bitmapId, const char* caption);
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

class CNumberPad : public CDialogDefault {
    DECLARE_DYNAMIC(CNumberPad)
public:
    enum {
        IDD = 102,
        IDC_DIGIT8 = 1000,
        IDC_DIGIT7 = 1001,
        IDC_DIGIT9 = 1002,
        IDC_DIGIT4 = 1003,
        IDC_DIGIT6 = 1004,
        IDC_DIGIT5 = 1005,
        IDC_DIGIT1 = 1006,
        IDC_DIGIT2 = 1007,
        IDC_DIGIT3 = 1008,
    };
    // Picture sets.
    enum { kSetDirection = 132, kSetSize = 133, kSetPlane = 134, kSetPointDirection = 213 };
    // The end code of a pad closed by a probe hit.
    static constexpr int kClosedByHit = -2;

    CNumberPad();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Nothing when the set is the current one; a new set starts with size variant 0.
    void LoadPictures(int set);
    // Set 133 only.
    void SetSizeVariant(BYTE variant);
    // Sets 132, 134 and 213 only.
    void SetExtraChoice(BYTE extra);
    // Presses the button of the digit 1 to 9, as the keyboard does; false for another digit.
    BOOL PressDigit(int digit);

    bool IsOpen() const { return IsWindow(); }
    char GetResult() const { return m_cResult; }
    void SetResult(char result) { m_cResult = result; }
    int GetPictureSet() const { return m_nPictureSet; }
    // The bitmap resource shown for the digit 1 to 9 (0 before any set was loaded).
    UINT GetPicture(int digit) const;
    // The caption that stands for the digit's picture.
    static const char* PictureCaption(UINT bitmapId, int digit);
    BYTE GetExtraChoice() const { return m_bExtraChoice; }
    BYTE GetSizeVariant() const { return m_bSizeVariant; }
    // The control id of the digit 1 to 9, 0 for another.
    static int DigitControlId(int digit);

protected:
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The answer of the digit in the current set, 0 when the button does nothing there.
    char AnswerOf(int digit) const;
    void ShowPictures();

    char m_cResult = 0;
    CNumberPadButton m_buttons[9];
    int m_nPictureSet = 0;
    UINT m_bitmaps[9] = {};
    BYTE m_bExtraChoice = 0;
    BYTE m_bSizeVariant = 0;
};

// The program's one pad.
CNumberPad& TheNumberPad();

// -1 when the pad is open already or was cancelled, else 0 with the digit in the pad's result.
int NumberPadSelectPlane(BYTE extraChoice);
// With the automatic probing direction on: 'E' and -2 without showing the pad. Else -1 when open already
// or cancelled, -2 when a probe hit closed it, 0 with the digit in the pad's result.
int NumberPadSelectDirection(UINT commandId, BYTE extraChoice);
int NumberPadSelectAxis(BYTE sizeVariant);
// Ends an open direction or size pad with -2 and returns 0; -1 while another set is open; 0 when closed.
int NumberPadCancel();
