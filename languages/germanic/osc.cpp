// The old Germanic language of langid 83 (code Osc), which the library gives no
// name: eight person cells (1sg, 2sg, 3sg, the dual 1du and 2du, 1pl, 2pl,
// 3pl).
//
// The analyser leaves the infinitive without its last two letters in Stem
// (nerj for nerjan, ber for beran), after the respellings "0x" of the type and
// of the verb; a type with "0z" writes its stem instead, the pair read
// backwards. The class comes from the infinitive: 1 -jan, 4 -ân, 2 -ôn, 3 the
// rest; it chooses the endings of the infinitive (-an, -ôn, -ân), the participle
// (-inaR, -ôns) and the present participle (-anða, -ônða, -ânða).
//
// Keys of a type (RL: the last "from" of a text made "to"): "1a" the present
// stem, "1b" (every cell) and "1c" (cell 1) respell the indicative before its
// endings, "1p"/"1q" the ending sets of indicative and optative, "1s"/"1t" a
// whole paradigm (wesan: *em/*es/*est///...); "3a" the past stem, "3c" (cells
// 1-3) and "3b" (the dual and plural; every cell of the subjunctive) its grades,
// "3p"/"3q" its ending sets; "4c" the participle stem, "4a" the participle, "4b"
// a second one; "5a" the present participle; "6a" the imperative stem, "6b"
// its 2sg, "6p" its ending set (1 or none: the bare stem); "0a", "0b" the
// infinitive. The verb's own "0x", "0b", "4a" and "4b" do what the type's do.
//
// The tables write the marks ("*" at an irregular part, "+" where a seam
// changed a letter) and "?" for a form the language data lacks; letters a form
// may lack stand in parentheses until the cell is expanded. Long vowels are
// written â ê î ô û, the placeholders a~ and i~ are ă and ĭ with a macron.
// Every form has a second series (Compound 1: tenseids 10 to 13, 19, 30, 32,
// 33), the same text with the backslash pair in front of each cell.
#include "languages/germanic/osc.h"

#include "languages/germanic/old_germanic.h"
#include "languages/shared/frame.h"

using engine::VerbRecord;

namespace taiv_Osc {
namespace {

constexpr rule_ops::EndingClass kClasses[] = {{"jan", 1}, {"ân", 4}, {"ôn", 2}};

constexpr old_germanic::KeyedLanguage kOsc{
    .tables = {83, ""},
    .persons = 8,
    .z = old_germanic::StemZ::Backwards,
    .classes = kClasses,
    .otherClass = 3,
    .presentBIndicative = "12345678",
    .presentBSecond = "",
    .presentC = "1",
    .pastBIndicative = "45678",
    .seam = nullptr,
    .infinitiveEnding = {"", "an", "ôn", "an", "ân"},
    .participleEnding = {"", "inaR", "ôns", "inaR", "inaR"},
    .presentParticipleEnding = {"", "anða", "ônða", "anða", "ânða"},
    .participleFromStem = true,
};

}  // namespace

std::string BuildParticiple(VerbRecord r, int /*kind*/) { return old_germanic::BuildKeyedParticiple(kOsc, r); }

extern const engine::LanguageModule kModule;
const engine::LanguageModule kModule{
    .AnalyseVerb = rule_ops::Bind<old_germanic::AnalyseKeyedVerb, kOsc>,
    .BuildInfinitive = rule_ops::Bind<old_germanic::BuildKeyedInfinitive, kOsc>,
    .BuildPresent = rule_ops::Bind<old_germanic::BuildKeyedPresent, kOsc>,
    .BuildPast = rule_ops::Bind<old_germanic::BuildKeyedPast, kOsc>,
    .BuildImperative = rule_ops::Bind<old_germanic::BuildKeyedImperative, kOsc>,
    .BuildParticiple = BuildParticiple,
    .BuildPresentParticiple = rule_ops::Bind<old_germanic::BuildKeyedPresentParticiple, kOsc>,
};

}  // namespace taiv_Osc
