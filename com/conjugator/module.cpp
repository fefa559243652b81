// The exports of conjugator.dll: the class verb, apartment-threaded.
#include "com/common/server.h"
#include "com/conjugator/iverb.h"
#include "com/conjugator/verb_object.h"

namespace {

com::Server<conjugator::VerbObject> g_server(CLSID_verb, L"Apartment", conjugator::SetUpService);

}  // namespace

KOLVANE_SERVER_EXPORTS(g_server)
