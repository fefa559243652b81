// Form-list and substitution routines shared by the conjugation engine and the
// infinitive evaluator. The evaluator compiles this source into its own library
// (the two libraries never link against each other), so keep it free of any
// other engine dependency.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The last n characters of s (n taken modulo 256); all of s when n is not less
// than its length.
std::string LastChars(std::string_view s, int n);

// s with the last occurrence of from replaced by to; an empty from appends to;
// s unchanged when from does not occur. from and to are cut to 115 characters.
std::string ReplaceLast(std::string_view s, std::string_view from, std::string_view to);
// The same for the first occurrence.
std::string ReplaceFirst(std::string_view s, std::string_view from, std::string_view to);

// The text before the n-th "/" (n of 1 or less: before the first); "" when the
// list holds fewer than n "/". Text after the last "/" is never returned.
std::string SlashItem(std::string_view list, int n);
std::string_view SlashItemView(std::string_view list, int n);

// The number of "/" in s: the number of cells of a form list.
int SlashCount(std::string_view s);

// Field n (from 0) of s split at delimiter: n times the text up to and including
// the next delimiter is dropped ("" once none is left), then the text is cut
// before the next delimiter.
std::string DelimitedField(int n, std::string_view delimiter, std::string_view s);
std::string_view DelimitedFieldView(int n, std::string_view delimiter, std::string_view s);

}  // namespace engine
