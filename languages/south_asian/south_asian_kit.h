// Steps that the Hindi, Urdu and Tamil modules share, each bound to its
// language by a small table (Language).
//
// Hindi and Urdu write the same romanised verbs (doubled letters for long
// vowels, "N" after a vowel for nasalisation, capitals for aspirates) and build
// every finite tense with one generator: an invariable stem, the participle
// ending of the person's number and an auxiliary (bolnaa: boltaa huuN). Each
// tense also exists as a native-script series, every cell opened by the
// backslash pair: Hindi and Tamil write the romanised text behind it, Urdu the
// glyph codes of its display font (the language's script step). The analysis
// of Hindi and Urdu cuts the "naa" off the infinitive; all three build the
// infinitive from the stem with the type's "0a".
//
// Used by the Hindi, Urdu and Tamil modules (Tamil takes the infinitive and the
// marker only: its finite tenses are stem, tense suffix and person ending).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/state.h"
#include "languages/shared/rule_ops.h"

namespace south_asian {

// What binds the shared steps to one language.
struct Language {
  rule_ops::LanguageTables tables;
  // The native-script series of a romanised text, marker included (Urdu's
  // glyph codes); nullptr where the series is the romanised text behind the
  // marker (Hindi, Tamil).
  engine::ScriptFn script;
};

// The marker in front of text, nothing else changed; the marker alone for "".
// The native series of Hindi and Tamil, and their pronoun column's.
std::string AddScriptMarker(std::string_view text);

// Hindi and Urdu: Stem is the infinitive without "naa" (a database verb of
// fewer than three letters stays whole), respelled by the own "0x". A verb the
// database lacks is type 1 when it ends in "naa", else no verb.
void AnalyseVerb(const Language& lang, std::uint8_t langid, std::string_view verb, engine::VerbRecord& r);

// The infinitive of all three: the stem with the type's "0a" (else the own
// one), the own "0b" as a further form, the script step with Compound 1.
std::string BuildInfinitive(const Language& lang, const engine::VerbRecord& r);

// The stem of sub-tense n: "*" and the stem with the type's key n + "a"
// ("5a{jaa>ga}": *ga); the stem unchanged when the type has none. The verb's
// own rules are never asked.
std::string ApplyStemRule(const Language& lang, std::string_view stem, int n, int type);

// stem + ending with the glide of the seam: a "y" between a vowel and "a"
// (so + aa: +soyaa) and between two e or two i; a stem's long "ii" or "uu"
// shortened before it (pii + aa: ++piyaa). "+" in front for every change.
std::string AddEnding(std::string_view stem, std::string_view ending);
// The same before the subjunctive's endings: a final "ii" or "uu" glides into
// "y" (pii + uuN: +piyuuN), and a "y" stands between two a, e or o.
std::string AddEndingGlide(std::string_view stem, std::string_view ending);

// Hindi and Urdu sub-tenses 1 to 26, six cells; any other number gives six
// empty cells (each the script step of "" with Compound 1).
std::string BuildTense(const Language& lang, const engine::VerbRecord& r, int subTense);

}  // namespace south_asian
