/*
 * Gives the program-wide variables their storage and start values, and looks up the decimals for a
 * unit in the current tolerance column.
 */
#include "ornvik/model/systemstate.h"

// Defined in one unit so that they are built in this order and destroyed in the reverse.
SystemState systemState;
CEvent threadEndEvent(false, false);

unsigned int uniqueIdCounter = 0;
ent_tp* masterStep = nullptr;
int displayPrecision = 0;
int toleranceColumn = 0;
int metricPrecision[kToleranceColumns] = {};
int inchPrecision[kToleranceColumns] = {};
int anglePrecision[kToleranceColumns] = {};
DefaultTolerances defaultTolerances[kToleranceColumns];
double standOff = 0.0, vecPointStandOff = 0.0, overTravel = 0.0, traverseSpeed = 0.0, probingSpeed = 0.0,
       backOff = 0.0;
double sizeTest = 0.0, locationTest = 0.0, maxLimit = 0.0, multipointErrorLimit = 0.0;
double ornMagicErrorLimit = 0.005;
int dateOrder = 0;

int UnitPrecision(bool metric) {
    // A column outside 0 to 4 counts as column 0, which keeps the index inside the arrays: 5 and
    // -1 both read entry 0.
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    return (metric ? metricPrecision : inchPrecision)[column];
}
