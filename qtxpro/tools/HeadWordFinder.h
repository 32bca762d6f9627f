// Filing a new multi-word expression under one of its words: the head-word
// finder picks the word (from the end, trying its singular, masculine,
// shortened and base forms), appends the expression to that word's phrase
// chain (the Enlace1 links), and marks every entry whose headword leads the
// expression as an expression start (Rasgo6 3). Used by the save of the
// add-new-word window (NewWordSave.h). Every lookup is an exact headword
// search of the bound dictionary library without restrictions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/ArchivosDiccionario.h"
#include "common/DLLList.h"

namespace parlino {

inline constexpr std::uint8_t kPhraseStartMark = 3;

// Files the expression at `expressionPosition` under its head word; nothing
// happens for a text without blank or hyphen, or when no word qualifies.
void LinkExpressionToHeadWord(TArchivosDiccionario& context, std::string_view expression,
                              std::int32_t expressionPosition, bool english);
// Appends the expression to the chain of `word`'s first entry (once) and
// gives its other entries that entry's former link; false when the word has
// no entry of a content part of speech.
bool AppendToPhraseChain(TArchivosDiccionario& context, bool english, std::string_view word,
                         std::int32_t expressionPosition);
// Marks the entries of every leading part of the expression (its first n
// words joined by single blanks, shorter than the whole).
void MarkLeadingParts(TArchivosDiccionario& context, bool english, std::string_view expression);

// Word `index` (from 0) of the expression, words separated by blanks and
// hyphens; two separators in a row make an empty word; "" past the last.
std::string ExpressionWord(std::string_view text, int index);

bool HasContentEntry(const TDLLList* list);
bool HasAdverbEntry(const TDLLList* list);
bool HasNounEntry(const TDLLList* list);

// The shortening rules; words of fewer than 3 letters stay.
void StripFinalD(std::string& word);
void StripFinalEd(std::string& word);
void StripLastLetter(std::string& word);
void StripLastTwoLetters(std::string& word);
void ReplaceByBaseForm(TArchivosDiccionario& context, bool english, std::string& word);

}  // namespace parlino
