#include "engine/cell_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The forms of a cell, an unused one written with a leading "_".
std::vector<std::string> Forms(const char* cell) {
  std::vector<std::string> r;
  for (const CellForm& f : CellForms(cell)) r.push_back(f.unused ? "_" + f.text : f.text);
  return r;
}

TEST(CellForms, ReadsTheCellAsTheNotationIsRead) {
  struct Case {
    const char* cell;
    std::vector<std::string> forms;
  } cases[] = {
      {"canto", {"canto"}},
      {"*+río;ríe", {"río", "ríe"}},
      {"_fallons", {"_fallons"}},
      {"_x;x", {"x"}},  // written once used, once not: used
      {"", {}},
      {";a;", {"a"}},
      {"cantó;*cantó", {"cantó"}},
      // Optional letters, each spelling, the longer first.
      {"gi*din(iz)", {"gidiniz", "gidin"}},
      {"s*ah(e)st", {"sahest", "sahst"}},
      {"gitmeli(dir)ler", {"gitmelidirler", "gitmeliler"}},
      {"a(b)c(d)", {"abcd", "abc", "acd", "ac"}},
      {"st*and(e)st auf", {"standest auf", "standst auf"}},
      {"a(b", {"a(b"}},
      {"a)b(c", {"a)b(c"}},
      // Labels belong to no form.
      {"g*ot;g*otten (U)", {"got", "gotten"}},
      {"have chidden (E);chid (E)", {"have chidden", "have chid"}},
      {"voo;vôo (B)", {"voo", "vôo"}},
      // A lone word beside forms of several words stands for the word next to it.
      {"hemos;havemos botocado", {"hemos botocado", "havemos botocado"}},
      {"hauria;haguera cantat", {"hauria cantat", "haguera cantat"}},
      {"he proveído;provisto", {"he proveído", "he provisto"}},
      {"hemos;havemos cobrido;coberto", {"hemos cobrido", "havemos cobrido", "havemos coberto"}},
      {"have spitted;spat;spit", {"have spitted", "have spat", "have spit"}},
      {"habe übersetzt;übergesetzt ", {"habe übersetzt", "habe übergesetzt"}},
      {"ei lohkota;*lohota", {"ei lohkota", "ei lohota"}},
      {"skulle ha;½hava", {"skulle ha", "skulle hava"}},
      {"_hemos;havemos x", {"_hemos x", "havemos x"}},
      // A blank stands between two words, one of them missing here.
      {"har ", {"har "}},
      {" x", {" x"}},
      // ... unless it is that form's words written together.
      {"übersetze;setze über", {"übersetze", "setze über"}},
      {"oorsit;sit oor", {"oorsit", "sit oor"}},
      // Forms of several words each stand whole.
      {"komme an;komm+ an", {"komme an", "komm an"}},
      {"ei lohkottu;*ei lohottu", {"ei lohkottu", "ei lohottu"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Forms(c.cell), c.forms) << c.cell;
}

TEST(CellForms, KeepsTheFirstEightOptionalPartsOfAWordToChooseFrom) {
  std::string cell;
  for (int i = 0; i < 10; ++i) cell += "(x)";
  const auto forms = CellForms(cell);
  ASSERT_EQ(forms.size(), 9u);  // 0 to 8 letters, the last two parentheses kept
  EXPECT_EQ(forms.front().text, "xxxxxxxx(x)(x)");
  EXPECT_EQ(forms.back().text, "(x)(x)");
}

TEST(CellHoldsForm, AcceptsExactlyTheFormsOfTheCell) {
  struct Case {
    const char* cell;
    const char* word;
    bool holds;
  } cases[] = {
      {"*he", "he", true},
      {"*ha;*hay", "hay", true},
      {"*ha;*hay", "ha", true},
      {"*ha;*hay", "h", false},
      {"*ha;*hay", "hayy", false},
      {"*ha;*hay", "Hay", false},
      {"_fallons", "fallons", true},
      {"", "", false},
      {"gi*din(iz)", "gidiniz", true},
      {"gi*din(iz)", "gidin", true},
      {"gi*din(iz)", "gidin(iz)", false},
      {"hemos;havemos botocado", "hemos", false},
      {"hemos;havemos botocado", "hemos botocado", true},
      {"hauria;haguera cantat", "hauria", false},
      {"übersetze;setze über", "übersetze", true},
      {"g*ot;g*otten (U)", "gotten", true},
  };
  for (const auto& c : cases) EXPECT_EQ(CellHoldsForm(c.cell, c.word), c.holds) << c.cell << " " << c.word;
}

}  // namespace
}  // namespace engine
