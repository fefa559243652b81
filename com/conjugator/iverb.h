// The Iverb declarations that widl generates from kolvane.idl.
#pragma once

#include <windows.h>
#include <oaidl.h>
#include <ocidl.h>

// A parameter of GetVerbsofsametype is named typeid, a C++ keyword.
#define typeid typeid_
#include "kolvane_h.h"
#undef typeid
