// Expands OPTION_PROPERTY(name) for each option property of Iverb: every byte of
// the option block but the internal one. Define OPTION_PROPERTY, then include
// this file (it may be included several times).
#define OPTION(name, kind) OPTION_##kind(name)
#define OPTION_Flag(name) OPTION_PROPERTY(name)
#define OPTION_Number(name) OPTION_PROPERTY(name)
#define OPTION_Internal(name)
#include "engine/options.def"
#undef OPTION_Internal
#undef OPTION_Number
#undef OPTION_Flag
#undef OPTION
