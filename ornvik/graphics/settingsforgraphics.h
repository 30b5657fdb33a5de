// The main window's settings that change what the graphics window draws. Played by the main window's
// settings.
#pragma once

class CSettingsForGraphics {
public:
    virtual ~CSettingsForGraphics() = default;

    virtual bool IsDccMode() const = 0;
    // The results window fills the main window and the graphics are hidden.
    virtual bool IsResultsOnly() const = 0;
};
