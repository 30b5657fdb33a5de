// The tag every move carries back in the table control's events: feature + (index + 1) x 0.0001 +
// stylus x 0.000001. Decoding rounds to the millionth before it splits the tag, so that a tag read back
// as 12.00339999 is still step 34, and a stylus of 50 or more never adds a step.
#pragma once

double MakeMoveTag(unsigned base, unsigned index, int stylus);

// Beyond this many elements (index + 1) x 0.0001 reaches a whole step and the tags of two moves collide.
inline constexpr int kMaxTaggedElements = 9999;
inline bool MoveTagsFit(int elements) { return elements <= kMaxTaggedElements; }

struct MoveTagParts {
    int feature = 0;
    int step = 0;  // index + 1
    int stylus = 0;
};
MoveTagParts DecodeMoveTag(double tag);
