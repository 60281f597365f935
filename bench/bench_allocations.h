#pragma once
// How many times the C++ runtime's operator new has run in this process.
long BenchAllocations();
