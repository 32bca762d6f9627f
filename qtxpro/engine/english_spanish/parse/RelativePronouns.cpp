/*
 * Works out which clause level a verb belongs to and writes the Spanish words that must stand
 * before that clause: a preposition, an article agreeing with the antecedent, a personal "a" or a
 * "que". The entry point finds a reference verb, looks up its level and tests the word before that
 * level; a level that fails ends the call before any text is written. The governor argument then
 * picks the source of the text. Prepositions and articles go to the level's own text, while "a"
 * and "que" inserted at a word go to that word's output slot. The levels and letters must already
 * be assigned, since every decision reads them.
 */
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// Out of range gives '\0', which matches no category letter, so callers may probe w - 1 or w - 2
// near the sentence start without a bounds test of their own.
char Letra(const TRegGlobalIng* e, int32_t w) {
  return w >= 0 && w <= kUltimaPalabra ? e->LetrasAsignadas[w] : '\0';
}

// Indexes the chosen sense directly, so callers test the letter or the range of w first.
int32_t Subcategoria(TRegGlobalIng* e, int32_t w) {
  return ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]);
}

bool Es(TRegGlobalIng* e, int32_t w, const char* texto) {
  return EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], texto);
}

// The '\0' of an outside position is not skippable, so a scan built on this test stops at the
// sentence edge.
bool SeSalta(TRegGlobalIng* e, int32_t w) {
  const char l = Letra(e, w);
  return l == 'C' || l == ',' || (l == 'B' && Subcategoria(e, w) == 1);
}

// The verb the relative clause refers to.
int32_t VerboDeReferencia(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p, int32_t s) {
  // A finite form is its own reference; only an infinitive or a gerund has to look back for the
  // verb it depends on.
  const int32_t forma = ObtenerTiempoVerbalAcepcion(e, p, s);
  if (forma != tiempo::kInfinitivo && forma != tiempo::kGerundio) return p;
  for (int32_t w = p > kUltimaPalabra ? kUltimaPalabra : p; w >= 0; --w) {
    if (Letra(e, w) != 'K') continue;
    const int32_t sw = e->AcepcionElegida[w];
    if (ObtenerTiempoVerbalAcepcion(e, w, sw) == tiempo::kGerundio) continue;
    // A present form right after "to" is an infinitive and is passed over, as is one at word 0. In
    // "the man he wants to see", starting from "see" (5), the "to" at 4 rules it out and "wants"
    // (3) is returned.
    if (!EsAcepcionVerboEnPresente(e, w, sw) || (w > 0 && !EsPreposicionTo(c, e, w - 1, 0))) {
      return w;
    }
  }
  return -1;
}

bool EsAuxiliarInvertido(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t inicio) {
  if (e->OrdenInvertido == 0 || inicio <= 1) return false;
  const int32_t aux = inicio - 1;
  if (Letra(e, aux) != ' ' || !PuedeSerCategoria(c, e, aux, 'K', 0)) return false;
  // AcepcionEncontrada holds the 'K' sense found by the PuedeSerCategoria call just above, so no
  // other category query may come between the two.
  if (ObtenerClaseAuxiliar(e, aux, static_cast<uint8_t>(e->AcepcionEncontrada)) <= 0) return false;
  return Letra(e, inicio - 2) == 'C' && Subcategoria(e, inicio - 2) == 5;
}

bool NivelAceptado(TRegGlobalIng* e, const TNivelDeClausula& nivel,
                   bool invertido, int32_t referencia, int32_t regente) {
  const int32_t s = nivel.InicioDeClausula;
  // A clause that opens the sentence has no word before it to test; past this point s - 1 is a
  // valid index.
  if (s <= 0) return true;
  const char l = Letra(e, s - 1);
  if (l == 'H' || l == 'F' || nivel.MarcoDeClausula.Tipo == 24 || invertido ||
      (l == ',' && ObtenerMarcaDeReinicioPrimeraAcepcion(e, s) != 0) || (regente == -2 && l == ' ')) {
    return true;
  }
  if (Es(e, s - 1, "all") || (s + 1 == referencia && Es(e, s, "all"))) return true;
  if (EsVerboConOracionQue(e, s - 1, e->AcepcionElegida[s - 1]) || Es(e, s - 1, "what")) return true;
  // Antecedent at s - 2 and relative at s - 1, as in "the man that" before the clause.
  return s >= 3 && l == 'B' && (Letra(e, s - 2) == 'H' || Letra(e, s - 2) == 'F') &&
         (Es(e, s - 1, "that") || Es(e, s - 1, "who") || Es(e, s - 1, "which"));
}

// Person-number and gender of the article, from the antecedent before the
// level.
void ValoresDelAntecedente(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t nivel,
                           bool invertido, uint8_t& m, uint8_t& g) {
  // Third person singular without gender is the answer whenever no antecedent can be read. Plural
  // is 6, and no other person is produced, because the result serves an article and not a verb.
  m = 3;
  g = 0;
  if (nivel < 2) return;
  TNivelDeClausula& debajo = e->NivelesDeClausula[nivel - 1];
  const TNivelDeClausula& propio = e->NivelesDeClausula[nivel];
  int32_t a = debajo.FinDeClausula;
  if (a < 0 || a > kUltimaPalabra) return;
  if (Letra(e, a) == 'B') --a;
  // Steps over the two words that EsAuxiliarInvertido recognised before the clause, the auxiliary
  // and the 'C' word.
  if (invertido) {
    a -= 2;
  } else if (propio.MarcoDeClausula.Tipo == 24 && Letra(e, a) == 'C' && Subcategoria(e, a) == 5) {
    --a;
  }
  if (a < 0) return;
  if (Letra(e, a) == 'H' || Letra(e, a) == 'F') {
    // In a chain of two nouns the first is the antecedent. With 'H' at 1, 'G' at 2, 'I' at 3 and
    // 'H' at 4, a moves from 4 to 1; without the 'I' the same test works one word nearer.
    int32_t b = a - 1;
    if (Letra(e, b) == 'I') --b;
    if (Letra(e, b) == 'G' && (Letra(e, b - 1) == 'H' || Letra(e, b - 1) == 'F')) a = b - 1;
  }
  const int32_t sa = e->AcepcionElegida[a];
  const char l = Letra(e, a);
  const int32_t sub = Subcategoria(e, a);
  if (l == 'H') {
    m = ObtenerNumeroAcepcion(e, a, sa) == 2 ? 6 : 3;
    g = ObtenerGeneroAcepcion(e, a, sa);
  } else if (l == 'F' && sub == 1) {
    uint8_t clase = 0;
    const TRegAcepcion* r = RegistroDeAcepcion(e, a, sa);
    PersonaDePronombreSujeto(r == nullptr ? "" : TextoDe(r->TextoIngles), clase, 1);
    // First and second person plural also become 6: class 4 gives m = 6, class 1 gives m = 3.
    m = clase >= 4 && clase <= 6 ? 6 : 3;
    g = clase == 7 ? 2 : 1;
    debajo.MarcaDeNivel = 1;
  } else if (l == 'F' && sub >= 2 && sub != 255) {
    m = ObtenerNumeroAcepcion(e, a, sa) == 2 ? 6 : 3;
    if (sub == 2 || sub == 9) {
      g = 1;
      debajo.MarcaDeNivel = 1;
    } else {
      g = ObtenerGeneroAcepcion(e, a, sa);
    }
  } else if (EsPalabraIndeterminada(e, a, 'B') && PuedeSerCategoria(c, e, a, 'F', 0)) {
    const int32_t f = e->AcepcionEncontrada;
    bool relativo = false;
    for (const char* t : {"that", "whom", "which", "who"}) {
      relativo = relativo || EsTextoInglesAcepcion(e, a, f, t);
    }
    if (!relativo) {
      // An undecided word that can be a pronoun, and is not itself a relative, is settled here as
      // 'F' with the sense just found. The call therefore changes the sentence as well as
      // computing values, and m and g keep their defaults.
      e->LetrasAsignadas[a] = 'F';
      e->AcepcionElegida[a] = static_cast<uint8_t>(f);
      TSalidaDePalabra& salida = e->Salidas[propio.InicioDeClausula];
      salida.ClaseDeInsercion = 1;
      salida.TextoInsertado.AssignPChar("que");
    }
  }
}

// Object use: a personal "a" before the first word of the clause that takes
// one.
void ColocarAPersonal(TRegGlobalIng* e, const TNivelDeClausula& nivel, int32_t p, bool especial) {
  int32_t w = nivel.InicioDeClausula;
  // The blank auxiliary of a question ("Do you like ...?") prints nothing:
  // an "a" on it would open the question.
  const auto auxiliarCallado = [&](int32_t i) {
    return i < p && Letra(e, i) == ' ' && ObtenerClaseAuxiliar(e, i, e->AcepcionElegida[i]) >= 0;
  };
  while (w >= 0 && w <= kUltimaPalabra && (SeSalta(e, w) || auxiliarCallado(w))) ++w;
  if (w < 0 || w > kUltimaPalabra) return;
  const char l = Letra(e, w);
  if (l != 'F' && l != 'G' && l != 'B') {
    // In the special "be ..." case the "a" belongs after the verb, whatever word the scan stopped
    // at.
    if (especial) w = p + 1;
    if (nivel.MarcoDeClausula.Tipo == 3 || w > kUltimaPalabra) return;
    TSalidaDePalabra& salida = e->Salidas[w];
    salida.ClaseDeInsercion = 1;
    // A "que" already in the slot is kept and becomes "que a"; any other text there is replaced.
    if (IgualesSinMayusculas(TextoDe(salida.TextoInsertado), "que")) {
      salida.TextoInsertado.AppendPChar(" a");
    } else {
      salida.TextoInsertado.AssignPChar("a");
    }
  }
}

// "a man that likes dogs": a relative that is the subject of a verb whose
// English subject is the Spanish dative ("gustar") is that dative, so its
// "que" takes "a" and the antecedent's article: "al que le gustan". False
// when the clause does not open with such a relative.
bool RelativoDativo(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t nivel, bool invertido,
                    int32_t p) {
  // The relative must stand immediately before p and p must open the level, so a clause with its
  // own subject in between is left to ColocarAPersonal.
  if (p < 1 || e->NivelesDeClausula[nivel].InicioDeClausula != p || Letra(e, p - 1) != 'B') return false;
  if (!Es(e, p - 1, "who") && !Es(e, p - 1, "that") && !Es(e, p - 1, "which")) return false;
  uint8_t m = 3;
  uint8_t g = 0;
  ValoresDelAntecedente(c, e, nivel, invertido, m, g);
  TSalidaDePalabra& salida = e->Salidas[p - 1];
  salida.ClaseDeInsercion = 1;
  // The "a" has to be in place first, because the article is added to the text already there.
  salida.TextoInsertado.AssignPChar("a");
  AgregarArticuloDefinido(m, g, salida.TextoInsertado);
  return true;
}

}  // namespace

// The flow is reference verb, clause level, text, then side marks. `nivel` stays -1 until the
// level has been accepted, so a caller can tell "no level" from "level found but nothing written",
// although both return false.
bool TraducirPronombreRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t p, int32_t s, uint8_t persona, uint8_t genero,
                               int32_t regente, int32_t sentidoRegente, int32_t& nivel,
                               int32_t limpiarSiNada) {
  TRegGlobalIng* e = estado;
  nivel = -1;
  if (p < 0 || p > kUltimaPalabra) return false;
  int32_t v = VerboDeReferencia(contexto, e, p, s);

  const int32_t elegida = e->AcepcionElegida[p];
  const bool especial =
      regente == -2 && e->OrdenInvertido != 0 &&
      (v == -1 ? ObtenerSubcategoriaAcepcion(e, p, elegida) == 7
               : ObtenerAtributo2TraduccionAcepcion(e, p, elegida) == 7) &&
      EmpiezaAcepcionCon(e, p, elegida, "be ", 3) && ObtenerPalabrasExtraAcepcion(e, p, elegida) > 0;
  // Looks back for a "to" but goes no nearer the reference verb than v + 2, so the "to" of "wants
  // to see" is not taken. In "he wants a book to read" v is 1 and p is 5, and the "to" at 4 is
  // found.
  int32_t c = p + (especial ? 1 : -1);
  while (c >= 0 && (v < 0 || c > v + 2) && SeSalta(e, c)) --c;
  int32_t posicionTo = -1;
  bool toAntes = false;
  if (v == -1) {
    v = p;
    if (c > 0 && Es(e, c, "to")) posicionTo = c;
  } else if (c > v + 1 && Es(e, c, "to")) {
    posicionTo = c;
    toAntes = true;
    const char antes = Letra(e, c - 1);
    // A noun before the "to" owns the infinitive ("a book to read"), so the level is looked up
    // from p and not from the earlier verb.
    if (antes == 'H' || (antes == 'F' && Subcategoria(e, c - 1) > 2)) v = p;
  }

  int32_t referencia = ObtenerPalabraAsociadaAcepcion(e, v, e->AcepcionElegida[v]);
  if (referencia < 0) referencia = v;
  const int32_t encontrado = BuscarClausulaDePosicion(e, referencia);
  if (encontrado < 0) return false;
  TNivelDeClausula& n = e->NivelesDeClausula[encontrado];
  const bool invertido = EsAuxiliarInvertido(contexto, e, n.InicioDeClausula);
  if (!NivelAceptado(e, n, invertido, referencia, regente)) return false;
  nivel = encontrado;

  bool escrito = false;
  if (RegistroDeAcepcion(e, p, s) != nullptr) {
    if (regente == -1) {
      TTira traduccion(1, 1);
      ObtenerTextoTraduccionAcepcion(e, p, s, traduccion);
      escrito = SepararPalabraFinal(traduccion, n.TextoDeNivel, 1);
      // The word moved to the level's text must leave the pronoun's translation, or it would be
      // printed twice. Without a split the translation stays as it was.
      if (escrito) PonerTraduccionAcepcion(e, p, s, TextoDe(traduccion));
    } else if (regente >= 0) {
      escrito = true;
      if (EsTextoInglesAcepcion(e, regente, sentidoRegente, "to")) {
        n.TextoDeNivel.AssignPChar("a");
      } else {
        ObtenerTextoTraduccionAcepcion(e, regente, sentidoRegente, n.TextoDeNivel);
      }
    } else if (!RelativoDativo(contexto, e, encontrado, invertido, p)) {
      // This branch leaves `escrito` false: the "a" goes to an output slot, so the function
      // returns false and, when asked, still empties the level's text.
      ColocarAPersonal(e, n, p, especial);
    }
  }

  if (escrito) {
    e->PosicionPronombreRelativo = p;
    e->PosicionPronombreRelativo2 = encontrado;
    if (toAntes && posicionTo < p) PonerGeneroAcepcion(e, p, s, 1);
    uint8_t m = 3;
    uint8_t g = 0;
    // Called even when the article is left out, because it also marks the level below and may
    // settle an undecided antecedent.
    ValoresDelAntecedente(contexto, e, encontrado, invertido, m, g);
    if (!(persona == 255 && genero == 255)) AgregarArticuloDefinido(m, g, n.TextoDeNivel);
    n.MarcoDeClausula.MarcaDeArticulo = 1;
    // When "to" itself opens the clause, its slot prints "que", giving preposition, article and
    // "que" in that order.
    if (n.InicioDeClausula == posicionTo && posicionTo >= 0) {
      e->Salidas[posicionTo].ClaseDeInsercion = 1;
      e->Salidas[posicionTo].TextoInsertado.AssignPChar("que");
    }
    if (posicionTo >= 0) {
      e->AcepcionElegida[posicionTo] =
          static_cast<uint8_t>(BuscarAcepcionSinEntradaInglesa(e, posicionTo));
    }
  } else if (limpiarSiNada != 0) {
    // Removes text and article mark left by an earlier attempt on the same level.
    n.TextoDeNivel.AssignPChar("");
    n.MarcoDeClausula.MarcaDeArticulo = 0;
  }
  return escrito;
}

}  // namespace parlino
