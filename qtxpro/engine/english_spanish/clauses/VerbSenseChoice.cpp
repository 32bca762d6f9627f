/*
 * Settles which dictionary sense of a word stands once its clause is known, above all whether "be"
 * becomes "ser" or "estar", and recognizes some runs of words around verbs. For a predicate
 * adjective, the subcategory is first turned into a class, and that class drives the choice of
 * copula, which then pins the word through PalabraFijada so that later calls leave it alone. The
 * category tests report the sense they matched in the shared field AcepcionEncontrada, and the
 * next test may overwrite it. Callers therefore read it straight after the test they care about,
 * and the look-ahead helpers save and restore it.
 */
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"

#include <cstring>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr uint8_t kTiempoPreterito = 3;
constexpr uint8_t kTiempoImperfecto = 2;

// A following word that leaves "be" as "ser": committed as anything but an adverb, no
// conjunction that could open a clause, "now", or a pronoun.
bool SiguienteAdmiteSer(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t siguiente) {
  // Below the count of assigned letters a word already has its letter, so any letter but 'B'
  // settles the question without a dictionary test. A word assigned 'B', or one not yet assigned,
  // goes on to the tests below.
  if (siguiente < ContarCategoriasDesde(e->LetrasAsignadas, 0) && e->LetrasAsignadas[siguiente] != 'B') return true;
  if (!PuedeSerCategoriaConSubcategoriaMayor(c, e, siguiente, 'B', 1)) return true;
  if (EsTextoInglesAcepcion(e, siguiente, 0, "now")) return true;
  return PuedeSerCategoria(c, e, siguiente, 'F', 0);
}

// The adjective subcategory of a participle read as an adjective.
constexpr int32_t kSubcategoriaParticipio = 11;

// A predicate adjective after the copula at p (adverbs between) that no reading makes a
// participle: "was red" describes, "was written" is a passive.
bool AdjetivoNoParticipioTras(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t p) {
  // The callers read the sense their own last test found: this look leaves it as it was.
  const auto hallada = e->AcepcionEncontrada;
  const int32_t palabras = ContarPalabrasDeOracion(e);
  // Skips words that can be adverbs but not adjectives; one that could be either stops the run and
  // is judged as the adjective itself. If the run reaches the end of the sentence, the answer is
  // false.
  int32_t q = p + 1;
  while (q < palabras && PuedeSerCategoria(c, e, q, 'C', 0) && !PuedeSerCategoria(c, e, q, 'A', 0)) ++q;
  const bool adjetivo = q < palabras && PuedeSerCategoria(c, e, q, 'A', 0) &&
                        !PuedeSerCategoriaConTiempoComparado(c, e, q, 'A', 20, 0) &&
                        !PuedeSerCategoria(c, e, q, 'L', 0);
  e->AcepcionEncontrada = hallada;
  return adjetivo;
}

}  // namespace

int32_t ElegirSerOEstar(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                        int32_t claseAdjetivo) {
  // A position without an assigned letter has no chosen sense to read, so sense 0 stands in for
  // it.
  const int32_t s = p >= 0 && p < ContarCategoriasDesde(e->LetrasAsignadas, 0) ? e->AcepcionElegida[p] : 0;
  // "he's tired": the rule that read "'s" as "is" rather than "has" pinned its
  // first "be" sense; ser or estar is still open, as it is for "is".
  const bool isContraido = e->LetraLexica[p] == 'K' && e->AcepcionPreseleccionada[p] == s &&
                           EsTextoDeTokenPalabra(e, p, "'s");
  // The word must be "be" and still open, or be the contracted "'s" pinned to this same sense. A
  // copula that is already pinned, or that sits at PosicionSerOEstar, keeps what it has.
  if (!EsTextoInglesAcepcion(e, p, s, "be") || !(EsPalabraIndeterminada(e, p, 'K') || isContraido) ||
      p == e->PalabraFijada || p == e->PosicionSerOEstar) {
    return 0;
  }
  // The pin is set before the search, so the word stays pinned even when no matching Spanish sense
  // turns up and the chosen sense is left unchanged.
  e->PalabraFijada = p;
  uint8_t tiempo = static_cast<uint8_t>(ObtenerTiempoVerbalAcepcion(e, p, s));
  const char* verbo = "ser";
  // Class 1 or lower gives "estar" whatever follows; a higher class gives "ser" if the next word
  // allows it. With the preterite, "was tired" (class 1) goes from tense 3 to 2, "estaba", while
  // "was written" (class 11) keeps 3, "fue".
  if (!(claseAdjetivo > 1 && SiguienteAdmiteSer(contexto, e, p + 1))) {
    verbo = "estar";
    // "was" read with "estar" is a state in the past: "estaba".
    if (tiempo == kTiempoPreterito) tiempo = kTiempoImperfecto;
  } else if (tiempo == kTiempoPreterito && AdjetivoNoParticipioTras(contexto, e, p)) {
    // So is "was" with "ser" before a predicate adjective: "era rojo".
    tiempo = kTiempoImperfecto;
  }
  // The pinned sense would answer every search: the senses of "be" are looked through.
  if (isContraido) e->AcepcionPreseleccionada[p] = kAcepcionPendiente;
  const uint8_t f = BuscarAcepcionPorTraduccion(e, p, verbo, 'K');
  // The preselection is put back on the sense found, or on the old one if the search failed, so
  // the contracted word does not stay pending.
  if (isContraido) e->AcepcionPreseleccionada[p] = static_cast<uint8_t>(f == kSinAcepcion ? s : f);
  if (f == kSinAcepcion) return 0;
  TAcepcion* origen = AcepcionDePalabra(e, p, s);
  TAcepcion* destino = AcepcionDePalabra(e, p, f);
  if (origen == nullptr || destino == nullptr) return 0;
  const TRegAcepcion& o = origen->Registro();
  TRegAcepcion& d = destino->Registro();
  // Going back from estar to ser (a rule re-decides after the copula was unpinned):
  // the imperfect was estar's reading of a preterite, which the ser sense still holds
  // ("were written" -> "fueron escritas", not "eran").
  const bool preteritoDeSer = verbo[0] == 's' && tiempo == kTiempoImperfecto &&
                              d.Tiempo == kTiempoPreterito && s != f &&
                              BuscarAcepcionPorTraduccion(e, p, "estar", 'K') == s;
  // From here the new sense takes over what the clause rules had stored on the old one. The sense
  // records are separate, so anything not copied before the switch of AcepcionElegida would be
  // lost to later readers of the chosen sense. When both are the same sense, the copies change
  // nothing but the tense.
  if (!preteritoDeSer) d.Tiempo = tiempo;
  PonerPersonaAcepcion(e, p, f, o.Persona);
  d.Genero = o.Genero;
  d.CodigoDeConstruccion = o.CodigoDeConstruccion;
  d.Numero = o.Numero;
  d.ModoDePersona = o.ModoDePersona;
  // The inverted clause marked the verb it fronts ("have you been"): the
  // copula chosen keeps that mark, as any change of the chosen sense does.
  d.MarcaDeClausula = o.MarcaDeClausula;
  e->AcepcionElegida[p] = f;
  return 0;
}

void ElegirSerOEstarTrasAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t adjetivo) {
  const int32_t copula = e->VerboCopulativo;
  // Applies only when the copula is the clause's own verb and the adjective stands directly after
  // it; with an adverb between them nothing is decided here.
  if (copula < 0 || copula != e->VerboDeClausula || adjetivo != copula + 1) return;
  if (e->LetrasAsignadas[adjetivo] != 'A') return;
  const int32_t sub = ClaseDePredicadoParaSerOEstar(
      contexto, e, adjetivo, ObtenerSubcategoriaAcepcion(e, adjetivo, e->AcepcionElegida[adjetivo]));
  // Subcategory 0 gives no basis for a choice, so the copula stays open.
  if (sub > 0) ElegirSerOEstar(contexto, e, copula, sub);
}

int32_t ClaseDePredicadoParaSerOEstar(TArchivosDiccionario* contexto, TRegGlobalIng* e,
                                      int32_t adjetivo, int32_t subcategoria) {
  // Only subcategory 1 directly followed by "by" can change. "Closed by John" goes from 1 to 11,
  // and since 11 is above 1 the copula can then become "ser".
  if (subcategoria != 1 || adjetivo + 1 >= ContarPalabrasDeOracion(e) ||
      !EsTextoDeTokenPalabra(e, adjetivo + 1, "by")) {
    return subcategoria;
  }
  // The callers read the sense their own last test found: this look leaves it as it was.
  const auto hallada = e->AcepcionEncontrada;
  const bool participio = PuedeSerCategoriaConTiempoComparado(contexto, e, adjetivo, 'A', 20, 0);
  e->AcepcionEncontrada = hallada;
  return participio ? kSubcategoriaParticipio : subcategoria;
}

bool EsVerboParaSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t tipo,
                       int32_t d, int32_t sujeto) {
  const int32_t clase = ObtenerTipoSemanticoDePalabra(contexto, e, sujeto);
  // A sense compatible with the subject's semantic type is enough. Failing that, the verb must
  // pass the 'K' test with subcategory 6 and have an adjective phrase starting at the next word;
  // where that phrase ends is not passed on.
  if (ElegirAcepcionVerbalCompatible(e, d, tipo, clase) != 0) return true;
  int32_t fin = -1;
  return PuedeSerCategoria(contexto, e, d, 'K', 6) &&
         ReconocerFraseAdjetival(contexto, e, 0, d + 1, fin, false);
}

bool UnirExpresionDePalabraAbierta(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p) {
  if (EsLecturaLiteral(e, p)) return false;
  if (e->PermitirExpresiones == 0 || p < 0 || p >= ContarPalabrasDeOracion(e) ||
      e->LetraLexica[p] != kLetraAbierta) {
    return false;
  }
  const int32_t n = ContarAcepciones(e, p);
  int32_t larga = -1;
  int32_t simple = -1;
  int32_t extra = 0;
  for (int32_t j = 0; j < n; ++j) {
    const TAcepcion* a = AcepcionDePalabra(e, p, j);
    const TRegAcepcion& r = a->Registro();
    // Keeps the first single-word sense and the longest multiword one outside category 10. The
    // comparison is strict, so the earlier sense wins a tie: extra words 0, 2, 1, 2 give simple =
    // 0 and larga = 1.
    if (r.PalabrasExtra == 0) {
      if (simple < 0) simple = j;
    } else if (r.Categoria != 10 && r.PalabrasExtra > extra) {
      larga = j;
      extra = r.PalabrasExtra;
    }
  }
  if (larga < 0 || simple < 0) return false;
  // Joined already (a restart keeps the join): switching again from the single-word sense would
  // take one more word from the list each time.
  const uint8_t elegida = e->AcepcionElegida[p];
  // The index is checked first because the chosen value may lie outside the sense list.
  if (elegida < n && AcepcionDePalabra(e, p, elegida)->Registro().PalabrasExtra == extra) return false;
  PonerLecturaLiteralPrimeraAcepcion(e, p, 1);
  uint8_t division = 0;
  if (!CambiarAlcanceDeAcepcion(contexto, e, p, larga, simple, division, 0)) return false;
  // Raised only after the switch succeeded; the literal-reading mark above is set even if the
  // switch then fails.
  e->IndicadorPalabraAbierta = 1;
  return true;
}

bool AjustarAtributo2DePalabra(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                               char letra, int32_t valor) {
  // Only words before PalabraActual that are still open for this letter, and not pinned, may be
  // changed.
  if (p >= e->PalabraActual || !EsPalabraIndeterminada(e, p, letra) || p == e->PalabraFijada) {
    return false;
  }
  const int32_t s = e->AcepcionElegida[p];
  if (ObtenerAtributo2TraduccionAcepcion(e, p, s) == valor) return true;
  if (!PuedeSerCategoriaConSubtipo(contexto, e, p, valor, letra)) return false;
  const int32_t f = e->AcepcionEncontrada;
  const TAcepcion* a = AcepcionDePalabra(e, p, f);
  const TAcepcion* b = AcepcionDePalabra(e, p, s);
  // Both senses must cover the same number of extra words; otherwise the switch would change how
  // much of the sentence this word takes up.
  if (a == nullptr || b == nullptr || a->Registro().PalabrasExtra != b->Registro().PalabrasExtra) {
    return false;
  }
  CambiarAcepcionElegida(contexto, e, p, f, 0);
  return true;
}

bool ReconocerAdverbiosAntesDeVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c,
                                    int32_t limite, char* letras, uint8_t* acepciones) {
  // The two strings grow in step, one letter and one sense per word, while c moves to the last
  // word accepted. From c = 3, "quickly and quietly running" can give "CBCK", with the verb at
  // word 7.
  std::string patron;
  std::basic_string<uint8_t> sentidos;
  auto Es = [&](int32_t w, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(contexto, e, w, letra, sub);
  };
  // An adverb that can modify another: complement code other than 1.
  auto Modificador = [&](int32_t w) {
    return Es(w, 'C') && ObtenerComplementoAcepcion(e, w, e->AcepcionEncontrada) != 1;
  };
  auto Enlace = [&](int32_t w) { return Es(w, 'M') || Es(w, 'B', 1) || Es(w, ',') || Es(w, 'C'); };
  for (int32_t vueltas = 0; vueltas <= kUltimaPalabra; ++vueltas) {
    // A comma or conjunction joins the run only between adverbs: one must already be stored and
    // another able to modify must follow. There is no continue, so that following adverb is tested
    // in the same pass.
    if (!patron.empty() && Modificador(c + 2) && (Es(c + 1, ',') || Es(c + 1, 'B', 1))) {
      const bool coma = Es(c + 1, ',');
      // The comma test ran last, so the conjunction test is repeated to put the conjunction's
      // sense in AcepcionEncontrada before it is stored.
      if (!coma) Es(c + 1, 'B', 1);
      patron += coma ? ',' : 'B';
      sentidos += static_cast<uint8_t>(e->AcepcionEncontrada);
      ++c;
    }
    if (Es(c + 1, 'C') && !EsTextoDeTokenPalabra(e, c + 1, "some")) {
      uint8_t h = static_cast<uint8_t>(e->AcepcionEncontrada);
      const bool so = EsTextoDeTokenPalabra(e, c + 1, "so");
      // "So" counts as an adverb here only right after a comma or conjunction; other adverbs are
      // judged by their complement code.
      const bool admitido = so ? (c > 0 && (Es(c, ',') || Es(c, 'B', 1)))
                               : ObtenerComplementoAcepcion(e, c + 1, h) != 1;
      if (admitido) {
        // Before another modifying adverb, the subcategory 1 sense is preferred if the word has
        // one. The look at c + 2 comes first so that the sense read afterwards belongs to c + 1.
        if (Modificador(c + 2) && Es(c + 1, 'C', 1)) h = static_cast<uint8_t>(e->AcepcionEncontrada);
        if (Enlace(c + 2)) {
          patron += 'C';
          sentidos += h;
          ++c;
          continue;
        }
      }
    }
    // Second chance for a pair: a subcategory 1 adverb that modifies the next one. Both are taken
    // together or not at all, and what follows them must be able to continue the run.
    if (Es(c + 1, 'B') || !Es(c + 1, 'C', 1)) break;
    const uint8_t primera = static_cast<uint8_t>(e->AcepcionEncontrada);
    if (!Modificador(c + 2)) break;
    const uint8_t segunda = static_cast<uint8_t>(e->AcepcionEncontrada);
    if (!Enlace(c + 3)) break;
    patron += "CC";
    sentidos += primera;
    sentidos += segunda;
    c += 2;
  }
  // The word after the run must have the 'M' reading and lie in the verb range or at the expected
  // verb position. It is written to the pattern as 'K'. Without any adverbs the pattern is just
  // "K".
  const bool verbo = Es(c + 1, 'M') &&
                     (c + 1 >= e->InicioDeRangoVerbal || c + 1 == e->PosicionVerbalEsperada);
  if (!verbo) {
    letras[0] = '\0';
    e->LongitudDePatron = 0;
    return false;
  }
  patron += 'K';
  sentidos += static_cast<uint8_t>(e->AcepcionEncontrada);
  // A pattern longer than limite is cut and the result is still true; a negative limite counts as
  // 0. The terminator goes after the last letter, so letras needs room for limite + 1 characters.
  const auto largo = std::min<std::size_t>(patron.size(), static_cast<std::size_t>(std::max(limite, 0)));
  e->LongitudDePatron = static_cast<int32_t>(largo);
  std::memcpy(letras, patron.data(), largo);
  letras[largo] = '\0';
  std::memcpy(acepciones, sentidos.data(), largo);
  return true;
}

bool BuscarExpresionCandidataPorPosicion(TRegGlobalIng* e, int32_t posicion, int32_t& numero) {
  // Candidates are numbered from 1, and the first that fits wins. On failure numero keeps its old
  // value.
  const int32_t cuantas = std::min(e->NumeroDeExpresiones, kMaxExpresionesCandidatas);
  for (int32_t k = 1; k <= cuantas; ++k) {
    const TExpresionCandidata& x = e->ExpresionesCandidatas[k];
    if (x.PosicionDeEntrada != posicion || !TerminaEnQue(x.TextoEspanol) || x.TipoDeConstruccion < 7) {
      continue;
    }
    // Construction type 10 also needs a clause verb of person 3 or 6 whose preceding word, adverbs
    // skipped, is not "he", "she" or a noun of category 7 and subcategory 5. With nothing before
    // the verb the candidate stands.
    if (x.TipoDeConstruccion == 10) {
      const int32_t v = e->VerboDeClausula;
      const int32_t persona = ObtenerPersonaAcepcion(e, v, e->AcepcionElegida[v]);
      if (v < 0 || (persona != 3 && persona != 6)) continue;
      int32_t antes = v - 1;
      while (antes >= 0 && e->LetrasAsignadas[antes] == 'C') --antes;
      if (antes >= 0) {
        const int32_t s = e->AcepcionElegida[antes];
        const bool pronombre =
            EsTextoDeTokenPalabra(e, antes, "he") || EsTextoDeTokenPalabra(e, antes, "she");
        const bool nombrePersonal =
            ObtenerCategoriaAcepcion(e, antes, s) == 7 && ObtenerSubcategoriaAcepcion(e, antes, s) == 5;
        if (pronombre || nombrePersonal) continue;
      }
    }
    numero = k;
    return true;
  }
  return false;
}

bool HayImperativoTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c,
                                int32_t& fin) {
  // The first two work patterns serve as scratch space, so their earlier contents are lost.
  char* patron = e->PatronesDeTrabajo[0].data();
  auto* sentidos = reinterpret_cast<uint8_t*>(e->PatronesDeTrabajo[1].data());
  int32_t posterior = 0;
  if (!ReconocerSerieDeAdverbios(contexto, e, c - 1, 2, 6, patron, sentidos, posterior)) return false;
  const auto n = static_cast<int32_t>(strnlen(patron, e->PatronesDeTrabajo[0].size()));
  // The last letter of the pattern marks the word to test: with c = 5 and three letters, that is
  // word 7. fin is written only on success.
  if (!PuedeSerImperativo(contexto, e, c - 1 + n)) return false;
  fin = c - 1 + n;
  return true;
}

bool EsPronombreNoPosesivo(TRegGlobalIng* e, int32_t p, uint8_t salidas) {
  // With salidas set, p is an output slot: letter and sense come from the output arrays, and the
  // subcategory is looked up on the source word behind that slot.
  const int32_t w = salidas != 0 ? e->OrigenDeDestino[p] : p;
  const char letra = salidas != 0 ? e->LetrasDestino[p] : e->LetrasAsignadas[p];
  const int32_t s = salidas != 0 ? e->AcepcionesDestino[p] : e->AcepcionElegida[p];
  return letra == 'F' && ObtenerSubcategoriaAcepcion(e, w, s) != 3;
}

bool EsBeConAdjetivoDePersona(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t p,
                              int32_t c) {
  if (!EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "be")) return false;
  // A preceding "it" or "that" is enough, and word c is then not examined.
  if (HayItOThatAntes(e, p, p)) return true;
  return ObtenerTipoDeSujetoAcepcion(e, p, e->AcepcionElegida[p]) == 3 &&
         PuedeSerCategoria(contexto, e, c, 'A', 1);
}

}  // namespace parlino
