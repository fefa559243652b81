// GetInfinitive over the verb.db and the suffix rules that ship, as a user
// meets it: the forms the library writes lead back to their verbs, and the lines
// that claim certainty name verbs that really write the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/state.h"
#include "service/linked_morpho.h"
#include "service/morpho.h"
#include "service/utf.h"
#include "service/verb.h"
#include "tests/service/temp_folder.h"
#include "tests/support/program_folder.h"

namespace service {
namespace {

// The lines of an answer, without their CR LF.
std::vector<std::u16string> Lines(const std::u16string& answer) {
  std::vector<std::u16string> lines;
  for (std::size_t start = 0, end; (end = answer.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
    lines.push_back(answer.substr(start, end - start));
  return lines;
}

int CertainLines(const std::vector<std::u16string>& lines) {
  int n = 0;
  for (const auto& line : lines) n += line.ends_with(u"[100%]") ? 1 : 0;
  return n;
}

class InfinitiveSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetOptions();
    SetLibraryFolder(kolvane_test::ProgramFolder());
    SetMorphoFactory([] { return std::make_unique<LinkedMorpho>(); });
    verb_ = std::make_unique<Tverb>();
    ASSERT_TRUE(verb_->DataBaseisopen());
  }
  void TearDown() override {
    verb_.reset();
    SetMorphoFactory(nullptr);
  }
  std::vector<std::u16string> Infinitives(const char16_t* form, std::int32_t langid) {
    return Lines(verb_->GetInfinitive(form, langid));
  }

 private:
  std::unique_ptr<Tverb> verb_;
};

TEST_F(InfinitiveSearch, FindsTheFormsOfEveryTenseTheLibraryWrites) {
  struct Case {
    const char16_t* form;
    std::int32_t langid;
    const char16_t* line;  // the verb's line
    bool first;            // ... and it comes first
  } cases[] = {
      {u"cant\u00E1semos", 1, u"cantar[100%]", true},  // the subjunctive in -se, outside the tree
      {u"estuviese", 1, u"estar[100%]", true},
      {u"gidiniz", 31, u"gitmek[100%]", false},        // "gi*din(iz)"
      {u"gidin", 31, u"gitmek[100%]", false},
      {u"gitmelidir", 31, u"gitmek[100%]", false},     // "gitmeli(dir)"
      {u"sahest", 22, u"sehen[100%]", false},           // "s*ah(e)st"
      {u"sahst", 22, u"sehen[100%]", false},
      {u"thought", 20, u"think[100%]", true},
      {u"hemos", 2, u"haver[100%]", false},              // its own present
  };
  for (const Case& c : cases) {
    const auto lines = Infinitives(c.form, c.langid);
    ASSERT_FALSE(lines.empty()) << Utf16ToUtf8(c.form);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << Utf16ToUtf8(c.form);
    if (c.first) {
      EXPECT_EQ(lines.front(), c.line) << Utf16ToUtf8(c.form);
    }
  }
}

// "hemos;havemos cantado": the auxiliaries of a compound tense are forms of the
// auxiliary verb, not of every verb conjugated with it.
TEST_F(InfinitiveSearch, AnAuxiliaryOfACompoundTenseNamesItsOwnVerb) {
  struct Case {
    const char16_t* form;
    std::int32_t langid;
  } cases[] = {{u"hemos", 2}, {u"heis", 2}, {u"hauria", 7}};
  for (const Case& c : cases) {
    const auto lines = Infinitives(c.form, c.langid);
    EXPECT_LE(CertainLines(lines), 3) << Utf16ToUtf8(c.form);
    EXPECT_NE(std::find(lines.begin(), lines.end(), u"haver[100%]"), lines.end()) << Utf16ToUtf8(c.form);
  }
}

TEST(InfinitiveSearchWithoutDatabase, AnswersTheNearestVerbLineNamingNone) {
  engine::ResetOptions();
  const testing::TempFolder empty;
  SetLibraryFolder(empty.path());
  SetMorphoFactory([] { return std::make_unique<LinkedMorpho>(); });
  {
    Tverb v;
    ASSERT_FALSE(v.DataBaseisopen());
    EXPECT_EQ(v.GetInfinitive(u"xyzq", 1), u"[-->100%]\r\n");
    // A confirmed candidate is no verb of a database: the line goes before it.
    EXPECT_EQ(Lines(v.GetInfinitive(u"cantamos", 1)).front(), u"[-->100%]");
  }
  SetMorphoFactory(nullptr);
}

}  // namespace
}  // namespace service
