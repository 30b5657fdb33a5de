/*
 * Keeps one settings object, built on the first call.
 */
#include "ornvik/model/laserscansettings.h"

LaserScanSettings& TheLaserScanSettings() {
    static LaserScanSettings settings;
    return settings;
}
