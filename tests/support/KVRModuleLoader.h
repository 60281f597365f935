#pragma once
// Loads the module as the host does, once per test process; its rows stay registered until exit.

// The dlopen handle, or null with the reason printed.
void* KVRLoadModule();
// The path the module is loaded from.
const char* KVRModulePath();
