// The main window's walks over the current program: finding the n-th feature, positional access,
// renumbering and clearing the current hits.
#pragma once
#include <cstdint>

class CObList;
class CObject;
class CFeatureHost;
class ent_tp;

// -1 the last feature, -2 the one before ...; positive n counts from the head. Only kinds that count
// as features are counted; in insert mode the walk starts at the insert-after feature.
ent_tp* GetFeature(CFeatureHost& host, std::int16_t n, bool skipDeleted, bool withMotionPath);
// 1 the head, -1 the tail, -2 the one before; every entry counts. Null for 0 or |n| past the count.
CObject* ObListGetAt(const CObList* list, int n);
// Numbers the numbered steps 1, 2, 3 ... in list order; unnumbered steps and unique ids stay.
void RenumberFeatures(CFeatureHost& host);
// Ends the hits of the measuring session (its command stays), the approach classes and the prompt.
void ClearHits(CFeatureHost& host);
