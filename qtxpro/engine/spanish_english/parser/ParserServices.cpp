/*
 * Fills the default table of function pointers through which the parser driver, the recognizers
 * and the transfer walk call one another. Some entries are the built routines themselves; the
 * others are small adapters that fill an argument structure, supply fixed values for what the
 * table's signature leaves out, and call the real recognizer. An adapter for a recognizer hands
 * the constituent back through its last parameter. ServiciosDe is the way in: it returns the
 * sentence state's own table when there is one, else this one.
 */
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/AgreeingNounChoice.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClauseCandidateChoice.h"
#include "qtxpro/engine/spanish_english/parser/ClausePruning.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"
#include "qtxpro/engine/spanish_english/parser/CoordinatedContinuation.h"
#include "qtxpro/engine/spanish_english/parser/HeadNounModifiers.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/QuestionOpener.h"
#include "qtxpro/engine/spanish_english/parser/RelativeHeads.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/StatementOpener.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/NounGroupTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Returns true only when the recognizer succeeds and also left a node, so a caller may use the
// result after true without a nil test. The slot is not cleared here: after false it holds
// whatever the recognizer left in it.
bool ClausulaTrasCoordinador(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                             int32_t nivel, TNodoEsp* contextoA, TNodoEsp* contextoB, TNodoEsp* sujeto,
                             TNodoEsp*& resultado) {
  TArgumentosDeClausula a;
  a.Contexto = contexto;
  a.Estado = estado;
  a.Posicion = posicion;
  a.NodoDeContexto = contextoA;
  a.NodoDeContextoB = contextoB;
  a.SujetoDeContexto = sujeto;
  a.Nivel = nivel;
  return ReconocerClausulaEspanola(&a, resultado) && resultado != nullptr;
}

// The clause recognizer as the driver asks it: the tree is the context.
bool Clausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
              int32_t nivel, TNodoEsp* arbol, TNodoEsp*& resultado) {
  // The tree takes the place of context node A; context node B and the running subject exist only
  // for the probe after a coordinator, so they are nil here.
  return ClausulaTrasCoordinador(contexto, estado, posicion, nivel, arbol, nullptr, nullptr,
                                 resultado);
}

// The caller's context value is accepted for the table's signature but not passed on; the
// recognizer gets fixed arguments in its place. Unlike the neighbouring adapters this one returns
// the recognizer's answer as it is, so true alone does not promise a node.
bool TerminoDePreposicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion, int32_t,
                          TNodoEsp*& resultado) {
  return ReconocerTerminoDePreposicion(contexto, estado, posicion, true, 0, resultado);
}
// The agreement data of the group goes into a local and ends with the call, because the table's
// signature has no place for it. A caller that needs it must call ReconocerGrupoNominal directly.
bool GrupoNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                  int32_t nivel, TNodoEsp*& resultado) {
  TArgumentosDeGrupoNominal a;
  a.Nivel = nivel;
  TConcordanciaDeGrupo concordancia;
  return ReconocerGrupoNominal(contexto, estado, posicion, a, resultado, concordancia) &&
         resultado != nullptr;
}

// Drops the dictionary context, which the table's signature passes but the test on the clause does
// not need.
bool ClausulaDeVerboSoloNominal(TArchivosDiccionario*, TRegGlobalEsp* estado, TNodoEsp* clausula) {
  return EsClausulaDeSoloVerbo(estado, clausula);
}
// The verb of the last clause becomes the phrase's context node. The flag telling whether a clause
// was tried has no name here because it does not influence the result.
bool FrasePreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                        TNodoEsp* verbo, bool, int32_t nivel, TNodoEsp*& resultado) {
  TArgumentosDeFrasePreposicional a;
  a.Contexto = verbo;
  a.Nivel = nivel;
  return ReconocerFrasePreposicional(contexto, estado, posicion, a, resultado) && resultado != nullptr;
}

// Clears the slot first, so a failed call cannot leave the caller with the node of an earlier
// attempt. A `llamada` other than 1 or 2 keeps the argument structure's own defaults for
// coordination and the flags.
bool FraseNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                  int32_t nivel, uint8_t llamada, TNodoEsp* contextoA, TNodoEsp*& resultado) {
  resultado = nullptr;
  TArgumentosDeFraseNominal a;
  a.Nivel = nivel;
  a.ContextoA = contextoA;
  // The driver's calls: after "como" no coordination and the second of the
  // flags 19-21; at the start of a pass coordination and the third.
  if (llamada == 1) {
    a.Coordinar = false;
    // The array starts at flag 19, so index 1 is flag 20, and index 2 in the other branch is flag
    // 21.
    a.Indicadores19a21[1] = 1;
  } else if (llamada == 2) {
    a.Coordinar = true;
    a.Indicadores19a21[2] = 1;
  }
  return ReconocerFraseNominalEspanola(contexto, estado, posicion, resultado, a) && resultado != nullptr;
}

// The recognizer also reports through `conQue`; that answer stays in the local and callers of the
// table learn only whether a node was built.
bool Inciso(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion, int32_t nivel,
            TNodoEsp*& resultado) {
  bool conQue = false;
  return ReconocerInciso(contexto, estado, posicion, false, nivel, nullptr, conQue, resultado) &&
         resultado != nullptr;
}

bool ConstruccionConNexo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                         int32_t nivel, TNodoEsp*& resultado) {
  return ReconocerConstruccionConNexo(contexto, estado, posicion, nivel, resultado, nullptr) &&
         resultado != nullptr;
}

// `indicador` starts at 0 and is local, so no value in it reaches the caller. The antecedent may
// be nil when there is no node to modify.
bool ClausulaNoPersonal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                        TNodoEsp* antecedente, int32_t nivel, TNodoEsp*& resultado) {
  resultado = nullptr;
  uint8_t indicador = 0;
  return ReconocerClausulaNoPersonal(contexto, estado, posicion, antecedente, nivel, indicador, 0,
                                     resultado, nullptr) &&
         resultado != nullptr;
}

// The driver's adverb phrase: a list of adverbs, no adjectives (the
// adjective phrase is its own step).
bool FraseAdverbial(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion, int32_t nivel,
                    TNodoEsp*& resultado) {
  TArgumentosDeListaDePredicativos a;
  a.Nivel = nivel;
  return ReconocerListaDePredicativos(contexto, estado, posicion, a, resultado) && resultado != nullptr;
}

bool FraseAdjetival(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                    int32_t nivel, TNodoEsp*& resultado) {
  resultado = nullptr;
  TArgumentosDeFraseAdjetival a;
  a.Nivel = nivel;
  return ReconocerFraseAdjetivalEspanola(contexto, estado, posicion, a, resultado) &&
         resultado != nullptr;
}

// Asks only about number and gender; the remaining criteria of the query are passed as 0 or nil.
bool SustantivoCompatible(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                          uint8_t numero, uint8_t genero) {
  return HaySustCompatibleNumGen(contexto, estado, posicion, 'H', numero, genero, 0, 0, nullptr, 0,
                                 0, 0, 0);
}

void GrupoNominalEnOrdenIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                               TNodoEsp* grupo) {
  TransferirGrupoNominal(contexto, estado, dueno, 0, grupo);
}

// The reading's subcategory picks the lookup: 2 goes to the derived pronouns, anything else to the
// personal ones. The choice matters, since "mí" is known only to the derived lookup and gives 1
// there, while the personal lookup would leave the default 3. A missing reading or an unknown form
// also gives 3, because both analysis routines set that value before they look. Gender, semantic
// type and subject field are computed and dropped.
uint8_t PersonaDePronombrePersonal(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  uint8_t persona = 0;
  uint8_t genero = 0;
  int32_t tipo = 0;
  if (ObtenerSubcategoriaDeLectura(estado, palabra, lectura) == 2) {
    int32_t campo = 0;
    AnalizarPronombreDerivado(estado, palabra, lectura, persona, genero, tipo, campo);
  } else {
    AnalizarPronombrePersonal(estado, palabra, lectura, persona, genero, tipo);
  }
  return persona;
}

// The entries are matched to the members of TServiciosDelAnalizador by position alone, so the
// order here must follow the order of the declaration. Several neighbours have the same signature,
// for instance the two openers and the clause recognizer, or the adverb and adjective phrases; the
// compiler would accept them swapped. A new member needs its entry at the same place in both.
const TServiciosDelAnalizador kPorDefecto = {
    ReconocerApertura,
    ReconocerAperturaInterrogativa,
    Clausula,
    ConstruirClausulaDeTipo,
    ConstruirClausulaConQue,
    PodarCandidatosDeClausula,
    ClausulaEsPreferible,
    ClausulaDeVerboSoloNominal,
    GrupoNominal,
    ReconocerNucleoYModificadores,
    ReconocerRelativoConPreposicion,
    ReconocerRelativoSustantivado,
    FrasePreposicional,
    ConstruccionConNexo,
    Inciso,
    ClausulaNoPersonal,
    ReconocerContinuacionCoordinada,
    FraseNominal,
    FraseAdverbial,
    FraseAdjetival,
    ReconocerSegmentoEntreSignos,
    SustantivoCompatible,
    TerminoDePreposicion,
    DeshacerExpresionDePalabra,
    TransferirFraseNominalEsp,
    GrupoNominalEnOrdenIngles,
    TransferirClausula,
    TransferirClausulaRelativa,
    TransferirFrasePreposicional,
    PersonaDePronombrePersonal,
    ClausulaTrasCoordinador,
};

}  // namespace

// The reference is to a constant that lives as long as the program, so it may be kept, or copied
// to make a table that differs in a single entry.
const TServiciosDelAnalizador& ServiciosPorDefecto() { return kPorDefecto; }

// The choice is made for the whole table: a nil entry in the state's own table is not filled from
// the defaults, so such a table should start as a copy of them. The state holds only a pointer, so
// its table must outlive every lookup through that state. A nil state is allowed and gets the
// defaults.
const TServiciosDelAnalizador& ServiciosDe(const TRegGlobalEsp* estado) {
  return estado != nullptr && estado->Servicios != nullptr ? *estado->Servicios : kPorDefecto;
}

}  // namespace parlino
