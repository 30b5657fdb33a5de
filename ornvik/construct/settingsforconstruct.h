// The main window's setting the feature selection's DCC commands depend on. Played by the main window's
// settings.
#pragma once

class CSettingsForConstruct {
public:
    virtual ~CSettingsForConstruct() = default;

    // Whether the machine runs under direct computer control.
    virtual bool IsDccAvailable() const = 0;
};
