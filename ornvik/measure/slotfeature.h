// The kind-4096 features the main window measures itself: the four-point intersect, the slot or web and
// the oval slot. What they share: the record's set-up from the measuring session, its numbering once its
// geometry is solved, and the direction and size rules of the three commands.
#pragma once
#include "framework/core/types.h"

class CFeatureHost;
class ent_tp;

// The other direction of a slot or web on the first one's axis; 0 for a direction on no axis pair.
char OppositeSlotDirection(char first);
// '2' for opposite directions on X or Y, '4' for opposite directions on Z, 0 for any other pair.
char SlotWebProjection(char first, char second);
// The projection of a plane through the hits: the dominant component of its normal, X '6', Y '4', Z '2'.
char ProjectionOfNormal(const double* normal);
// A fitted radius of the oval slot with the tip radius taken in (inside) or out.
double CompensatedSlotRadius(double fitted, double tipRadius, bool inside);

// A new kind-4096 record with the session's hits moved in and the current modes, not yet numbered: the
// taught-path flag is set in the modes too, so later features keep their paths.
ent_tp* NewSlotRecord(CFeatureHost& host, char method);
// Unique id, the next feature number and the motion path, once the record's geometry is solved.
void NumberSlotRecord(CFeatureHost& host, ent_tp* record);
