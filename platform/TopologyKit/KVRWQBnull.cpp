/*
 * The error carries this function's file and line, not the caller's.
 */
#include "KVRWQBnull.h"

#include "KVRError.h"

void KVRWQBnull() { KVRError::Throw(new KVRWQBnullError("KVRWQBnull", "NullObject"), __FILE__, __LINE__); }
