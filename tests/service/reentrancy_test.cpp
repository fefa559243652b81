// A call that comes in while another waits for the evaluator: a single-threaded
// apartment serves incoming calls on its thread while it waits for a call into
// another apartment, so a second GetInfinitive can run inside the first, between
// the steps of its query. Each must get the answer for its own word.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/state.h"
#include "service/morpho.h"
#include "service/verb.h"
#include "tests/service/fakes.h"
#include "tests/service/temp_folder.h"

namespace service {
namespace {

using testing::FakeEngine;
using testing::FakeMorpho;

// The evaluator client of the process: while it takes a form, the thread serves
// the incoming call that waits (once).
struct InterruptedMorpho : FakeMorpho {
  static inline std::function<void()> incoming;
  void SetInflectedForm(std::u16string_view text) override {
    FakeMorpho::SetInflectedForm(text);
    if (auto call = std::exchange(incoming, nullptr)) call();
  }
};

TEST(Reentrancy, AQueryInsideAnotherLeavesItsWordAlone) {
  engine::ResetOptions();
  FakeMorpho::Reset();
  const testing::TempFolder folder;
  SetLibraryFolder(folder.path());
  FakeEngine engine;
  FakeEngine::forms[{1, "cantar", 0}] = "canto/cantas/canta/";
  FakeEngine::forms[{1, "beber", 0}] = "bebo/bebes/bebe/";
  FakeMorpho::answers[u"canto"] = u"cantar{0.1}60/";
  FakeMorpho::answers[u"bebo"] = u"beber{0.1}70/";
  SetMorphoFactory([] { return std::make_unique<InterruptedMorpho>(); });
  {
    Tverb v;
    std::u16string inner;
    InterruptedMorpho::incoming = [&] { inner = v.GetInfinitive(u"bebo", 1); };
    // No verb database: the nearest-verb line names none.
    EXPECT_EQ(v.GetInfinitive(u"canto", 1), u"[-->100%]\r\ncantar[60%]\r\n");
    EXPECT_EQ(inner, u"[-->100%]\r\nbeber[70%]\r\n");
    EXPECT_EQ(FakeMorpho::live, 1);  // the inner query's own client is gone again
    EXPECT_EQ(v.GetInfinitive(u"bebo", 1), u"[-->100%]\r\nbeber[70%]\r\n");
  }
  SetMorphoFactory(nullptr);
}

}  // namespace
}  // namespace service
