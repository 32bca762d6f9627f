// Character rules over cp1252 bytes shared by the dictionary library, the
// engine and the windows: Spanish case, accent removal, the dictionary
// collation, the normalisation of typed search words, the wildcard split and
// the placing of a written accent. None of them allocates except where a
// string is returned.
//
// The Spanish letters: á 225 é 233 í 237 ñ 241 ó 243 ú 250 ü 252 and
// Á 193 É 201 Í 205 Ñ 209 Ó 211 Ú 218 Ü 220; ¡ 161, ¿ 191.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parlino {

// á é í ñ ó ú ü and a-z to their capitals; every other byte unchanged.
char SpanishUpCase(char ch);
// Á É Í Ñ Ó Ú Ü and A-Z to their small forms; every other byte unchanged.
char SpanishLowerCase(char ch);
std::string SpanishLowerCaseText(std::string_view s);

// Drops diaeresis and acute accents keeping case (ñ and Ñ stay); "-" and "/"
// become a blank.
char RemoveAccentChar(char ch);
// Writes the mapped characters of `source` and a zero into `dest`, which
// holds at least strlen(source) + 1 bytes. `dest` may be `source`.
void RemoveAccents(const char* source, char* dest);

// Dictionary collation. A character folds to upper case without accents;
// apostrophe, "-", "." and "/" fold to a blank; ñ folds to N except against
// N or ñ, where it is a letter of its own sorting after N. `other` is the
// character `ch` is being compared with.
char DictionaryFoldChar(char ch, char other);
// -1, 0 or 1; "?" on either side matches anything. With `raw` the bytes are
// compared as they stand (only "?" still matches).
int32_t CompareDictionaryChar(char a, char b, bool raw);
// Position by position over the shorter length; when all match, the longer
// text sorts after the shorter, except that in prefix mode a text that
// begins with `b` counts as equal to it.
int32_t CompareDictionaryText(std::string_view a, std::string_view b, bool prefixMode);
// Equal length and every position equal under the collation.
bool SameDictionaryText(std::string_view a, std::string_view b);

// Line feed, carriage return, ! . : ; ? ¡ ¿.
bool IsSentencePunctuation(char ch);

// a e i o u to á é í ó ú, and back; other bytes unchanged.
char AccentVowel(char ch);
char UnaccentVowel(char ch);
// Leaves the word (changed in place) with at most one written accent, on the
// vowel at `index` (from 0); a vowel there that already has it loses it.
void SetWrittenAccent(char* word, int32_t index);

// Normalises a word typed into a search window, in place. Unless `keep`,
// blank, apostrophe, "*", ".", "?", small letters and á é í ñ ó ú ü stay,
// capitals become small and everything else a blank. Then trailing blanks
// and hyphens go (never the first character), and leading ones.
void NormalizeSearchPChar(char* text, bool keep);
// The same on a copy of at most 255 characters, which also drops trailing
// sentence punctuation, assigned back to `text`.
void NormalizeSearchText(std::string& text, bool keep);

// Splits a search pattern at "*" into what the word starts with, contains
// and finishes with: "ab" -> start ab; "ab*cd" -> start ab, finish cd;
// "ab*cd*ef" -> start ab, contain cd, finish ef. A third "*" ends the split.
void SplitWildcardPattern(std::string_view pattern, std::string& start, std::string& contain,
                          std::string& finish);

}  // namespace parlino
