// The Imorpho declarations that widl generates from radicor.idl.
#pragma once

#include <windows.h>
#include <oaidl.h>
#include <ocidl.h>

#include "radicor_h.h"
