/*
 * Reorders an analysed sentence by permuting three parallel arrays (source word, letter and sense
 * per target place) that start as a copy of the source order. OrdenarPalabrasDestino drives the
 * passes: clause rules first, then dates and years, split verbs, verb moves, adverbs, segments and
 * enclosing signs. MoverPalabraDestino makes the moves done here, while texts and article requests
 * are stored by place and do not travel with a word. A rule therefore moves a word first and
 * writes its preposition afterwards, and the signs come last.
 */
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/word_order/AdverbSeries.h"
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"
#include "qtxpro/engine/english_spanish/word_order/InterpretationRule.h"
#include "qtxpro/engine/english_spanish/word_order/NumberPhrases.h"
#include "qtxpro/engine/english_spanish/word_order/OfHowVerbFirst.h"
#include "qtxpro/engine/english_spanish/word_order/OrderPreparation.h"
#include "qtxpro/engine/english_spanish/word_order/SegmentPlacement.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetClauseRules.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"

namespace parlino {

namespace {

// The adjective at target word k is a day number or an ordinal in figures.
bool EsDiaONumero(TRegGlobalIng* e, int32_t k, bool& ordinal) {
  // Subcategory 8 is enough by itself; subcategory 1 counts only when the sense carries the
  // ordinal mark, so other adjectives of that subcategory are not taken for a day. The output flag
  // is written on each call, also when the result is false.
  const int32_t sub = SubcategoriaDe(e, k);
  ordinal = sub == 1 && EsOrdinalEnCifrasAcepcion(e, OrigenDe(e, k), SentidoDe(e, k));
  return sub == 8 || ordinal;
}

// 1: like/as + you/me become "tú"/"yo".
void TraducirComoYoTu(TRegGlobalIng* e, int32_t n) {
  for (int32_t s = 0; s + 1 < n; ++s) {
    const int32_t j = e->AcepcionElegida[s + 1];
    // The pair is sought in the source letters, since this step runs before the target arrays are
    // filled.
    if (e->LetrasAsignadas[s] != 'G' || e->LetrasAsignadas[s + 1] != 'F' ||
        ObtenerSubcategoriaAcepcion(e, s + 1, j) != 2) {
      continue;
    }
    if (!InglesElegido(e, s, "like") && !InglesElegido(e, s, "as")) continue;
    if (EsTextoInglesAcepcion(e, s + 1, j, "you")) {
      PonerTraduccionAcepcion(e, s + 1, j, "t\xFA");
    } else if (EsTextoInglesAcepcion(e, s + 1, j, "me")) {
      PonerTraduccionAcepcion(e, s + 1, j, "yo");
    }
  }
}

// 5 and 6a: the day goes before the month, a year gets "de"/"del", and the
// month gets its preposition.
void OrdenarFechas(TRegGlobalIng* e) {
  const int32_t m = ContarPalabrasDestino(e);
  for (int32_t s = 0; s < m; ++s) {
    bool ordinal = false;
    if (LetraDe(e, s) != 'H' || LetraDe(e, s + 1) != 'A' || !EsDiaONumero(e, s + 1, ordinal) ||
        !EsNombreDeMes(e, OrigenDe(e, s))) {
      continue;
    }
    if (ordinal) {
      MoverPalabraDestino(e, s + 1, s);
    } else {
      TTira ingles(1, 1);
      ObtenerTextoInglesAcepcion(e, OrigenDe(e, s + 1), SentidoDe(e, s + 1), ingles);
      std::string numero = TextoDe(ingles);
      const double valor = ValorDeNumeroIngles(numero);
      // A value above 31 cannot be a day, so the figure is read as a year and stays behind the
      // month: "May 1990" asks for "de", "May 2016" for "del". With "May 5" the 5 moves in front
      // of the month, whose own preposition is added later by OrdenarPalabrasDestino.
      if (valor > 31) {
        PonerPreposicionAntes(e, s + 1, 1, valor >= 2000 ? "del" : "de");
      } else {
        MoverPalabraDestino(e, s + 1, s);
      }
    }
    // Both places are used up; without this step a month just moved to s + 1 would be tried again
    // with the word after it.
    ++s;
  }
}

// 6b: a verb translation split over a particle that stands later
// ("poner" ... "en marcha").
void PartirTraduccionDeVerbo(TRegGlobalIng* e, int32_t s) {
  const int32_t w = OrigenDe(e, s);
  const int32_t j = SentidoDe(e, s);
  const TRegAcepcion* r = RegistroDeAcepcion(e, w, j);
  if (r == nullptr) return;
  const int32_t principal = e->PosicionVerboPrincipal;
  const bool expresion =
      ObtenerMarcaDeExpresionVerbalAcepcion(e, principal, e->AcepcionElegida[principal]) != 0;
  const int32_t p = ObtenerPosicionSiguienteEnUnidades(e, w, j);
  const int32_t extra = ObtenerPalabrasExtraAcepcion(e, w, j);
  // A split needs at least one word between verb and particle: with w = 2, p = 3 is left whole and
  // p = 4 is split. A position of 255 is refused, and so is the verb's own place.
  if (!((r->NumeroIngles == 1 || expresion) && extra > 0 && p != 255 && p != s && p - w > 1)) return;
  TTira primera(1, 1);
  TTira resto(1, 1);
  primera.AssignPChar(TextoDe(r->Traduccion));
  // A no-break space separates as a blank does.
  std::string t = TextoDe(primera);
  for (char& c : t) {
    if (c == '\xA0') c = ' ';
  }
  primera.AssignString(t);
  // Nothing has been written up to here, so a translation of one word stays as it was.
  if (!SepararRestoTrasPrimeraPalabra(primera, resto)) return;
  std::string verbo = TextoDe(primera);
  // The verb may need an "a" of its own before an object that now stands between its two halves.
  // The scan ends at a letter F or at a B of subcategory 1, and an expression verb skips it.
  if (!IgualesSinMayusculas(TextoDe(e->Salidas[w].TextoDeSalida), "a") && !expresion) {
    for (int32_t k = s + 1; k < p; ++k) {
      const char letra = LetraDe(e, k);
      if ((letra == 'B' && SubcategoriaDe(e, k) == 1) || letra == 'F') break;
      if (letra == 'H' && SubcategoriaDe(e, k) > 3 && SubcategoriaDe(e, k) != 255) verbo += " a";
    }
  }
  PonerTraduccionAcepcion(e, w, j, verbo.c_str());
  const std::string r2 = TextoDe(resto);
  if (!(r2 == "a" && LetraDe(e, p + extra) == ' ')) {
    e->Salidas[p].ClaseDeInsercion = 10;
    e->Salidas[p].TextoInsertado.AssignString(r2);
  }
}

// 9: the opening and closing signs of bracketed or quoted runs.
void ColocarSignosDeEncierro(TRegGlobalIng* e) {
  // A word without letter or chosen sense is asked through its sense 0, so it does not break a
  // marked run.
  auto marca = [e](int32_t k) {
    const int32_t w = OrigenDe(e, k);
    const uint8_t j = SentidoDe(e, k);
    const bool sinSentido = e->LetrasAsignadas[k] == ' ' || j == kSinAcepcion;
    return ObtenerMarcaEncierroAcepcion(e, w, sinSentido ? 0 : j);
  };
  const int32_t m = ContarPalabrasDestino(e);
  for (int32_t s = 0; s < m; ++s) {
    if (ObtenerMarcaEncierroAcepcion(e, OrigenDe(e, s), SentidoDe(e, s)) == 0) continue;
    // With marks on places 2, 3 and 4, the opening sign goes to place 2, the closing sign to place
    // 4, and the search resumes at 5. A run of one word gets both signs, in different fields of
    // one slot.
    int32_t fin = s;
    while (fin + 1 < m && marca(fin + 1) != 0) ++fin;
    TSalidaDePalabra& inicio = e->Salidas[s];
    inicio.ClaseDeInsercion = 1;
    const int32_t abre = ObtenerSignoAperturaAcepcion(e, OrigenDe(e, s), SentidoDe(e, s));
    // The sign goes ahead of text already inserted, so a preposition ends up inside it.
    std::string antes(1, static_cast<char>(abre));
    antes += TextoDe(inicio.TextoInsertado);
    inicio.TextoInsertado.AssignString(antes);
    TSalidaDePalabra& cierre = e->Salidas[fin];
    cierre.ClaseDeInsercion = 1;
    const int32_t cierra = ObtenerSignoCierreAcepcion(e, OrigenDe(e, fin), SentidoDe(e, fin));
    std::string despues = TextoDe(cierre.TextoDeSalida);
    despues += static_cast<char>(cierra);
    cierre.TextoDeSalida.AssignString(despues);
    s = fin;
  }
}

}  // namespace

bool EsOrdinalEnCifrasAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  return r != nullptr && r->MarcaOrdinal != 0;
}

void PonerMarcaOrdinalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                               uint8_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [valor](TRegAcepcion& r) { r.MarcaOrdinal = valor; });
}

// From A B C D, a move from 3 to 1 gives A D B C, and one from 0 to 2 gives B C A D. Both places
// are checked before anything is written. The article fields and ValorDeDestino are not shifted,
// so a caller sets them after the move.
void MoverPalabraDestino(TRegGlobalIng* e, int32_t desde, int32_t hasta) {
  const int32_t n = ContarPalabrasDeOracion(e);
  if (desde < 0 || desde >= n) {
    InformarErrorInterno(desde, "Palabra fuera de rango");
    return;
  }
  if (hasta < 0 || hasta >= n) {
    InformarErrorInterno(hasta, "Palabra fuera de rango");
    return;
  }
  const int32_t origen = e->OrigenDeDestino[desde];
  const char letra = e->LetrasDestino[desde];
  const uint8_t sentido = e->AcepcionesDestino[desde];
  auto copiar = [e](int32_t a, int32_t de) {
    e->OrigenDeDestino[a] = e->OrigenDeDestino[de];
    e->LetrasDestino[a] = e->LetrasDestino[de];
    e->AcepcionesDestino[a] = e->AcepcionesDestino[de];
  };
  // The shift starts at the place being vacated, so each value is read before it is overwritten.
  if (desde > hasta) {
    for (int32_t k = desde; k > hasta; --k) copiar(k, k - 1);
  } else {
    for (int32_t k = desde; k < hasta; ++k) copiar(k, k + 1);
  }
  e->OrigenDeDestino[hasta] = origen;
  e->LetrasDestino[hasta] = letra;
  e->AcepcionesDestino[hasta] = sentido;
}

void PonerNombresFinalesTras(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t lugar,
                             int32_t fin) {
  // For "bus station door" at places 1 to 3 with lugar 0: door goes to 1, then station, now last,
  // to 2, and bus stays at 3. A proper noun does not advance lugar, so later nouns are put in
  // front of it; lowering limite instead is what ends the loop.
  int32_t limite = fin;
  while (lugar < fin && lugar < limite && LetraDe(estado, fin) == 'H') {
    const bool propio = EsNombrePropioDe(estado, fin);
    // Agreement comes before the move because the reading is taken from place fin.
    ConcordarConLectura(contexto, estado, fin, LeerLecturaDestino(estado, fin));
    MoverPalabraDestino(estado, fin, lugar + 1);
    if (lugar + 1 < fin && !propio) {
      ++lugar;
    } else {
      --limite;
    }
  }
}

// A year in figures before a singular noun ("the 2016 prize", "the 1990
// war") follows the noun and the adjectives placed after it, with "de"
// ("el premio de 2016", "la guerra de 1990"); the article before it, which
// could only agree with the figure, agrees with the noun. Months keep the
// date order above; a plural noun after a figure is counted, not dated.
void ColocarAnoTrasNombre(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t m = ContarPalabrasDestino(e);
  for (int32_t s = 0; s + 1 < m; ++s) {
    if ((LetraDe(e, s) != 'H' && LetraDe(e, s) != 'A') || LetraDe(e, s + 1) != 'H') continue;
    const std::string ano = TraduccionDe(e, s);
    // Four digits without a leading zero count as a year: "1990" passes, "90" and "0800" do not.
    if (ano.size() != 4 || ano.find_first_not_of("0123456789") != std::string::npos || ano[0] == '0') continue;
    if (EsNombreDeMes(e, OrigenDe(e, s + 1))) continue;
    uint8_t numero = 0;
    uint8_t genero = 0;
    uint8_t masculino = 0;
    if (!ObtenerGeneroNumeroDestino(e, s + 1, numero, genero, masculino) || numero > 1) continue;
    // With the year at 1, the noun at 2 and an adjective at 3, tras becomes 3, and the move leaves
    // noun, adjective, year.
    int32_t tras = s + 1;
    while (tras + 1 < m && LetraDe(e, tras + 1) == 'A') ++tras;
    MoverPalabraDestino(e, s, tras);
    PonerPreposicionAntes(e, tras, 1, "de");
    // The noun now fills the year's old place, so the article at s - 1 stands directly before it.
    if (s > 0 && LetraDe(e, s - 1) == 'I') ConcordarPalabraDestino(contexto, e, s - 1, numero, genero, masculino, 0);
    s = tras;
  }
}

void OrdenarPalabrasDestino(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t rerun,
                            int32_t traducir) {
  const int32_t n = ContarCategoriasDesde(e->LetrasAsignadas, 0);
  TraducirComoYoTu(e, n);

  for (int32_t k = -1; k <= kUltimaPalabra; ++k) {
    e->LetrasDestino[k] = e->LetrasAsignadas[k];
    e->AcepcionesDestino[k] = e->AcepcionElegida[k];
    e->ValorDeDestino[k] = -1;  // no determiner moved onto the word yet
  }
  e->LetrasDestino[kUltimaPalabra + 1] = '\0';
  const int32_t largo = ContarPalabrasDestino(e);
  // The count depends on the letters and the terminator written above, so the identity order is
  // set last.
  for (int32_t k = 0; k < largo; ++k) e->OrigenDeDestino[k] = k;

  uint8_t primeraClausula = 1;
  if (traducir == 1) {
    if (e->OrdenInvertido != 0) AdelantarVerboEnInversion(e);
    PosponerSujetoDeExclamacion(e);
    TraducirAdverbiosTrasVerbo(contexto, e);
    PropagarGeneroDeVerbo(e);
  }
  for (int32_t c = 1; c <= e->ProfundidadDeClausula && c <= kMaxProfundidadDeClausula; ++c) {
    if (traducir == 1) {
      AplicarReglasDeClausulaDestino(contexto, e, c, static_cast<uint8_t>(rerun), primeraClausula);
    } else {
      AplicarReglasDeInterpretacion(e, c);
    }
  }

  // These two steps look at neighbouring target words and need the order the clause rules leave.
  OrdenarFechas(e);
  ColocarAnoTrasNombre(contexto, e);
  const int32_t m = ContarPalabrasDestino(e);
  for (int32_t s = 0; s < m; ++s) {
    bool ordinal = false;
    // The test reads the target order, so it catches days moved by OrdenarFechas as well as those
    // already written before the month.
    if (LetraDe(e, s) == 'A' && LetraDe(e, s + 1) == 'H' && EsDiaONumero(e, s, ordinal) &&
        EsNombreDeMes(e, OrigenDe(e, s + 1))) {
      PonerPreposicionAntesDeNombre(e, s + 1, 0, 0);
    } else if (LetraDe(e, s) == 'K') {
      PartirTraduccionDeVerbo(e, s);
    }
  }
  // Verbs move in a second loop because the splitting above relates target places to source words.
  for (int32_t s = 0; s < m; ++s) {
    if (LetraDe(e, s) == 'K') {
      const int32_t destino = ObtenerDestinoPrimeraAcepcion(e, OrigenDe(e, s));
      if (destino > -1) {
        MoverPalabraDestino(e, s, destino);
        continue;
      }
    }
    // The target place's own source word is the one asked about: once an
    // earlier place moved or dropped, target place s no longer holds source
    // word s.
    const int32_t w = OrigenDe(e, s);
    // "old enough" becomes "enough old" in target order, which gives "lo suficientemente" before
    // the adjective when the lexical letter was left open.
    if (s > 0 && EsTextoInglesAcepcion(e, w, SentidoDe(e, s), "enough") &&
        (LetraDe(e, s - 1) == 'C' || LetraDe(e, s - 1) == 'A') && LetraDe(e, s) != ' ') {
      if (e->LetraLexica[w] == kLetraAbierta) {
        PonerTraduccionAcepcion(e, w, SentidoDe(e, s), "lo suficientemente");
      }
      MoverPalabraDestino(e, s, s - 1);
    }
  }
  if (traducir == 1) OrdenarSeriesDeAdverbiosEnMente(e);
  ColocarSegmentosDestino(contexto, e);
  ColocarSignosDeEncierro(e);

  int32_t k = ContarPalabrasDestino(e) - 1;
  while (k > 1 && LetraDe(e, k) == ' ') --k;
  // A comma that carries a text of its own (the answer of a question tag,
  // "o s\xed") is no trailing comma: cutting it would lose that text.
  if (k > 0 && LetraDe(e, k) == ',' && TextoDe(e->Salidas[k].TextoDeSalida)[0] == '\0') {
    // The zero ends the target sentence here, which also drops the blank-lettered places skipped
    // behind the comma.
    e->LetrasDestino[k] = '\0';
  }
}

}  // namespace parlino
