// The exports of radicor.dll: the class morpho, with no threading model (COM
// runs its objects in the single-threaded apartment).
#include "com/common/server.h"
#include "com/radicor/imorpho.h"
#include "com/radicor/morpho_object.h"

namespace {

com::Server<radicor::MorphoObject> g_server(CLSID_morpho, nullptr);

}  // namespace

KOLVANE_SERVER_EXPORTS(g_server)
