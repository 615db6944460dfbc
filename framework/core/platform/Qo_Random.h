#ifndef QO_RANDOM_H
#define QO_RANDOM_H

// The C run time's pseudo-random sequence, kept per thread.
//
// Each thread draws the values that rand() gives from its initial seed, from a
// state of its own: no lock is taken per value (the C library's rand() locks its
// one shared state on every call, which costs more than the value itself where
// many are drawn, as for the identifiers of every object made).

// The next value of this thread's sequence, 0 to RAND_MAX.
int Qo_Rand();

#endif
