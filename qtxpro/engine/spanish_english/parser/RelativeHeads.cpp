/*
 * Recognizes noun groups whose head noun is unspoken, such as "en la que vive", "el que venga" or
 * "quien come". The two group recognizers test the words at a position, build a hidden head on the
 * article or relative word, and look for a clause after it, in most patterns with that head as
 * antecedent. They then attach the pieces to the caller's group and move the position past them; a
 * failed attempt leaves both as they were. Category tests leave the matching reading in the shared
 * LecturaSeleccionada, so it has to be saved before the next test. Nodes stay in TNodoPropio
 * holders until Soltar hands them over.
 */
#include "qtxpro/engine/spanish_english/parser/RelativeHeads.h"

#include <initializer_list>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PhraseComplements.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Compares against the reading last selected in the state, so a category test on this same word
// has to come first; otherwise the reading number belongs to another word.
bool Forma(const TRegGlobalEsp* e, int32_t p, std::initializer_list<const char*> formas) {
  for (const char* f : formas) {
    if (LecturaTieneFormaEspanola(e, p, e->LecturaSeleccionada, f)) return true;
  }
  return false;
}

// The order of the two tests matters: the category test selects a reading and Forma then checks
// that one. After a true result, LecturaSeleccionada is the reading to save for the leaf.
bool PuedeConForma(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, char letra, uint8_t sub,
                   std::initializer_list<const char*> formas) {
  return PalabraPuedeSerCategoria(ctx, e, p, letra, sub) && Forma(e, p, formas);
}

// The agreement a relative word or article gives its implicit head.
void ConcordanciaDeRelativo(const TRegGlobalEsp* e, int32_t p, uint8_t lectura, uint8_t& persona, uint8_t& genero) {
  struct TFila {
    const char* Relativo;
    const char* Articulo;
    uint8_t Persona;
    uint8_t Genero;
  };
  // Persona 3 is singular and 6 plural; Genero 1 is masculine, 2 feminine, 0 neuter. One row
  // serves both the relative and the bare article, so "los" in "los que" yields 6 and 1, just as
  // "los cuales" does.
  static constexpr TFila kTabla[] = {{"el cual", "el", 3, 1},    {"la cual", "la", 3, 2},
                                     {"lo cual", "lo", 3, 0},    {"los cuales", "los", 6, 1},
                                     {"las cuales", "las", 6, 2}};
  // A word outside the table, such as "quien", leaves both values at 0.
  persona = 0;
  genero = 0;
  for (const TFila& f : kTabla) {
    if (LecturaTieneFormaEspanola(e, p, lectura, f.Relativo) || LecturaTieneFormaEspanola(e, p, lectura, f.Articulo)) {
      persona = f.Persona;
      genero = f.Genero;
      return;
    }
  }
}

// A hidden inserted head noun at the word, with the relative's reading.
TNodoEsp* NucleoImplicito(TRegGlobalEsp* e, int32_t p, uint8_t lectura, uint8_t persona, uint8_t genero) {
  // The head sits on the article's or relative's own word and takes no extra word. Its
  // PrimeraPalabra is also how later code recognizes it as the antecedent subject of a verb.
  TNodoEsp* n = CrearHojaDePalabra(e, nodo::kSustantivo, p, lectura);
  n->Insertado = 1;
  n->Oculto = 1;
  n->Persona = persona;
  n->Genero = genero;
  return n;
}

// 255 means "no reading", the same value the preposition fields use.
uint8_t LecturaDe(const TNodoEsp* n) { return n == nullptr ? 255 : n->LecturaElegida; }

// Runs the general clause recognizer and returns a node the caller must own, or null when no
// clause is found. `par` may be null, as it is for the bare relative words.
TNodoEsp* ClausulaComun(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel,
                        const TParDeContexto* par) {
  TArgumentosDeClausula c;
  c.Contexto = ctx;
  c.Estado = e;
  c.Posicion = p;
  c.Par = par;
  c.Nivel = nivel;
  TArgumentosDeClausula* bloque = nullptr;
  CrearArgumentosDeClausula(c, bloque);
  TNodoPropio r(e);
  bool hay = false;
  // The argument block is a plain pointer with no holder, so it has to be released on the
  // exception path as well as on the normal one.
  try {
    hay = ReconocerClausulaEspanola(bloque, r.ref());
  } catch (...) {
    LiberarArgumentosDeClausula(bloque);
    throw;
  }
  LiberarArgumentosDeClausula(bloque);
  return hay ? r.Soltar() : nullptr;
}

// `p` is the position of "que" itself, not of the word after it. The caller owns the result; null
// means no clause.
TNodoEsp* RelativaConQue(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel, TNodoEsp* antecedente) {
  TArgumentosDeRelativaConQue q;
  q.Antecedente = antecedente;
  q.Nivel = nivel;
  TNodoPropio r(e);
  return ReconocerClausulaRelativaConQue(ctx, e, p, q, r.ref()) ? r.Soltar() : nullptr;
}

// The antecedent preposition a relative clause may take as its companion word.
struct TPreposicionDeAntecedente {
  int32_t Posicion = -1;
  uint8_t Lectura = 255;
  TTira Forma{1, 1};
  // The text points into Forma, so it lasts as long as this object. With Posicion at -1 the result
  // is null, matching the "none" values of the other two fields.
  const char* Texto() const { return Posicion < 0 ? nullptr : Forma.Data; }
};

TNodoEsp* Relativa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel, TNodoEsp* antecedente,
                   const TPreposicionDeAntecedente& prep) {
  TNodoPropio r(e);
  return ReconocerClausulaRelativa(ctx, e, p, 0, nivel, 0, r.ref(), prep.Texto(), prep.Lectura, prep.Posicion,
                                   nullptr, antecedente)
             ? r.Soltar()
             : nullptr;
}

// A clause without a verb counts as not multiword; otherwise any expression length above 0
// qualifies.
bool VerboMultipalabra(TRegGlobalEsp* e, TNodoEsp* clausula) {
  const TNodoEsp* v = BuscarVerboDeClausula(clausula);
  return v != nullptr && ObtenerLongitudDeExpresion(e, v->PrimeraPalabra, v->LecturaElegida) > 0;
}

// Appends the children in order and moves the group's end and the position past the last.
void Agregar(TNodoEsp* grupo, std::initializer_list<TNodoEsp*> hijos, int32_t& posicion) {
  // Null children are skipped, so callers can pass a holder that was emptied on purpose. The final
  // position comes from the last child present, which is why the clause goes last.
  for (TNodoEsp* h : hijos) {
    if (h == nullptr) continue;
    AgregarHijo(grupo, h);
    // A leaf covers one word, while UltimaPalabra of a larger node is already the first word after
    // it. A leaf at 4 gives 5; a clause over words 5 to 8 has end 9 and gives 9.
    posicion = nodo::EsHoja(h->Tipo) ? h->PrimeraPalabra + 1 : h->UltimaPalabra;
  }
  grupo->UltimaPalabra = posicion;
}

// Copies values, so the head's semantic type has to be set before this is called.
void TomarConcordancia(TNodoEsp* grupo, const TNodoEsp* nucleo) {
  grupo->Persona = nucleo->Persona;
  grupo->Genero = nucleo->Genero;
  grupo->TipoSemantico = nucleo->TipoSemantico;
}

// "el que venga", "el que come pan": a clause after "el que" whose verb has
// no subject of its own leaves the relative as its subject.
bool SinSujetoPropio(const TNodoEsp* clausula, const TNodoEsp* v) {
  if (clausula == nullptr || v == nullptr || v->SujetoAntecedente != nullptr) return false;
  for (const TNodoEsp* h = clausula->PrimerHijo; h != nullptr; h = h->Siguiente) {
    // A noun or pronoun phrase counts as the subject when it stands before the verb. In "el que
    // come pan", "pan" follows "come" and is ignored. The loop looks at direct children and does
    // not descend into them.
    if ((h->Tipo == nodo::kFraseNominal || h->Tipo == nodo::kFrasePronominal) &&
        h->PrimeraPalabra < v->PrimeraPalabra) {
      return false;
    }
  }
  return true;
}

// Looks through all readings of the word, not a chosen one, because the word after the clause has
// not been given a reading here. Part of speech 9 is a verb and tense 4 the future.
bool PuedeSerFuturo(const TRegGlobalEsp* e, int32_t p) {
  for (uint8_t l = 0; l < ObtenerNumeroDeLecturas(e, p); ++l) {
    if (ObtenerParteDeOracionDeLectura(e, p, l) == 9 && ObtenerTiempoVerbalDeLectura(e, p, l) == 4) return true;
  }
  return false;
}

// Someone still to come is spoken of in the subjunctive ("el que venga
// será"): where the verb's word is also another verb's present ("vengar"),
// the subjunctive reading is the one meant. Both agree with the relative,
// so nothing in the clause itself tells them apart.
void PreferirSubjuntivoAnteFuturo(TRegGlobalEsp* e, TNodoEsp* v, int32_t siguiente) {
  // Changes the verb node in place. Suppose "venga" was read as tense 1, person 3, and the next
  // word is "será": the first verb reading with tense 6 and person 3 replaces it. Readings of
  // another person are passed over to keep the agreement, and with no match the node is unchanged.
  const int32_t w = v->PrimeraPalabra;
  if (ObtenerTiempoVerbalDeLectura(e, w, v->LecturaElegida) != 1 || !PuedeSerFuturo(e, siguiente)) return;
  const uint8_t persona = ObtenerPersonaDeLectura(e, w, v->LecturaElegida);
  for (uint8_t l = 0; l < ObtenerNumeroDeLecturas(e, w); ++l) {
    if (ObtenerParteDeOracionDeLectura(e, w, l) == 9 && ObtenerTiempoVerbalDeLectura(e, w, l) == 6 &&
        ObtenerPersonaDeLectura(e, w, l) == persona) {
      v->LecturaElegida = l;
      return;
    }
  }
}

// Any person counts here, and so does a reading of a different verb spelled the same way.
bool TieneLecturaSubjuntiva(const TRegGlobalEsp* e, int32_t w) {
  for (uint8_t l = 0; l < ObtenerNumeroDeLecturas(e, w); ++l) {
    if (ObtenerParteDeOracionDeLectura(e, w, l) == 9 && EsSubjuntivoLectura(e, w, l)) return true;
  }
  return false;
}

// The subject left out of the clause after "el que" is the relative itself
// when the clause tells of what someone does or did (indicative), or of
// someone still to come before a main verb in the future. A subjunctive
// before any other main verb may be a fact ("El que venga es bueno": that he
// comes is good), and so may a word that is also some verb's subjunctive.
bool EsRelativoDePersona(TRegGlobalEsp* e, TNodoEsp* v, int32_t siguiente) {
  // Has to run first, since it may change the chosen reading that the lines below examine.
  PreferirSubjuntivoAnteFuturo(e, v, siguiente);
  const int32_t w = v->PrimeraPalabra;
  if (EsSubjuntivoLectura(e, w, v->LecturaElegida)) return PuedeSerFuturo(e, siguiente);
  const uint8_t t = ObtenerTiempoVerbalDeLectura(e, w, v->LecturaElegida);
  // Reached with a non-subjunctive reading. "come", with no subjunctive reading, passes; "venga"
  // kept as a present before a verb that is not future fails, because the word also has a
  // subjunctive reading.
  return t >= 1 && t <= 3 && !TieneLecturaSubjuntiva(e, w);
}

}  // namespace

// Parses the clause twice from the same word, first with the preposition as companion word and
// then without it, and keeps at most one result. The caller owns `clausula`, which is null when
// false is returned.
bool ElegirClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* nodoDeContexto,
                            bool indicador, bool, uint8_t tipoDeClausula, int32_t nivel,
                            uint8_t lecturaDePreposicion, const char* preposicion, int32_t posicionDePreposicion,
                            TNodoEsp*& clausula, TNodoEsp* nucleo) {
  clausula = nullptr;
  if (estado == nullptr) return false;
  TRegGlobalEsp* e = estado;
  // The preposition and one more word come before the clause. In "en la que vive" the clause
  // starts at "que"; in "en la cual vive", where "la cual" is a single word, it starts at "vive".
  const int32_t p = posicionDePreposicion + 2;
  const int32_t objeto = EsTipoDeClausulaConObjeto(tipoDeClausula) ? 1 : 0;
  TNodoPropio primera(e);
  TNodoPropio segunda(e);
  ReconocerClausulaRelativa(contexto, e, p, 0, nivel, objeto, primera.ref(), preposicion, lecturaDePreposicion,
                            posicionDePreposicion, nodoDeContexto, nucleo);
  ReconocerClausulaRelativa(contexto, e, p, 0, nivel, objeto, segunda.ref(), nullptr, 255, -1, nodoDeContexto,
                            nucleo);
  const TNodoEsp* v1 = BuscarVerboDeClausula(primera.get());
  const TNodoEsp* v2 = BuscarVerboDeClausula(segunda.get());
  // After "lo" or "lo cual", the reading with the preposition is dropped if its verb refers to a
  // word and its reading has gender 3.
  if (v1 != nullptr && v1->PalabraReferencia >= 0 &&
      (PuedeConForma(contexto, e, posicionDePreposicion + 1, 'I', 0, {"lo"}) ||
       PuedeConForma(contexto, e, posicionDePreposicion + 1, 'F', 0, {"lo cual"})) &&
      ObtenerGeneroDeLectura(e, v1->PrimeraPalabra, v1->LecturaElegida) == 3) {
    primera.Reset();
    // v1 points into the tree just released, so it must be cleared before the comparison below.
    v1 = nullptr;
  }
  bool tomada = false;
  if (v1 != nullptr && v2 != nullptr) {
    // With no head the start is -1, so an antecedent subject standing on a real word counts as a
    // different one.
    const int32_t inicioNucleo = nucleo == nullptr ? -1 : nucleo->PrimeraPalabra;
    const bool otroSujeto = ObtenerSubcategoriaDeLectura(e, v1->PrimeraPalabra, v1->LecturaElegida) < 8 &&
                            v1->SujetoAntecedente != nullptr && v1->SujetoAntecedente->PrimeraPalabra != inicioNucleo;
    // The first candidate wins if its verb refers to this preposition, if its subject is not the
    // head, or if the second verb's level is at least as high. Levels 2 and 2 therefore keep the
    // first; 1 for the second against 2 for the first does not.
    if (v1->PalabraReferencia == posicionDePreposicion || otroSujeto ||
        ObtenerNivelDeLecturaONormal(e, v2->PrimeraPalabra, LecturaDe(v2)) >=
            ObtenerNivelDeLecturaONormal(e, v1->PrimeraPalabra, LecturaDe(v1))) {
      clausula = primera.Soltar();
      tomada = true;
    }
  } else if (primera.get() != nullptr) {
    // Here at least one candidate lacks a verb. The one with the preposition is taken if it
    // exists, even when it is the one without a verb.
    clausula = primera.Soltar();
    tomada = true;
  }
  TTira texto{1, 1};
  texto.AssignPChar(preposicion);
  const bool a = preposicion != nullptr && texto.CompareTextAnyApostrophe("a") == 0;
  // The clause without the preposition is a fallback for "a" or when the caller sets `indicador`.
  // With "en" and no indicator, a lone second candidate is discarded and the result is false.
  if (!tomada && segunda.get() != nullptr && (a || indicador)) clausula = segunda.Soltar();
  return clausula != nullptr;
}

// Matches preposition plus relative ("en la cual") or preposition plus article plus "que" or
// "cual". The position and the caller's group change after a clause has been chosen, not before.
bool ReconocerRelativoConPreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
                                     TEstadoDeGrupoNominal& grupo) {
  TRegGlobalEsp* e = estado;
  const int32_t p = posicion;
  if (e == nullptr || !PalabraPuedeSerCategoria(contexto, e, p, 'G', 0)) return false;
  const uint8_t lp = e->LecturaSeleccionada;
  TNodoPropio temporal(e, CrearNodo(e, nodo::kGrupoNominal, 0));
  TNodoEsp* t = temporal.get();
  t->PrimeraPalabra = p;
  TNodoPropio relativo(e);
  bool conArticulo = false;
  // The single-word relatives are tried before the article. In the article branch "cual" or "que"
  // is checked but gets no leaf here, because the clause is parsed from that word.
  if (PuedeConForma(contexto, e, p + 1, 'F', 0, {"la cual", "el cual", "lo cual", "las cuales", "los cuales"})) {
    relativo.Reset(CrearHojaDePalabra(e, nodo::kPronombre, p + 1, e->LecturaSeleccionada));
  } else if (PalabraPuedeSerCategoria(contexto, e, p + 1, 'I', 0)) {
    const uint8_t la = e->LecturaSeleccionada;
    if (!PuedeConForma(contexto, e, p + 2, 'B', 0, {"cual", "que"})) return false;
    relativo.Reset(CrearHojaDePalabra(e, nodo::kArticulo, p + 1, la));
    conArticulo = true;
  } else {
    return false;
  }
  uint8_t persona = 0;
  uint8_t genero = 0;
  const uint8_t lr = relativo.get()->LecturaElegida;
  ConcordanciaDeRelativo(e, p + 1, lr, persona, genero);
  TNodoPropio nucleo(e, NucleoImplicito(e, p + 1, lr, persona, genero));
  TTira forma{1, 1};
  // The text has to stay alive through the call below, which receives a pointer into it.
  CopiarFormaEspanolaDeLectura(e, p, lp, forma);
  TNodoPropio clausula(e);
  AnotarLecturaDeTipoDeGrupo();
  if (!ElegirClausulaRelativa(contexto, e, nullptr, false, conArticulo, grupo.Argumentos.TipoDeClausula,
                              grupo.Argumentos.Nivel + 1, lp, forma.Data, p, clausula.ref(), nucleo.get())) {
    return false;
  }
  const TNodoEsp* v = BuscarVerboDeClausula(clausula.get());
  uint8_t tipo = 0;
  // If the hidden head, recognized by its position p + 1, is the verb's subject, it takes the
  // semantic type that the verb requires. Otherwise "en" gives 4 and other prepositions leave 0.
  if (v != nullptr && ObtenerSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) <= 7 &&
      v->SujetoAntecedente != nullptr && v->SujetoAntecedente->PrimeraPalabra == p + 1) {
    tipo = ObtenerTipoSemanticoDeRestriccion(e, v->PrimeraPalabra, v->LecturaElegida);
  } else if (forma.CompareTextAnyApostrophe("en") == 0) {
    tipo = 4;
  }
  nucleo.get()->TipoSemantico = tipo;
  int32_t fin = p;
  // For "en la que vive" at 0, these two leaves move `fin` to 2 and the clause then moves it to 4.
  // The head goes in between through AgregarHijo, as it adds no word of its own.
  Agregar(t, {CrearHojaDePalabra(e, nodo::kPreposicion, p, lp), relativo.Soltar()}, fin);
  TNodoEsp* n = nucleo.Soltar();
  AgregarHijo(t, n);
  Agregar(t, {clausula.Soltar()}, fin);
  CopiarHijosANodo(e, t, grupo.Grupo);
  TomarConcordancia(grupo.Grupo, n);
  posicion += ContarPalabrasDeNodo(t);
  grupo.Grupo->UltimaPalabra = posicion;
  return true;
}

// Tries article plus "que", then adjective plus article plus "que", then a bare relative word.
// `tipoRelativo` tells which route succeeded, 1 to 6, and is 0 on failure. Once an opening with
// "que" matches, a missing clause ends the attempt without trying the later patterns.
bool ReconocerRelativoSustantivado(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
                                   uint8_t& tipoRelativo, TEstadoDeGrupoNominal& grupo) {
  tipoRelativo = 0;
  TRegGlobalEsp* e = estado;
  if (e == nullptr) return false;
  const TArgumentosDeGrupoNominal& a = grupo.Argumentos;
  const int32_t p = posicion;
  const int32_t nivel = a.Nivel + 1;
  // The group's arguments carry no antecedent-preposition flag, so no
  // preposition before the group is noted for the relative clause.
  const TPreposicionDeAntecedente prep;
  TNodoEsp* g = grupo.Grupo;

  // Article + "que".
  if (PalabraPuedeSerCategoria(contexto, e, p, 'I', 1) && PuedeConForma(contexto, e, p + 1, 'B', 2, {"que"})) {
    const uint8_t lq = e->LecturaSeleccionada;
    // The test on "que" moved the selected reading to the next word, so the article is tested
    // again to get its own reading back.
    PalabraPuedeSerCategoria(contexto, e, p, 'I', 1);
    const uint8_t la = e->LecturaSeleccionada;
    uint8_t persona = 0;
    uint8_t genero = 0;
    ConcordanciaDeRelativo(e, p, la, persona, genero);
    TNodoPropio articulo(e, CrearHojaDePalabra(e, nodo::kArticulo, p, la));
    TNodoPropio nucleo(e, NucleoImplicito(e, p, la, persona, genero));
    TNodoPropio que(e, CrearHojaDePalabra(e, nodo::kConjuncion, p + 1, lq));
    AnotarLecturaDeTipoDeGrupo();
    TParDeContextoPropio par(e, CrearParDeContexto(e, nucleo.get(), nullptr, a.Indicador, a.TipoDeClausula));
    TNodoPropio clausula(e);
    // 5 remains for "la", "los", "las" and "lo", and for "el" when no general clause follows. A
    // general clause after "el que" gives 2 for a fact or 3 for a person.
    uint8_t tipoSemantico = 5;
    const bool el = LecturaTieneFormaEspanola(e, p, la, "el");
    const bool lo = LecturaTieneFormaEspanola(e, p, la, "lo");
    // The general clause starts after "que", at p + 2, while the relative recognizers below start
    // on "que", at p + 1. The comma expression stores a candidate and then tests it, and the next
    // Reset replaces a failed one.
    if (el && (clausula.Reset(ClausulaComun(contexto, e, p + 2, nivel, par.get())), clausula.get() != nullptr)) {
      tipoSemantico = 2;
      tipoRelativo = 1;
      // At the start of a sentence, "el que" with a clause that has no
      // subject of its own is the one who does it ("El que venga será
      // bienvenido": whoever comes), not a fact ("the fact that he comes").
      TNodoEsp* v = BuscarVerboDeClausula(clausula.get());
      // SinSujetoPropio must stay ahead of the person test: it rejects a null verb, which the next
      // line would otherwise dereference.
      if (p == 0 && SinSujetoPropio(clausula.get(), v) &&
          ObtenerPersonaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) == 3 &&
          EsRelativoDePersona(e, v, clausula.get()->UltimaPalabra)) {
        tipoSemantico = 3;
      }
    } else if (lo && (clausula.Reset(Relativa(contexto, e, p + 1, nivel, nucleo.get(), {})), clausula.get() != nullptr)) {
      tipoRelativo = 3;
    } else if (clausula.Reset(RelativaConQue(contexto, e, p + 1, nivel, nucleo.get())), clausula.get() != nullptr) {
      tipoRelativo = 2;
      // A second parse replaces the first when it ends at the same word and has a multiword verb
      // where the first has none. The equal end keeps the words covered by the group the same.
      TNodoPropio otra(e, Relativa(contexto, e, p + 1, nivel, nucleo.get(), prep));
      if (otra.get() != nullptr && otra.get()->UltimaPalabra == clausula.get()->UltimaPalabra &&
          VerboMultipalabra(e, otra.get()) && !VerboMultipalabra(e, clausula.get())) {
        clausula.Reset(otra.Soltar());
        tipoRelativo = 3;
      }
    } else if (clausula.Reset(Relativa(contexto, e, p + 1, nivel, nucleo.get(), prep)), clausula.get() != nullptr) {
      tipoRelativo = 3;
    } else {
      return false;
    }
    nucleo.get()->TipoSemantico = tipoSemantico;
    // Clauses of types 2 and 3 already contain "que", so keeping the leaf would put that word in
    // the group twice. Agregar skips the emptied holder.
    if (tipoRelativo != 1) que.Reset();
    // Keeps a plain pointer, because Soltar passes the head to the group while its values are
    // still needed below.
    TNodoEsp* n = nucleo.get();
    int32_t fin = p;
    Agregar(g, {articulo.Soltar(), nucleo.Soltar(), que.Soltar(), clausula.Soltar()}, fin);
    if (tipoRelativo == 2) {
      // Adds further "que" clauses about the same head, as in "la que compró y que leyó". If no
      // clause follows the coordinator, `fin` has not moved and the conjunction or comma stays
      // outside the group.
      for (;;) {
        const bool conjuncion = PalabraPuedeSerCategoria(contexto, e, fin, 'B', 1);
        // The comma test is skipped once a conjunction matches, so the selected reading saved in
        // the next line belongs to whichever test succeeded.
        if (!conjuncion && !PalabraPuedeSerCategoria(contexto, e, fin, ',', 0)) break;
        const TCoordinadorPendiente coordinador{conjuncion ? 'B' : ',', fin, e->LecturaSeleccionada};
        TNodoEsp* otra = RelativaConQue(contexto, e, fin + 1, nivel + 1, n);
        if (otra == nullptr) break;
        Agregar(g, {CrearNodoDeCoordinador(e, coordinador), otra}, fin);
      }
    }
    TomarConcordancia(g, n);
    posicion = fin;
    return true;
  }

  // Adjective + article + "que".
  if (PalabraPuedeSerCategoria(contexto, e, p, 'A', 0)) {
    const uint8_t ladj = e->LecturaSeleccionada;
    if (PalabraPuedeSerCategoria(contexto, e, p + 1, 'I', 1)) {
      const uint8_t la = e->LecturaSeleccionada;
      if (PuedeConForma(contexto, e, p + 2, 'B', 0, {"que"})) {
        uint8_t persona = 0;
        uint8_t genero = 0;
        ConcordanciaDeRelativo(e, p + 1, la, persona, genero);
        TNodoPropio nucleo(e, NucleoImplicito(e, p + 1, la, persona, genero));
        // The que-clause recognizer is preferred and gives type 5; the general relative recognizer
        // is the fallback and gives 6. Both start on "que", so no leaf is made for it.
        TNodoPropio clausula(e, RelativaConQue(contexto, e, p + 2, nivel, nucleo.get()));
        tipoRelativo = 5;
        if (clausula.get() == nullptr) {
          clausula.Reset(Relativa(contexto, e, p + 2, nivel, nucleo.get(), prep));
          tipoRelativo = 6;
        }
        if (clausula.get() == nullptr) {
          // The type was already set to 6 for the second try and has to go back to 0 before
          // failing.
          tipoRelativo = 0;
          return false;
        }
        TNodoEsp* n = nucleo.get();
        int32_t fin = p;
        Agregar(g,
                {CrearHojaDePalabra(e, nodo::kAdjetivo, p, ladj), CrearHojaDePalabra(e, nodo::kArticulo, p + 1, la),
                 nucleo.Soltar(), clausula.Soltar()},
                fin);
        TomarConcordancia(g, n);
        posicion = fin;
        return true;
      }
    }
  }

  // A bare relative word.
  if (PuedeConForma(contexto, e, p, 'B', 2, {"que", "quien", "a quien", "cual"})) {
    const uint8_t lr = e->LecturaSeleccionada;
    const bool aQuien = LecturaTieneFormaEspanola(e, p, lr, "a quien");
    const bool persona = aQuien || LecturaTieneFormaEspanola(e, p, lr, "quien");
    // "a quien" is accepted in any mode, the other words when ModoRelativo is 1. The relative's
    // reading was saved above because this test on the next word can change the selection.
    if ((a.ModoRelativo == 1 || aQuien) && !PalabraPuedeSerCategoriaConTiempo(contexto, e, p + 1, 'J', 0, 0, 0)) {
      // Agreement is fixed at third person singular masculine, since these words carry no article
      // to take it from. The type is 3 for "quien" and "a quien", 2 for "que" and "cual".
      TNodoPropio nucleo(e, NucleoImplicito(e, p, lr, 3, 1));
      nucleo.get()->TipoSemantico = persona ? 3 : 2;
      TNodoPropio nexo(e, CrearHojaDePalabra(e, nodo::kConjuncion, p, lr));
      TNodoPropio clausula(e, ClausulaComun(contexto, e, p + 1, nivel, nullptr));
      if (clausula.get() == nullptr) return false;
      tipoRelativo = 4;
      TNodoEsp* n = nucleo.get();
      int32_t fin = p;
      // Head and connector stand on the same word, so both leave `fin` at p + 1. For "quien come"
      // at 0 it goes 1, 1 and then 2 after the clause.
      Agregar(g, {nucleo.Soltar(), nexo.Soltar(), clausula.Soltar()}, fin);
      TomarConcordancia(g, n);
      posicion = fin;
      return true;
    }
  }
  return false;
}

}  // namespace parlino
