// The Old Norse placeholder letters through the verb class: "O" (and "Ó") in
// the engine's answer, ǫ (and ǫ́) in the Unicode one.
#include <gtest/gtest.h>

#include "service/morpho.h"
#include "service/verb.h"
#include "tests/engine/verbdb_fixture.h"
#include "tests/service/temp_folder.h"

namespace service {
namespace {

TEST(OldNorseService, OgonekOnlyInTheUnicodeAnswer) {
  engine::ResetOptions();
  SetMorphoFactory(nullptr);
  testing::TempFolder folder;
  folder.Write("verb.db", engine::testing::BuildImage({{17, "kalla", 120, ""}, {17, "syngva", 33, ""}}));
  SetLibraryFolder(folder.path());
  Tverb v;
  EXPECT_EQ(v.GetInflectionW(u"kalla", 17, 0, 0), u"kalla/kallar/kallar/k+\u01EBllum/kallið/kalla/");
  EXPECT_EQ(v.GetInflection(u"kalla", 17, 0, 4), u"k+Ollum");
  EXPECT_EQ(v.GetInflectionW(u"kalla", 17, 0, 4), u"k+\u01EBllum");
  EXPECT_EQ(v.GetInflectionW(u"syngva", 17, 2, 1), u"s*\u01EBng");
  EXPECT_EQ(v.GetInflectionW(u"kallast", 17, 21, 1), u"kalla_ndi");
}

}  // namespace
}  // namespace service
