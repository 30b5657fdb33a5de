// The two fonts of the transports' status windows: the labels slanted at 45 degrees, the values upright.
#pragma once

class CFont;

void CreateStatusFonts(CFont& labels, CFont& values);
