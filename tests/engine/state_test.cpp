#include "engine/state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptions(); }
  void TearDown() override { ResetOptions(); }
};

TEST_F(OptionsTest, FlagsStoreOneAndNumbersTheLowByte) {
  SetOption(Option::optLEsp_voseo, 258);
  SetOption(Option::optLEsp_archaic, 258);
  SetOption(Option::OptLEng_norm, -1);
  SetOption(Option::OptLSve_archaism, 256);
  SetOption(Option::OptLAll_archaism, -7);
  EXPECT_EQ(GlobalOption(Option::optLEsp_voseo), 2);
  EXPECT_EQ(GlobalOption(Option::optLEsp_archaic), 1);
  EXPECT_EQ(GlobalOption(Option::OptLEng_norm), 255);
  EXPECT_EQ(GlobalOption(Option::OptLSve_archaism), 0);
  EXPECT_EQ(GlobalOption(Option::OptLAll_archaism), 1);
}

TEST_F(OptionsTest, BlockHasThirtyBytesInOrderAndEachSetterTouchesOnlyItsOwn) {
  EXPECT_EQ(kOptionCount, 30);
  EXPECT_STREQ(NameOf(Option::optLEsp_archaic), "optLEsp_archaic");
  EXPECT_STREQ(NameOf(Option::OptLJiw_suffix), "OptLJiw_suffix");
  EXPECT_EQ(KindOf(Option::EspPastSubjunctiveVariant), OptionKind::Internal);
  SetOption(Option::OptLSuo_3inf, 5);
  const Options o = SnapshotOptions();
  EXPECT_EQ(o.OptLSuo_2inf, 0);
  EXPECT_EQ(o.OptLSuo_3inf, 5);
  EXPECT_EQ(o.OptLSuo_4inf, 0);
}

TEST_F(OptionsTest, RequestSeesTheBlockAsItWasWhenItEntered) {
  SetOption(Option::OptLAll_archaism, 1);
  {
    RequestScope request;
    EXPECT_EQ(Opt().OptLAll_archaism, 1);
    SetOption(Option::OptLAll_archaism, 0);  // another caller's put
    EXPECT_EQ(Opt().OptLAll_archaism, 1);
    {
      RequestScope inner;  // nested entry keeps the request's copy
      EXPECT_EQ(Opt().OptLAll_archaism, 1);
    }
  }
  RequestScope next;
  EXPECT_EQ(Opt().OptLAll_archaism, 0);
}

TEST_F(OptionsTest, ScopedOptionRestoresAlsoWhenAnExceptionPasses) {
  RequestScope request;
  Opt().OptLSuo_2inf = 4;
  try {
    ScopedOption o(Option::OptLSuo_2inf, 7);
    EXPECT_EQ(Opt().OptLSuo_2inf, 7);
    throw std::runtime_error("passing");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Opt().OptLSuo_2inf, 4);
  EXPECT_EQ(GlobalOption(Option::OptLSuo_2inf), 0);  // never leaks to the block
}

TEST(EngineState, EachThreadHasItsOwnBuffers) {
  State().ResultText = "main";
  State().FormSlots[1] = "x";
  std::thread t([] {
    EXPECT_EQ(State().ResultText, "");
    EXPECT_TRUE(State().FormSlots[1].empty());
    State().ResultText = "other";
  });
  t.join();
  EXPECT_EQ(State().ResultText, "main");
}

// What a thread leaves in a thread-local value, read back by the destructor of
// another thread-local object of the thread as it ends: the engine's state and
// its kept forms are destroyed on the thread's own storage, which must still be
// there (a destructor that reads freed storage frees through it too).
thread_local int t_leftAtExit = 0;
int g_readAtExit = -1;
struct ReadsAtExit {
  ~ReadsAtExit() { g_readAtExit = t_leftAtExit; }
};
thread_local ReadsAtExit t_readsAtExit;

TEST(EngineState, AThreadsObjectsAreDestroyedBeforeItsThreadLocalStorageGoes) {
  std::thread([] {
    static_cast<void>(&t_readsAtExit);
    t_leftAtExit = 42;
  }).join();
  EXPECT_EQ(g_readAtExit, 42);
}

TEST(EngineState, FormSlotsOutsideOneToEightReachAnEmptyScratchCell) {
  FormSlotArray slots;
  slots[8] = "eight";
  slots[9] = "nine";
  slots[-1] = "minus";
  EXPECT_TRUE(slots[0].empty());
  EXPECT_TRUE(slots[300].empty());
  EXPECT_EQ(slots[8].view(), "eight");
  EXPECT_EQ(slots[1].view(), "");
}

TEST(Numbering, LangIdKeepsItsLowByteTenseIdItsLow16Bits) {
  EXPECT_EQ(NarrowLangId(257), 1);
  EXPECT_EQ(NarrowLangId(-1), 255);
  EXPECT_EQ(NarrowTenseId(65536 + 4), 4);
  EXPECT_EQ(NarrowTenseId(-1), 65535);
}

}  // namespace
}  // namespace engine
