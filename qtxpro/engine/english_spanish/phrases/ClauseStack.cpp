/*
 * Cuts the sentence into consecutive clause levels and looks up earlier words.
 * AbrirNivelDeClausula reads the current word, the depth and the kind of the level on top; some
 * kinds keep the level open, refuse the cut or do extra work as it closes. It relies on
 * BuscarPalabraAnterior twice: first to see whether the level holds a word at all, then to fix its
 * end. Both work on the letters already assigned, so the words before the cursor must be committed
 * first.
 */
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

namespace {

// Clause kinds the stack reacts to.
constexpr uint8_t kClausulaCoordinable = 1;
constexpr uint8_t kClausulaDeAdjetivos = 10;
constexpr uint8_t kClausulaDeSujetoCoordinado = 20;
constexpr uint8_t kClausulaDeSujetoCoordinado2 = 21;
constexpr uint8_t kClausulaPosesiva = 23;
constexpr uint8_t kClausulaPreposicional = 24;

bool PuedeSerCopulativaOComa(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t p) {
  return PuedeSerCategoria(contexto, estado, p, 'B', 1) ||
         PuedeSerCategoria(contexto, estado, p, ',', 0);
}

// A noun phrase starts at `inicio` and some word of it before its end is
// "'s": a level must not close between the owner and the thing owned.
bool FraseConPosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t inicio) {
  // The scan stops before `fin`, so a "'s" standing at `fin` itself does not count.
  int32_t fin = 0;
  if (!ReconocerFraseNominal(contexto, estado, inicio, inicio, fin, 0, 0)) return false;
  for (int32_t k = inicio; k < fin; ++k) {
    const TRegAcepcion* r = RegistroDeAcepcion(estado, k, 0);
    if (r != nullptr && r->TextoIngles.CompareTextAnyApostrophe("'s") == 0) return true;
  }
  return false;
}

// The adjectives after the last noun of a closed level of kind 10 take the
// reading that agrees with that noun's class, where they have one.
void AjustarAdjetivosDelNivel(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t fin) {
  // The walk stops at position 0 without testing it, hence the second test of the letter; a
  // negative `fin` leaves here too.
  int32_t h = fin;
  while (h > 0 && estado->LetrasAsignadas[h] != 'H') --h;
  if (h < 0 || estado->LetrasAsignadas[h] != 'H') return;
  const uint8_t subcategoria = LeerCampoDeAcepcion<uint8_t>(
      estado, h, estado->AcepcionElegida[h], 0, [](const TRegAcepcion& r) { return r.Subcategoria; });
  // Subcategories 0, 1 and 2 stand for themselves, 3 and 4 give class 2, and 5 or more give class
  // 3.
  const uint8_t clase = subcategoria >= 5 ? 3 : subcategoria >= 3 ? 2 : subcategoria;
  for (int32_t j = h + 1; j <= fin; ++j) {
    if (estado->LetrasAsignadas[j] != 'A') continue;
    // An adjective that passes with type 0 keeps its sense. Otherwise the test with `clase` must
    // come right before AcepcionEncontrada is read, since that test leaves the matching sense
    // there.
    if (PuedeSerCategoriaConTipo(contexto, estado, j, 'A', 0)) continue;
    if (PuedeSerCategoriaConTipo(contexto, estado, j, 'A', clase)) {
      estado->AcepcionElegida[j] = static_cast<uint8_t>(estado->AcepcionEncontrada);
    }
  }
}

}  // namespace

int32_t BuscarPalabraAnterior(TRegGlobalIng* estado, int32_t palabra, int32_t cantidad) {
  estado->PalabraAnterior = -1;
  int32_t i = palabra;
  int32_t k = cantidad;
  // Positions past the sentence's tables hold no letters to count.
  if (i > kMaxPalabrasPorOracion) i = kMaxPalabrasPorOracion;
  // With letters H, blank, F at 0 to 2, asking for the second word before 3 counts the F, skips
  // the blank and stops at 0. Asking for three runs out of words and leaves -1.
  while (k != 0 && i > 0) {
    --i;
    if (estado->LetrasAsignadas[i] != ' ' && --k == 0) estado->PalabraAnterior = i;
  }
  return estado->PalabraAnterior;
}

bool AbrirNivelDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  const int32_t c = estado->PalabraActual;
  const int32_t d = estado->ProfundidadDeClausula;
  TNivelDeClausula& nivel = estado->NivelesDeClausula[d];
  const uint8_t tipo = nivel.MarcoDeClausula.Tipo;

  // The joining word may be the current one or the one just before it, so the possessive phrase is
  // looked for from c + 1 and then from c.
  if (tipo == kClausulaPosesiva) {
    if (PuedeSerCopulativaOComa(contexto, estado, c) && FraseConPosesivo(contexto, estado, c + 1)) {
      return false;
    }
    if (PuedeSerCopulativaOComa(contexto, estado, c - 1) && FraseConPosesivo(contexto, estado, c)) {
      return false;
    }
  }
  const int32_t anterior = BuscarPalabraAnterior(estado, c, 1);
  // A current word that is the first of its level has its predecessor before InicioDeClausula, so
  // the level would be empty. The depth limit protects the write to entry d + 1 below.
  if (anterior < nivel.InicioDeClausula || d >= kMaxProfundidadDeClausula) return false;

  // These two kinds accept while depth and bounds stay as they are, so a caller cannot take true
  // as proof that a new level exists.
  if (tipo == kClausulaPreposicional && PuedeSerCategoria(contexto, estado, c, 'G', 0)) return true;
  if (tipo == kClausulaCoordinable && PuedeSerCategoria(contexto, estado, c, 'B', 1)) {
    int32_t fin = 0;
    if (ReconocerFraseNominal(contexto, estado, c + 1, c + 1, fin, 0, 0) && c + 1 < fin) return true;
  }
  if (tipo == kClausulaDeSujetoCoordinado || tipo == kClausulaDeSujetoCoordinado2) {
    // Reset only after the refusals above, so a rejected cut leaves the counter alone.
    estado->ContadorDeSerie = 0;
  }
  // Absorbed words fall outside both levels: with c = 7 and a blank at 6, the old level ends at 5
  // and the new one starts at 7.
  nivel.FinDeClausula = BuscarPalabraAnterior(estado, c, 1);
  if (tipo == kClausulaDeAdjetivos) AjustarAdjetivosDelNivel(contexto, estado, nivel.FinDeClausula);

  estado->ProfundidadDeClausula = d + 1;
  // Only the start is written here; the kind and the end of the new entry keep whatever they held.
  estado->NivelesDeClausula[d + 1].InicioDeClausula = c;
  return true;
}

}  // namespace parlino
