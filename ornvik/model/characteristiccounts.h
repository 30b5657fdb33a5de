// The counts of reported characteristics that the inspection tracker, the digital outputs, the control file
// and the printed watermark read.
#pragma once
#include <vector>

struct CharacteristicState;
struct ReportedCharacteristic;
class ent_tp;

// Counts of reported characteristics, for the inspection tracker: zone A is the total less the other four.
struct CCharacteristicCounts {
    int total = 0;
    int zone1 = 0;
    int zone2 = 0;
    int zone3 = 0;
    int outOfTolerance = 0;

    // One characteristic, by its band when it has bands.
    void Count(const CharacteristicState& state);
    // The characteristics the results rows list with a value: every characteristic row, and a true
    // position where it is toleranced.
    void Count(const std::vector<ReportedCharacteristic>& characteristics);
};

// Counts a step's characteristics as its results rows would evaluate them with every kind shown, listing
// nothing: the rows of the program and geometric-tolerancing steps decide their values and tolerance rows
// as they write them, so the document asks the rows rather than keep a second copy of them.
class CCharacteristicCounter {
public:
    virtual ~CCharacteristicCounter() = default;
    virtual void CountCharacteristics(const ent_tp& step, CCharacteristicCounts& into) = 0;
};
