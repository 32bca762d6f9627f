/*
 * Character rules for Spanish text held one byte per character, in the codes Windows-1252 shares
 * with Latin-1: case, accents, dictionary order and the clean-up of search text. Plegar defines
 * which characters count as equal, and a table worked out from it at compile time serves the
 * comparisons, so a change to the folding changes the search order too. Normalize does the work
 * behind both search-text functions, which differ in their length limit and in how they treat
 * final punctuation. Nothing here keeps state between calls.
 */
#include "common/CaracteresEspanoles.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace parlino {
namespace {

using uchar = unsigned char;

constexpr uchar kUpperA = 193, kUpperE = 201, kUpperI = 205, kUpperN = 209, kUpperO = 211,
                kUpperU = 218, kUpperUDiaeresis = 220;
// Each small letter is its capital plus 32 (193 and 225, 209 and 241, 220 and 252), as in ASCII.
// The case functions rely on that distance.
constexpr uchar kLowerA = 225, kLowerE = 233, kLowerI = 237, kLowerN = 241, kLowerO = 243,
                kLowerU = 250, kLowerUDiaeresis = 252;
constexpr uchar kInvertedExclamation = 161, kInvertedQuestion = 191;

// Where char is signed, á is negative and would never equal 225, so bytes are compared only after
// this conversion.
constexpr uchar U(char ch) { return static_cast<uchar>(ch); }
constexpr char C(uchar ch) { return static_cast<char>(ch); }

bool IsSpanishSmallAccented(uchar c) {
  return c == kLowerA || c == kLowerE || c == kLowerI || c == kLowerN || c == kLowerO ||
         c == kLowerU || c == kLowerUDiaeresis;
}

bool IsSpanishCapitalAccented(uchar c) {
  return c == kUpperA || c == kUpperE || c == kUpperI || c == kUpperN || c == kUpperO ||
         c == kUpperU || c == kUpperUDiaeresis;
}

// Leaves out ñ and ü, whose marks are not a stress accent; SetWrittenAccent therefore never alters
// them.
bool IsAccentedVowel(uchar c) {
  return c == kLowerA || c == kLowerE || c == kLowerI || c == kLowerO || c == kLowerU;
}

// DictionaryFoldChar on bytes.
constexpr uchar Plegar(uchar c, uchar other) {
  switch (c) {
    case '\'': case '-': case '.': case '/':
      return ' ';
    case kUpperA: case kLowerA: return 'A';
    case kUpperE: case kLowerE: return 'E';
    case kUpperI: case kLowerI: return 'I';
    case kUpperO: case kLowerO: return 'O';
    case kUpperU: case kLowerU: case kUpperUDiaeresis: case kLowerUDiaeresis: return 'U';
    // The result depends on the other character: ñ against n stays apart as 209, but against o it
    // is a plain N and sorts as one.
    case kUpperN: case kLowerN:
      return (other == 'N' || other == 'n' || other == kUpperN || other == kLowerN) ? kUpperN
                                                                                     : uchar{'N'};
    default:
      return (c >= 'a' && c <= 'z') ? static_cast<uchar>(c - 32) : c;
  }
}

bool IsBlankOrHyphen(char c) { return c == ' ' || c == '-'; }

// The search-text normalisation on `len` bytes in place; the new length.
std::size_t Normalize(char* text, std::size_t len, bool keep, bool dropPunctuation) {
  // Without `keep`, capitals become small and anything other than letters, blanks and ' * . ?
  // turns into a blank. "Año-2!" becomes "año" and three blanks, which the trimming below removes.
  if (!keep) {
    for (std::size_t i = 0; i < len; ++i) {
      const uchar c = U(text[i]);
      if (c == ' ' || c == '\'' || c == '*' || c == '.' || c == '?' || (c >= 'a' && c <= 'z') ||
          IsSpanishSmallAccented(c)) {
        continue;
      }
      if ((c >= 'A' && c <= 'Z') || IsSpanishCapitalAccented(c)) {
        text[i] = SpanishLowerCase(text[i]);
      } else {
        text[i] = ' ';
      }
    }
  }
  // Stops at one character, so "..." with dropPunctuation leaves "." and not an empty text. A lone
  // blank still goes, through the leading trim, giving length 0.
  while (len > 1 && (IsBlankOrHyphen(text[len - 1]) ||
                     (dropPunctuation && IsSentencePunctuation(text[len - 1])))) {
    --len;
  }
  std::size_t lead = 0;
  while (lead < len && IsBlankOrHyphen(text[lead])) ++lead;
  // The two ranges overlap, hence memmove. No terminator is written; the callers set the new end
  // from the returned length.
  if (lead > 0) std::memmove(text, text + lead, len - lead);
  return len - lead;
}

}  // namespace

char SpanishUpCase(char ch) {
  const uchar c = U(ch);
  if ((c >= 'a' && c <= 'z') || IsSpanishSmallAccented(c)) return C(c - 32);
  return ch;
}

char SpanishLowerCase(char ch) {
  const uchar c = U(ch);
  if ((c >= 'A' && c <= 'Z') || IsSpanishCapitalAccented(c)) return C(c + 32);
  return ch;
}

std::string SpanishLowerCaseText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = SpanishLowerCase(c);
  return out;
}

char RemoveAccentChar(char ch) {
  // The hyphen and slash become blanks, while ñ and Ñ fall to the default and are kept, since they
  // are letters of their own.
  switch (U(ch)) {
    case '-':
    case '/':
      return ' ';
    case 193: case 196: return 'A';  // Á Ä
    case 225: case 228: return 'a';  // á ä
    case 201: case 203: return 'E';  // É Ë
    case 233: case 235: return 'e';  // é ë
    case 205: case 207: return 'I';  // Í Ï
    case 237: case 239: return 'i';  // í ï
    case 211: case 214: return 'O';  // Ó Ö
    case 243: case 246: return 'o';  // ó ö
    case 218: case 220: return 'U';  // Ú Ü
    case 250: case 252: return 'u';  // ú ü
    default:
      return ch;
  }
}

void RemoveAccents(const char* source, char* dest) {
  // The destination needs room for the source and its terminator. It may be the source itself,
  // because each byte is read before it is written.
  if (source == nullptr || dest == nullptr) return;
  std::size_t i = 0;
  for (; source[i] != '\0'; ++i) dest[i] = RemoveAccentChar(source[i]);
  dest[i] = '\0';
}

char DictionaryFoldChar(char ch, char other) { return C(Plegar(U(ch), U(other))); }

namespace {

// The collation as one key per byte: the folded character doubled, plus one
// for ñ and Ñ. Two keys differ exactly where DictionaryFoldChar makes the
// characters differ: ñ folds to N (key 2N+1 against another letter's, whose
// fold is not N, orders it as N) and against N or ñ it is its own letter
// after N (2N+1 > 2N). A search compares a dozen headwords per probe, so the
// fold is looked up instead of worked out per character pair.
struct ClavesDeOrden {
  std::array<std::uint16_t, 256> clave{};
  constexpr ClavesDeOrden() {
    for (int c = 0; c < 256; ++c) {
      const bool enie = c == kUpperN || c == kLowerN;
      // The 'x' is only a filler: the second argument matters for ñ and Ñ alone, and those are
      // handled apart. The keys come out as N 156, ñ 157 and O 158.
      const uchar plegado = enie ? uchar{'N'} : Plegar(static_cast<uchar>(c), 'x');
      clave[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(plegado * 2 + (enie ? 1 : 0));
    }
  }
};

constexpr ClavesDeOrden kOrden;

inline int32_t CompararConClaves(char a, char b) {
  const std::uint16_t ka = kOrden.clave[U(a)];
  const std::uint16_t kb = kOrden.clave[U(b)];
  // A '?' on either side matches any one character. Equality is then not transitive: "?" equals
  // both a and b, which differ.
  if (ka == kb || a == '?' || b == '?') return 0;
  return ka > kb ? 1 : -1;
}

}  // namespace

int32_t CompareDictionaryChar(char a, char b, bool raw) {
  // In raw mode the bytes count as they are, so case and accents matter, but '?' still matches
  // anything.
  if (!raw) return CompararConClaves(a, b);
  if (a == '?' || b == '?' || a == b) return 0;
  return U(a) > U(b) ? 1 : -1;
}

int32_t CompareDictionaryText(std::string_view a, std::string_view b, bool prefixMode) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    // Headwords compared in a search share most of their bytes, and equal
    // bytes are equal under the collation.
    if (a[i] == b[i]) continue;
    if (const int32_t r = CompararConClaves(a[i], b[i]); r != 0) return r;
  }
  // Prefix mode forgives extra length only in `a`: "casado" against "casa" gives 0, or 1 without
  // the mode, while "cas" against "casa" gives -1 in both.
  if (a.size() < b.size()) return -1;
  if (prefixMode || a.size() == b.size()) return 0;
  return 1;
}

bool SameDictionaryText(std::string_view a, std::string_view b) {
  // Folding maps one byte to one byte and '?' stands for exactly one, so texts of different
  // lengths cannot match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (CompararConClaves(a[i], b[i]) != 0) return false;
  }
  return true;
}

bool IsSentencePunctuation(char ch) {
  switch (U(ch)) {
    case '\n': case '\r': case '!': case '.': case ':': case ';': case '?':
    case kInvertedExclamation: case kInvertedQuestion:
      return true;
    default:
      return false;
  }
}

char AccentVowel(char ch) {
  switch (ch) {
    case 'a': return C(kLowerA);
    case 'e': return C(kLowerE);
    case 'i': return C(kLowerI);
    case 'o': return C(kLowerO);
    case 'u': return C(kLowerU);
    default: return ch;
  }
}

char UnaccentVowel(char ch) {
  switch (U(ch)) {
    case kLowerA: return 'a';
    case kLowerE: return 'e';
    case kLowerI: return 'i';
    case kLowerO: return 'o';
    case kLowerU: return 'u';
    default: return ch;
  }
}

// Leaves at most one accented small vowel in the word. With index 6 "cantara" becomes "cantará",
// and a second call turns it back. An index outside the word, or on a consonant, just removes the
// accents.
void SetWrittenAccent(char* word, int32_t index) {
  if (word == nullptr) return;
  for (int64_t i = 0; word[i] != '\0'; ++i) {
    char& c = word[i];
    if (i == index) {
      c = IsAccentedVowel(U(c)) ? UnaccentVowel(c) : AccentVowel(c);
    } else {
      c = UnaccentVowel(c);
    }
  }
}

void NormalizeSearchPChar(char* text, bool keep) {
  if (text == nullptr) return;
  const std::size_t len = Normalize(text, std::strlen(text), keep, false);
  // The text never grows, so the caller's buffer is always large enough. Final punctuation stays
  // here: "casa." keeps its point, which NormalizeSearchText would drop.
  text[len] = '\0';
}

void NormalizeSearchText(std::string& text, bool keep) {
  // Only the first 255 characters are used; the cut comes before the clean-up, so the result can
  // be shorter still.
  std::string copy = text.substr(0, 255);
  copy.resize(Normalize(copy.data(), copy.size(), keep, true));
  text = std::move(copy);
}

void SplitWildcardPattern(std::string_view pattern, std::string& start, std::string& contain,
                          std::string& finish) {
  start.clear();
  contain.clear();
  finish.clear();
  std::string* parts[] = {&start, &contain, &finish};
  int stars = 0;
  for (char c : pattern) {
    if (c == '*') {
      // A third star ends the split and the rest of the pattern is ignored; going on would index
      // past the three parts.
      if (++stars == 3) break;
      continue;
    }
    parts[stars]->push_back(c);
  }
  // With a single star the text after it is an ending, not a middle: "ca*ar" gives start "ca" and
  // finish "ar". Two stars, as in "a*b*c", fill all three parts.
  if (stars == 1) finish.swap(contain);
}

}  // namespace parlino
