// Recall PCS Base Components: a coordinate plane of a part coordinate system as a plane feature, or its
// origin as a point feature, so that later constructions and alignments can use them.
#pragma once

class CConstructHost;
class CFeatureHost;

// Asks for the PCS number and the plane (or '9', the origin) unless a run replays a recorded plane.
void RecallPcsBaseComponents(CConstructHost& host, CFeatureHost& document);
