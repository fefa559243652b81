// Finnish phonology: the routines every Finnish builder shares. The ending
// classifier that finds a verb's conjugation group and type, the vowel-harmony
// check, syllabification and the two steps of consonant gradation.
//
// Words are at most 60 characters here (longer input is cut); "-" marks a
// syllable break and never leaves these routines through the grade steps. A
// position before the first letter holds no letter: every test on it fails.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text.h"

namespace taiv_Suo {

using Word = engine::SStr<60>;

// A letter outside the vowel list ("-", "*", blank and digits included); the
// character 0, which the 1-based reads give outside a word, is no letter.
bool IsConsonant(char c);
// "k", "p" or "t", the consonants gradation changes.
bool IsGradationConsonant(char c);
// The first vowel of s; 0 when it has none.
char FirstVowel(std::string_view s);

// The conjugation group (1 to 6; 0 when no ending fits) of an infinitive; type
// receives the verb type its ending gives (0 when none) and front 1 when the
// infinitive ends in "ä".
int FinnishVerbType(std::string_view infinitive, std::uint8_t& front, int& type);
// Whether the vowels of the infinitive disagree with its last letter's harmony
// (classFlag 1: front), or it ends in a letter group no Finnish verb has.
bool HarmonyMismatch(std::string_view infinitive, int classFlag);

// s with "-" at each syllable break.
Word Syllabify(std::string_view s);
Word RemoveSyllableBreaks(std::string_view s);
// Only the last break kept (a word of two syllables has only one).
Word KeepLastSyllableBreak(std::string_view s);
int SyllableCount(std::string_view s);

// The weak grade of a word broken at its last syllable (an-ta: *an-na); the
// word unchanged when no pair of the table applies.
Word WeakGrade(std::string_view s);
// The strong grade (läm-met: *läm-pet), by verb type and group: some types
// insert a k (pel*kät, juo*ks), some never change.
Word StrongGrade(std::string_view s, int type, int group);

// What the builders do to a cell: syllabify, keep the last break, grade, drop
// the breaks; the result as a person cell. "*" stands in front of a word whose
// consonants changed.
engine::SStr<engine::kCellCap> WeakGradeStep(std::string_view s);
engine::SStr<engine::kCellCap> StrongGradeStep(std::string_view s, int type, int group);

}  // namespace taiv_Suo
