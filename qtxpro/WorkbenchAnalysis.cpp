/*
 * Presents a linked chain of engine sentence handles as one phrase: word numbers run on from piece
 * to piece, and text positions count UTF-16 units in the joined texts. Refresh rebuilds the piece
 * table, both texts and their position tables from the handles whenever fresh_ is false.
 * Internally offsets are cp1252 bytes, one per character, and strings become UTF-8 on the way out.
 * Queries take a phrase-wide number down to a piece and a local number, ask the engine, and add
 * the piece's start back. The option setters run through Change, which marks the cached state
 * stale and ends the chain on an unexpected failure.
 */
#include "qtxpro/WorkbenchAnalysis.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SentenceOptions.h"
#include "qtxpro/engine/entry/WordChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"

namespace parlino {
namespace {

// Word positions of a piece's table.
int WordsOfPiece(TSesionOracion* s) {
  // A handle without state counts as zero words, so the piece after it gets the same FirstWord.
  if (s->Estado == nullptr) return 0;
  // Direccion decides which table type Estado points to, so it must be tested before the cast: 1
  // means TRegGlobalIng, anything else TRegGlobalEsp.
  if (s->Direccion == 1) return ContarPalabrasDeOracion(static_cast<TRegGlobalIng*>(s->Estado));
  return ContarPalabrasDeTabla(static_cast<TRegGlobalEsp*>(s->Estado));
}

// For each cp1252 byte of `cp1252`, the UTF-16 position of its character in
// `utf8`, which holds one character per byte; one more entry for the end.
std::vector<int> Utf16Positions(const std::string& cp1252, const std::string& utf8) {
  // Three bytes standing for "a", U+1F600 and "b" give 0, 1, 3, 4: the middle character needs a
  // surrogate pair, so it adds 2. The last entry is the UTF-16 length of the text.
  std::vector<int> positions;
  positions.reserve(cp1252.size() + 1);
  std::size_t i = 0;
  int unit = 0;
  for (std::size_t b = 0; b < cp1252.size(); ++b) {
    positions.push_back(unit);
    // The loop relies on DecodeUtf8 moving i on to the next character. A failed decode still
    // counts as one unit, so the table keeps one entry per byte.
    const std::optional<char32_t> c = DecodeUtf8(utf8, i);
    unit += c.has_value() && *c > 0xFFFF ? 2 : 1;
  }
  positions.push_back(unit);
  return positions;
}

// The cp1252 offset of a UTF-16 position; -1 when it lies past the text.
int ByteOfUtf16(const std::vector<int>& positions, int position) {
  if (position < 0) return -1;
  // The first entry greater than the position belongs to the next character, so the one before it
  // covers the position. With 0, 1, 3, 4, position 2 is the second half of a pair and gives byte
  // 1. Position 4, the end of the text, has no greater entry and gives -1.
  const auto it = std::upper_bound(positions.begin(), positions.end(), position);
  if (it == positions.end()) return -1;
  return static_cast<int>(it - positions.begin()) - 1;
}

// The way back from ByteOfUtf16, except that the end offset is accepted here: an offset equal to
// the cp1252 length returns the UTF-16 length. Other offsets outside the table give -1.
int Utf16Of(const std::vector<int>& positions, int offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= positions.size()) return -1;
  return positions[static_cast<std::size_t>(offset)];
}

}  // namespace

// Only stores its arguments. fresh_ starts false, so the texts and pieces are first built by the
// first call that needs them.
TWorkbenchAnalysis::TWorkbenchAnalysis(TArchivosDiccionario* context, TSesionOracion* session,
                                       TTextoConAjenos input, int32_t resultCode)
    : context_(context), session_(session), input_(std::move(input)), resultCode_(resultCode) {}

// After an explicit End the session is already null, so the chain is not ended a second time.
// Otherwise it ends here and its context is dropped.
TWorkbenchAnalysis::~TWorkbenchAnalysis() {
  TContextoOracion discarded;
  End(discarded);
}

// Setting session_ to null makes a repeated call harmless and turns Valid() false. pieces_ must go
// too, because its entries point into the ended chain. The cached texts and fresh_ are left as
// they are, so a text read before End can still be returned afterwards.
void TWorkbenchAnalysis::End(TContextoOracion& context) {
  if (session_ != nullptr) TerminarSesion(session_, context);
  session_ = nullptr;
  pieces_.clear();
}

// The first failing piece in chain order decides the result. Only when no piece reports a failure
// does the constructor's code count, and then only from 50 up: 49 is reported as
// kResultadoCorrecto, 50 as 50.
int32_t TWorkbenchAnalysis::ResultCode() const {
  for (TSesionOracion* s = session_; s != nullptr; s = s->Continuacion) {
    if (s->CodigoDeFallo != kResultadoCorrecto) return s->CodigoDeFallo;
  }
  return resultCode_ >= 50 ? resultCode_ : kResultadoCorrecto;
}

// Cheap to call repeatedly: it does nothing until Change clears fresh_. A rebuild replaces
// pieces_, so Piece pointers obtained before it must not be used after it.
void TWorkbenchAnalysis::Refresh() {
  if (fresh_) return;
  fresh_ = true;
  pieces_.clear();
  source_.clear();
  translation_.clear();
  if (session_ == nullptr) {
    sourceUtf8_.clear();
    translationUtf8_.clear();
    // A single 0 is the table Utf16Positions gives for an empty text: offset 0 maps to 0, and
    // ByteOfUtf16 answers -1 for any position.
    sourceUtf16_.assign(1, 0);
    translationUtf16_.assign(1, 0);
    return;
  }
  std::vector<int32_t> sourceStarts;
  std::vector<int32_t> translationStarts;
  // The two start lists are indexed by k in step with the chain below, so they must hold one entry
  // per handle, in chain order.
  ObtenerTextosDeCadena(context_, session_, source_, translation_, sourceStarts,
                        translationStarts);
  int first = 0;
  std::size_t k = 0;
  // first is the running word total: pieces of 40, 25 and 10 words get FirstWord 0, 40 and 65.
  // FirstWord therefore never decreases along pieces_, which the backward searches rely on.
  for (TSesionOracion* s = session_; s != nullptr; s = s->Continuacion, ++k) {
    pieces_.push_back({s, first, sourceStarts[k], translationStarts[k]});
    first += WordsOfPiece(s);
  }
  // Both conversions take input_ to bring back the characters cp1252 could not hold. The position
  // tables come last because they read the cp1252 and the UTF-8 form side by side.
  sourceUtf8_ = Cp1252ToUtf8ConAjenos(source_, input_);
  translationUtf8_ = Cp1252ToUtf8ConAjenos(translation_, input_);
  sourceUtf16_ = Utf16Positions(source_, sourceUtf8_);
  translationUtf16_ = Utf16Positions(translation_, translationUtf8_);
}

// The clamp keeps current_ a valid index whatever number of pieces the last rebuild produced. The
// pointer leads into pieces_, so it lasts only until the next rebuild or End.
const TWorkbenchAnalysis::Piece* TWorkbenchAnalysis::Current() {
  Refresh();
  if (pieces_.empty()) return nullptr;
  current_ = std::clamp(current_, 0, static_cast<int>(pieces_.size()) - 1);
  return &pieces_[static_cast<std::size_t>(current_)];
}

// Null once the chain has ended. Several methods below hand this result to the engine without
// testing it.
TSesionOracion* TWorkbenchAnalysis::CurrentSession() {
  const Piece* p = Current();
  return p == nullptr ? nullptr : p->Session;
}

// Reads the table as it stands, without calling Refresh, so callers must refresh first. The offset
// is into the joined text, not into the piece.
int TWorkbenchAnalysis::Utf16OfSource(int offset) const { return Utf16Of(sourceUtf16_, offset); }

int TWorkbenchAnalysis::Utf16OfTranslation(int offset) const {
  return Utf16Of(translationUtf16_, offset);
}

// A true result means that the analysis is still usable, not that the change took effect: a
// cycle-guard stop also returns true. Any other exception ends the whole chain, not just the
// current piece, and returns false.
template <typename F>
bool TWorkbenchAnalysis::Change(F&& change) {
  TSesionOracion* s = CurrentSession();
  if (s == nullptr) return false;
  try {
    change(s);
  } catch (const ExcepcionDeCiclado&) {
    // Raised by a category test outside the re-translation (which keeps
    // its own stops): nothing was re-translated.
  } catch (...) {
    TContextoOracion discarded;
    End(discarded);
  }
  // Cleared on every path, even after an exception, because the change may have altered the
  // handles before it stopped.
  fresh_ = false;
  return Valid();
}

// Only the current piece is searched, and the selection is not moved here. Both a true answer and
// a local word of 0 or more are needed; otherwise word stays -1. With FirstWord 40, local word 3
// becomes 43.
template <typename F>
bool TWorkbenchAnalysis::Find(int& word, F&& query) {
  word = -1;
  const Piece* p = Current();
  int32_t local = -1;
  if (p == nullptr || !query(p->Session, local) || local < 0) return false;
  word = p->FirstWord + local;
  return true;
}

std::string TWorkbenchAnalysis::SourceText() {
  Refresh();
  return sourceUtf8_;
}

std::string TWorkbenchAnalysis::TranslationText() {
  Refresh();
  return translationUtf8_;
}

// The engine answers in offsets local to a piece, so each is first shifted by the piece's start
// and then converted: offset 5 in a piece starting at byte 120 is byte 125 of the joined text,
// which the table turns into UTF-16.
std::vector<TWordAlignment> TWorkbenchAnalysis::Alignment() {
  Refresh();
  std::vector<TWordAlignment> alignment;
  for (const Piece& p : pieces_) {
    std::array<int16_t, kMaxAlineaciones> starts{};
    std::array<int16_t, kMaxAlineaciones> ends{};
    GenerarAlineacion(context_, p.Session, starts, ends);
    const std::vector<TLimitesEnTexto> tokens = TramosDeFichas(p.Session);
    // One pass finds the covering word of every token. A session marked as
    // having no tokens has no spans, whatever its token list still holds.
    const std::vector<TAlineacionDePalabra> entries = ObtenerAlineacionesDeTokens(p.Session, starts, ends);
    // Stopping at the shorter list means that a session without alignment entries adds nothing,
    // even if it still has token spans.
    for (std::size_t i = 0; i < tokens.size() && i < entries.size(); ++i) {
      const TAlineacionDePalabra& a = entries[i];
      TWordAlignment w;
      // A token whose end lies before its start keeps the default source span but is still added,
      // so later tokens keep their place in the list.
      if (tokens[i].Fin >= tokens[i].Inicio) {
        w.SourceStart = Utf16OfSource(p.SourceStart + tokens[i].Inicio);
        w.SourceEnd = Utf16OfSource(p.SourceStart + tokens[i].Fin);
      }
      // The target span stays at its default when either end is negative or when
      // TraduccionEsTextoFuente holds for the piece.
      if (a.InicioTraduccion >= 0 && a.FinTraduccion >= 0 && !TraduccionEsTextoFuente(p.Session)) {
        w.TargetStart = Utf16OfTranslation(p.TranslationStart + a.InicioTraduccion);
        w.TargetEnd = Utf16OfTranslation(p.TranslationStart + a.FinTraduccion);
      }
      alignment.push_back(w);
    }
  }
  return alignment;
}

// Answers for the current piece, true for direction 1. The parlino:: prefix is needed here and in
// the methods below: without it the name would find the member itself instead of the engine's
// function.
bool TWorkbenchAnalysis::ObtenerDireccionDeSesion() {
  return parlino::ObtenerDireccionDeSesion(CurrentSession()) == 1;
}

// Turns a UTF-16 position into a joined byte offset, finds the piece that holds it and lets the
// engine pick the word there. Negative positions are handled like those past the end.
void TWorkbenchAnalysis::ElegirPalabraPorPosicionDeTexto(int position, bool inSource) {
  Refresh();
  if (pieces_.empty()) return;
  const int offset = ByteOfUtf16(inSource ? sourceUtf16_ : translationUtf16_, position);
  // A position past the text goes to the last piece, which answers it.
  std::size_t k = pieces_.size() - 1;
  int local = offset < 0 ? std::numeric_limits<int>::max() : 0;
  if (offset >= 0) {
    // With pieces starting at 0 and 41, the joining blank is byte 40. Offset 39 stops the loop and
    // stays in the first piece as local 39. Offset 40 passes the test and goes to the second,
    // where max turns -1 into 0.
    for (std::size_t j = 0; j < pieces_.size(); ++j) {
      const int start = inSource ? pieces_[j].SourceStart : pieces_[j].TranslationStart;
      // The blank that joins two pieces belongs to the next one.
      if (j > 0 && offset < start - 1) break;
      k = j;
      local = std::max(0, offset - start);
    }
  }
  TSesionOracion* s = pieces_[k].Session;
  const int32_t before = s->PalabraElegida;
  // Cleared first so that a value of 0 or more after the call can only mean that a word was found.
  // The old value is kept for the case where none was.
  s->PalabraElegida = -1;
  parlino::ElegirPalabraPorPosicionDeTexto(context_, s, static_cast<uint32_t>(local),
                                           inSource ? 1 : 0);
  if (s->PalabraElegida >= 0) {
    current_ = static_cast<int>(k);
  } else if (s->Direccion == 1) {
    s->PalabraElegida = before;  // an English source keeps its selection
  } else {
    // With any other direction the piece becomes current although no word is selected in it, so
    // ObtenerPalabraElegida then returns -1.
    current_ = static_cast<int>(k);
  }
}

// Going backwards, the first piece whose FirstWord is not above the number is the one that holds
// it. A negative number matches no piece and changes nothing.
void TWorkbenchAnalysis::ElegirPalabra(int word) {
  Refresh();
  for (std::size_t k = pieces_.size(); k-- > 0;) {
    if (word < pieces_[k].FirstWord) continue;
    TSesionOracion* s = pieces_[k].Session;
    const int32_t before = s->PalabraElegida;
    parlino::ElegirPalabra(s, word - pieces_[k].FirstWord);
    // The piece becomes current only if the engine accepted the word. An unchanged selection
    // counts as accepted just when it already was the requested word: asking for local word 4
    // while 2 stays selected leaves current_ alone.
    if (s->PalabraElegida != before || before == word - pieces_[k].FirstWord)
      current_ = static_cast<int>(k);
    return;
  }
}

int TWorkbenchAnalysis::ObtenerPalabraElegida() {
  const Piece* p = Current();
  if (p == nullptr || p->Session->PalabraElegida < 0) return -1;
  return p->FirstWord + p->Session->PalabraElegida;
}

int TWorkbenchAnalysis::ContarPalabrasDeSesion() {
  Refresh();
  int n = 0;
  for (const Piece& p : pieces_) n += parlino::ContarPalabrasDeSesion(p.Session);
  return n;
}

// When the current piece has no further word, the answer is the first word of the next piece,
// whatever keepVerb says. At the end of the chain it is -1. current_ is not moved here.
int TWorkbenchAnalysis::BuscarPalabraSiguiente(bool keepVerb) {
  const Piece* p = Current();
  if (p == nullptr) return -1;
  const int32_t local = parlino::BuscarPalabraSiguiente(p->Session, keepVerb ? 1 : 0);
  if (local >= 0) return p->FirstWord + local;
  const std::size_t next = static_cast<std::size_t>(current_) + 1;
  return next < pieces_.size() ? pieces_[next].FirstWord : -1;
}

int TWorkbenchAnalysis::BuscarPalabraPrevia() {
  const Piece* p = Current();
  if (p == nullptr) return -1;
  const int32_t local = parlino::BuscarPalabraPrevia(p->Session);
  if (local >= 0) return p->FirstWord + local;
  // Numbers run on without gaps, so the word before this piece's first one closes the part before
  // it: FirstWord 40 gives 39.
  return current_ > 0 ? p->FirstWord - 1 : -1;
}

TWordPositions TWorkbenchAnalysis::ObtenerPosicionesDePalabraEnTextos(int word) {
  Refresh();
  TWordPositions positions;
  for (std::size_t k = pieces_.size(); k-- > 0;) {
    if (word < pieces_[k].FirstWord) continue;
    const Piece& p = pieces_[k];
    // As the windows ask: 30 entries each.
    std::array<int16_t, 30> a{}, b{}, c{}, d{};
    parlino::ObtenerPosicionesDePalabraEnTextos(context_, p.Session, word - p.FirstWord, a, b, c,
                                                d);
    // A word can have several source spans: a holds the starts and b the ends, and the first
    // negative start closes the list. For the translation only the first pair, c[0] and d[0], is
    // used.
    for (std::size_t i = 0; i < a.size() && a[i] >= 0; ++i) {
      positions.Source.push_back(
          {Utf16OfSource(p.SourceStart + a[i]), Utf16OfSource(p.SourceStart + b[i])});
    }
    if (c[0] >= 0) {
      positions.Translation = {Utf16OfTranslation(p.TranslationStart + c[0]),
                               Utf16OfTranslation(p.TranslationStart + d[0])};
    }
    break;
  }
  return positions;
}

// A word that no piece holds, such as -1, yields eleven zero bytes, because data starts zeroed.
// The copy is bounded by the shorter of the two arrays.
std::array<uint8_t, 11> TWorkbenchAnalysis::ObtenerDatosGramaticalesDePalabra(int word) {
  Refresh();
  TDatosGramaticales data{};
  for (std::size_t k = pieces_.size(); k-- > 0;) {
    if (word < pieces_[k].FirstWord) continue;
    parlino::ObtenerDatosGramaticalesDePalabra(pieces_[k].Session, word - pieces_[k].FirstWord,
                                               data);
    break;
  }
  std::array<uint8_t, 11> out{};
  std::copy_n(data.begin(), std::min(out.size(), data.size()), out.begin());
  return out;
}

// With FirstWord values 0, 40 and 65, word 52 skips the last piece and gives the second with local
// 12. local is written only on success. There is no upper limit: a number past the end goes to the
// last piece.
const TWorkbenchAnalysis::Piece* TWorkbenchAnalysis::PieceOfWord(int word, int& local) {
  Refresh();
  for (std::size_t k = pieces_.size(); k-- > 0;) {
    if (word < pieces_[k].FirstWord) continue;
    local = word - pieces_[k].FirstWord;
    return &pieces_[k];
  }
  return nullptr;
}

// Without a piece for the word, the default forms come back and the engine is not asked. The
// engine fills cp1252 strings, which are converted one by one.
TNounForms TWorkbenchAnalysis::ObtenerFormasDeSustantivo(bool english, int word) {
  TNounForms forms;
  int local = 0;
  const Piece* p = word < 0 ? nullptr : PieceOfWord(word, local);
  if (p == nullptr) return forms;
  std::string singular, feminineSingular, plural, femininePlural;
  uint8_t number = 0;
  uint8_t gender = 0;
  parlino::ObtenerFormasParaGramatica(p->Session, english ? 1 : 0, local, singular,
                                      feminineSingular, plural, femininePlural, number, gender);
  forms.Gender = gender;
  forms.Number = number;
  forms.Singular = Cp1252ToUtf8(singular);
  forms.FeminineSingular = Cp1252ToUtf8(feminineSingular);
  forms.Plural = Cp1252ToUtf8(plural);
  forms.FemininePlural = Cp1252ToUtf8(femininePlural);
  return forms;
}

TVerbForms TWorkbenchAnalysis::ObtenerConjugacionDeVerbo(bool english, int word) {
  TVerbForms verb;
  int local = 0;
  const Piece* p = word < 0 ? nullptr : PieceOfWord(word, local);
  if (p == nullptr) return verb;
  uint8_t person = 0, tense = 0, irregular = 0, impersonal = 0;
  std::array<std::string, 8> forms;
  parlino::ObtenerFormasVerbalesParaGramatica(context_, p->Session, english ? 1 : 0, local, person,
                                              tense, irregular, impersonal, forms);
  verb.Tense = tense;
  verb.Person = person;
  verb.Irregular = irregular != 0;
  verb.Impersonal = impersonal != 0;
  // verb.Forms must have room for all eight entries, since the loop runs over the engine's array.
  for (std::size_t i = 0; i < forms.size(); ++i) verb.Forms[i] = Cp1252ToUtf8(forms[i]);
  return verb;
}

std::vector<int> TWorkbenchAnalysis::PrepararAlternativasDePalabra(int& current) {
  current = -1;
  std::vector<int> categories;
  TSesionOracion* s = CurrentSession();
  if (s == nullptr) return categories;
  std::array<int16_t, 12> list{};
  current = parlino::PrepararAlternativasDePalabra(context_, s, list);
  // The engine's list holds at most 12 categories, and a negative entry ends it earlier.
  for (int16_t c : list) {
    if (c < 0) break;
    categories.push_back(c);
  }
  return categories;
}

int TWorkbenchAnalysis::ObtenerCategoriaDePalabraElegida() {
  return parlino::ObtenerCategoriaDePalabraElegida(CurrentSession());
}

// Calls the engine directly rather than through Change, so the cached texts are not marked stale
// and an exception reaches the caller. The count is taken after the choice, so it belongs to the
// new category.
int TWorkbenchAnalysis::ElegirCategoriaDePalabra(int tab, bool englishMeanings) {
  TSesionOracion* s = CurrentSession();
  parlino::ElegirCategoriaDePalabra(context_, s, tab, englishMeanings ? 1 : 0);
  return parlino::ContarAlternativas(s);
}

int TWorkbenchAnalysis::ContarAlternativas() {
  return parlino::ContarAlternativas(CurrentSession());
}

TMeaningText TWorkbenchAnalysis::ObtenerTextosDeAlternativa(
    int item, bool translation, bool englishInterface,
    const std::vector<std::string>& subjectFields) {
  TMeaningText meaning;
  std::string text;
  uint8_t current = 0;
  uint8_t flag = 0;
  std::vector<std::string> fields;
  // The engine works in cp1252, so the field names are converted on the way in and the resulting
  // text on the way out.
  for (const std::string& f : subjectFields) fields.push_back(Utf8ToCp1252(f));
  parlino::ObtenerTextosDeAlternativa(context_, CurrentSession(), item, translation ? 1 : 0,
                                      englishInterface ? 1 : 0, text, 100, current, flag, fields);
  meaning.Text = Cp1252ToUtf8(text);
  meaning.Current = current != 0;
  meaning.ItemFlag = flag;
  return meaning;
}

// Like ElegirCategoriaDePalabra, this bypasses Change and returns the count that holds after the
// choice.
int TWorkbenchAnalysis::ElegirAlternativa(int item) {
  TSesionOracion* s = CurrentSession();
  parlino::ElegirAlternativa(context_, s, item);
  return parlino::ContarTraducciones(s);
}

int TWorkbenchAnalysis::ContarTraducciones() {
  return parlino::ContarTraducciones(CurrentSession());
}

TTranslationText TWorkbenchAnalysis::ObtenerTextoDeTraduccion(int item, bool descriptor,
                                                              bool bestSynonym) {
  std::string text;
  uint8_t used = 0;
  parlino::ObtenerTextoDeTraduccion(context_, CurrentSession(), item, text, 100, used,
                                    descriptor ? 1 : 0, bestSynonym ? 1 : 0);
  return {Cp1252ToUtf8(text), used != 0};
}

// result is reset before anything can fail. If the engine throws, the lines that fill it are
// skipped, so a cycle-guard stop returns true with a default result.
bool TWorkbenchAnalysis::ElegirTraduccionAlternativa(int item, TChoiceResult& result) {
  result = {};
  return Change([&](TSesionOracion* s) {
    uint8_t first = 0;
    uint8_t second = 0;
    parlino::ElegirTraduccionAlternativa(context_, s, item, first, second);
    // Applied is checked against the session's own record of the applied translation, except for
    // kConservarAcepcion, which always counts as applied. If only second is set, SpanChanged and
    // RebuildCategories become true and WordsChanged stays false.
    result.Applied = item == kConservarAcepcion || s->TraduccionAplicada == item;
    result.SpanChanged = first != 0 || second != 0;
    result.WordsChanged = first != 0;
    result.RebuildCategories = second != 0;
  });
}

bool TWorkbenchAnalysis::PuedeRetraducirSesion() {
  return parlino::PuedeRetraducirSesion(CurrentSession()) != 0;
}

void TWorkbenchAnalysis::PonerRetraducir(bool value) {
  parlino::PonerRetraducir(CurrentSession(), value ? 1 : 0);
}

bool TWorkbenchAnalysis::PalabraSinNombrePropio() {
  return parlino::PalabraSinNombrePropio(CurrentSession());
}

// The outcome of Change is dropped here, so a caller learns of a lost analysis only through
// Valid().
void TWorkbenchAnalysis::ConservarAcepcionElegida() {
  Change([&](TSesionOracion* s) { parlino::ConservarAcepcionElegida(context_, s); });
}

int TWorkbenchAnalysis::DejarPalabraSinTraducir(bool& valid) {
  int32_t word = -1;
  // Read before the change, because a failure inside Change clears pieces_ and the piece's start
  // would be gone. If the engine throws, word stays -1, and so does the result.
  const int first = Current() == nullptr ? 0 : Current()->FirstWord;
  valid = Change([&](TSesionOracion* s) { word = parlino::DejarPalabraSinTraducir(context_, s); });
  return word < 0 ? -1 : first + word;
}

// The option rows: finding queries give words of the whole phrase, value
// queries and changes act on the current piece.
#define PARLINO_FIND(Name)                                                       \
  bool TWorkbenchAnalysis::Name(int& word) {                                     \
    return Find(word, [](TSesionOracion* s, int32_t& w) { return parlino::Name(s, w); }); \
  }
// The cast to bool turns any nonzero answer into true. The session may be null, as nothing is
// tested here.
#define PARLINO_QUERY(Type, Name) \
  Type TWorkbenchAnalysis::Name() { return static_cast<Type>(parlino::Name(CurrentSession())); }
// The value travels as a uint8_t, so int arguments must lie between 0 and 255: 256 would arrive as
// 0.
#define PARLINO_CHANGE(Name, Argument)                                                   \
  bool TWorkbenchAnalysis::Name(Argument value) {                                        \
    return Change([&](TSesionOracion* s) {                                               \
      parlino::Name(context_, s, static_cast<uint8_t>(value));                           \
    });                                                                                  \
  }

// Each name must exist twice with matching parameters: as a member declared in the class and as an
// engine function in parlino. Changes also pass context_, while finding and value queries pass the
// session alone.
PARLINO_FIND(BuscarPalabraDeGeneroAmbiguo)
PARLINO_QUERY(bool, EsMasculinaPalabra)
PARLINO_CHANGE(PonerGeneroDeSustantivo, bool)
PARLINO_FIND(HayArticuloDeSustantivo)
PARLINO_QUERY(bool, TieneArticuloPalabra)
PARLINO_CHANGE(PonerArticuloDeSustantivo, bool)
PARLINO_FIND(BuscarSubjuntivoEnFrase)
PARLINO_QUERY(bool, EsSubjuntivoPalabra)
PARLINO_CHANGE(AlternarSubjuntivo, bool)
PARLINO_FIND(BuscarTiempoVerbalEnFrase)
PARLINO_QUERY(int, ObtenerTiempoVerbalPalabra)
PARLINO_QUERY(bool, TieneTiempoAlternativoPalabra)
PARLINO_CHANGE(PonerTiempoVerbal, int)
PARLINO_FIND(BuscarGerundioEnFrase)
PARLINO_QUERY(bool, EsGerundioPalabra)
PARLINO_CHANGE(PonerGerundio, bool)
PARLINO_FIND(BuscarProgresivoEnFrase)
PARLINO_QUERY(int, ObtenerProgresivoPalabra)
PARLINO_QUERY(bool, EsProgresivoConstruccion)
PARLINO_CHANGE(PonerProgresivo, int)
PARLINO_FIND(BuscarPosesivoHaveEnFrase)
PARLINO_QUERY(bool, EsPosesivoHavePalabra)
PARLINO_CHANGE(PonerPosesivoHave, bool)
PARLINO_FIND(BuscarHaveEnFrase)
PARLINO_QUERY(bool, EsHaveIdiomaticoPalabra)
PARLINO_CHANGE(PonerHaveIdiomatico, bool)
PARLINO_FIND(BuscarParticipioConBeEnFrase)
PARLINO_QUERY(bool, EsParticipioConBePalabra)
PARLINO_CHANGE(PonerParticipioConBe, bool)
PARLINO_QUERY(bool, HayOpcionAdjetival1)
PARLINO_QUERY(int, ObtenerAdjetival1)
PARLINO_CHANGE(PonerAdjetival1, int)
PARLINO_FIND(BuscarAdjetivalEnFrase)
PARLINO_QUERY(bool, EsAdjetivalPalabra)
PARLINO_CHANGE(PonerAdjetival2, bool)
PARLINO_QUERY(bool, HayOpcionAdjetival3)
PARLINO_QUERY(bool, EsAdjetival3)
PARLINO_CHANGE(PonerAdjetival3, bool)
PARLINO_QUERY(bool, HayOpcionSubjuntivoDeFrase)
PARLINO_QUERY(bool, EsSubjuntivoDeFrase)
PARLINO_CHANGE(PonerSubjuntivoDeFrase, bool)
PARLINO_FIND(BuscarImperativoEnFrase)
PARLINO_CHANGE(PonerImperativo, bool)
PARLINO_FIND(BuscarNombrePropioEnFrase)
PARLINO_QUERY(bool, EsNombrePropioPalabra)
PARLINO_QUERY(bool, HayPrimeraPersonaEnFrase)
PARLINO_QUERY(bool, ObtenerAutorMasculino)
PARLINO_CHANGE(PonerGeneroDelAutor, bool)
PARLINO_QUERY(bool, HayPronombreYouEnFrase)
PARLINO_QUERY(bool, ObtenerAutorSingular)
PARLINO_CHANGE(PonerNumeroDelAutor, bool)
PARLINO_CHANGE(PonerTratamientoFormal, bool)
PARLINO_QUERY(bool, HayOpcionFormatoDeNoticias)
PARLINO_QUERY(bool, EsFormatoDeNoticias)
PARLINO_CHANGE(PonerFormatoDeNoticias, bool)
PARLINO_FIND(BuscarModismoLiteralEnFrase)
PARLINO_QUERY(bool, PuedeMoverFrase)
PARLINO_CHANGE(MoverFrase, bool)

#undef PARLINO_FIND
#undef PARLINO_QUERY
#undef PARLINO_CHANGE

bool TWorkbenchAnalysis::PonerNombrePropio() {
  // Written out by hand, like SepararModismo, because it takes no value and so does not fit
  // PARLINO_CHANGE.
  return Change([&](TSesionOracion* s) { parlino::PonerNombrePropio(context_, s); });
}

bool TWorkbenchAnalysis::SepararModismo() {
  return Change([&](TSesionOracion* s) { parlino::SepararModismo(context_, s); });
}

bool TWorkbenchAnalysis::PonerModoDeTraduccion(bool translate, bool retranslate) {
  // The mode is the whole phrase's: every piece takes it.
  return Change([&](TSesionOracion*) {
    // Starts from session_ and ignores the piece Change offers. An exception leaves the loop at
    // once, so after a cycle-guard stop the pieces further on have not been given the new mode.
    for (TSesionOracion* s = session_; s != nullptr; s = s->Continuacion)
      parlino::PonerModoDeTraduccion(context_, s, translate ? 1 : 0, retranslate ? 1 : 0);
  });
}

}  // namespace parlino
