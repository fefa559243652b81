// The twelve tense-group dispatchers between ConjugateTense and the language
// modules. Each works on its own copy of the record, calls the builder the
// langid's module has for its group, composes compound tenses from a participle
// and the auxiliary's forms where the engine builds them, and runs its passes
// (MarkMissingTense, MarkImpersonal, FilterArchaic) on the answer.
//
// Which builder, which path (simple, compound through the auxiliary, compound
// built by the module itself, or nothing), which composition style and hint and
// which participle kind: all per langid, in the routing tables of dispatch.cpp.
#pragma once

#include <string>

#include "engine/state.h"

namespace engine {

// kind 1 to 3: the three Finnish participles; 2 on the compound paths. The kind
// reaches the Finnish builder only; every other one is asked for kind 0.
std::string ConjugateParticiple(VerbRecord r, int kind);
std::string ConjugateInfinitive(VerbRecord r);
std::string ConjugatePersonalInfinitive(VerbRecord r);
std::string ConjugateGerund(VerbRecord r);
std::string ConjugatePresentParticiple(VerbRecord r);
std::string ConjugatePresent(VerbRecord r);
std::string ConjugatePast(VerbRecord r);
std::string ConjugatePreterite(VerbRecord r);
std::string ConjugatePluperfect(VerbRecord r);
std::string ConjugateFuture(VerbRecord r);
std::string ConjugateConditional(VerbRecord r);
std::string ConjugateImperative(VerbRecord r);

}  // namespace engine
