#pragma once

// Locked counter operations behind every reference count: any thread may
// raise or lower a shared count at any time.
void Qo_AtomicIncrement(volatile int* pCounter);

// Returns the counter's new value, so exactly one caller sees it reach 0.
int Qo_AtomicDecrement(volatile int* pCounter);
