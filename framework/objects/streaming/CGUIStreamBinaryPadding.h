#pragma once

// The zero bytes that the binary stream form puts in front of every
// fixed-size value and behind every variable-size piece of data, so that
// each item of itemSize bytes fills whole units of the alignment code
// (0 none, 1 16-bit, 2 32-bit, 3 64-bit units). The padding depends on the
// item's size alone, never on its position in the stream; any other code
// adds none.
unsigned GetBinaryStreamPadding(int alignment, unsigned itemSize);
