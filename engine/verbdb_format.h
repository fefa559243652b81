// The layout of verb.db, shared by the reader (engine/verbdb.cpp) and the
// writer (tools/verbdb).
//
// The file is a sequence of records of one size, RecLen + 13 bytes, where
// RecLen is the capacity of the name field and byte 6 of the file holds
// RecLen + 50. Every record has the same fields (integers little-endian,
// two's complement):
//
//   offset       width    field
//   0            1        name length, 0 to RecLen
//   1            RecLen   name (bytes behind the length are not interpreted)
//   RecLen + 1   int16    Type
//   RecLen + 3   int16    Word1 (not interpreted)
//   RecLen + 5   int16    Word2 (not interpreted)
//   RecLen + 7   int16    More
//   RecLen + 9   int32    Link
//
// Record 0 is the header (only byte 6 counts). Records 1, 2, ... are the
// language directory, ended by a record with an empty name: the first name byte
// is the langid, the rest the language name; More is the number of verbs and
// Link the record number (from 0) of the first of them. The verbs of a language
// are consecutive records sorted by name in unsigned byte order. A verb's Link
// is its own rule text: 0 (or negative) none, 1 to 999,999 the record number
// counted from 1 of the first rule-text record, 1,000,000 + n the footnote
// reference "F<n>". Rule-text records carry pieces of one text in their names;
// the text goes on in the next record while More is not 0.
#pragma once

#include <cstdint>

namespace engine::verbdb_format {

inline constexpr int kRecLenBias = 50;  // byte 6 = RecLen + 50
inline constexpr int kRecLenOffset = 6;
inline constexpr int kMaxRecLen = 188;
inline constexpr int kFixedFields = 13;                           // the length byte, four int16, one int32
inline constexpr int kMaxRecordSize = kMaxRecLen + kFixedFields;  // 201

// Offsets behind the name field (add RecLen).
inline constexpr int kTypeOffset = 1;
inline constexpr int kWord1Offset = 3;
inline constexpr int kWord2Offset = 5;
inline constexpr int kMoreOffset = 7;
inline constexpr int kLinkOffset = 9;

inline constexpr std::int32_t kFootnoteLinkBase = 1000000;
inline constexpr std::int32_t kMaxRuleRecordLink = 999999;

inline constexpr int kMaxLangId = 124;
inline constexpr int kMaxVerbsPerLanguage = 32767;
inline constexpr int kLanguageNameCap = 20;
inline constexpr int kRuleTextCap = 255;  // a joined rule text is cut to this
inline constexpr int kOwnRulesCap = 240;  // and delivered cut to this

}  // namespace engine::verbdb_format
