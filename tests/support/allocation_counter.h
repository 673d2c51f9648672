// Counts every heap allocation of the program it is linked into, so tests and
// benchmarks can check that warmed-up hot paths allocate nothing. Link the
// `quarn_allocation_counter` object library: it replaces the global operator new.
#pragma once

long long AllocationCount();
