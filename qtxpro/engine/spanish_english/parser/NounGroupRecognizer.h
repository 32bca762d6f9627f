// The noun-group recognizer: at a word position, the core of a Spanish noun
// phrase (quantifier, article, determiners, degree adverbs, adjectives) up to
// its head, which the head builder adds with what follows it. Every answer
// is remembered in the state's noun-group memo. A group that fails after its
// article records the sentence's grammar error (wrong number or gender of the
// article), which stands only if the finished tree leaves that article
// outside every noun group.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TEntradaMemo;

// What the caller asks of the recognizer.
struct TArgumentosDeGrupoNominal {
  int32_t Nivel = 0;
  // 0: no bare relative heads ("el que", "quien") are tried; other values
  // are handed to that recognizer.
  uint8_t ModoRelativo = 0;
  // The caller took the determiners already: no quantifier, article or
  // determiner step.
  bool SinDeterminantes = false;
  // The head noun without what follows it.
  bool SoloNucleo = false;
  // Only the answer and the agreement count; no tree is handed back.
  bool SoloPrueba = false;
  // The choice among alternatives by the verb after the group: one of the
  // two checks and `ElegirPorVerbo`, with a verb context node. The first
  // check also keeps an adjective as the head when an agreeing verb follows
  // it directly.
  bool ComprobarVerbo = false;
  bool ComprobarVerboTrasGrupo = false;
  bool ElegirPorVerbo = false;
  TNodoEsp* NodoDeVerbo = nullptr;
  // The caller's clause context, handed on unchanged.
  uint8_t TipoDeClausula = 0;
  uint8_t Indicador = 0;
  TNodoEsp* ContextoDeClausula = nullptr;
  TNodoEsp* ContextoPrevio = nullptr;
};

// How many times a group recognition on this thread has read its clause
// type (`TArgumentosDeGrupoNominal::TipoDeClausula`): a recognition during
// which the count stays the same gives the same for a call of any type, and
// the memo keeps its result for every type. Every reader of that argument
// counts its read.
void AnotarLecturaDeTipoDeGrupo();
uint64_t LecturasDeTipoDeGrupo();

// The agreement of a group: person 1-6, gender, semantic type, subject field.
struct TConcordanciaDeGrupo {
  uint8_t Persona = 0;
  uint8_t Genero = 0;
  uint8_t TipoSemantico = 0;
  int32_t CampoTematico = 0;
};

// Article kinds of a group.
inline constexpr uint8_t kArticuloEl = 1;
inline constexpr uint8_t kArticuloUna = 2;
inline constexpr uint8_t kOtroArticulo = 3;

// The working state of one recognition, which the head builder and the
// relative-head recognizers share with it.
struct TEstadoDeGrupoNominal {
  TArgumentosDeGrupoNominal Argumentos;
  TNodoEsp* Grupo = nullptr;  // kind 2, owned until handed out
  uint8_t NumeroRequerido = 0;  // 0 not fixed yet
  uint8_t GeneroRequerido = 0;
  uint8_t TipoDeArticulo = 0;
  int32_t PosicionDeArticulo = -1;
  int32_t PosicionDeArticuloDefinido = -1;
  int32_t PosicionDeDeterminante = -1;
  int32_t PosicionDeAdjetivoConSer = -1;
  // The last element taken: 'I' article, 'A' adjective, 'C' adverb, 'B'
  // conjunction, ',' comma; 0 none.
  char UltimaLetra = 0;
  TNodoEsp* UltimoDeterminante = nullptr;  // in the group, not owned
  int32_t PalabraNucleo = -1;
  uint8_t LecturaNucleo = 255;
  bool Exito = false;
  TEntradaMemo* Alternativas = nullptr;  // newest first
  TConcordanciaDeGrupo Concordancia;
  TTira TextoDeArticulo{100, 10};
};

// The recognizer. On success `resultado` is the group (nil in test-only
// mode) and `concordancia` its agreement; on failure nil and zeros.
bool ReconocerGrupoNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                           int32_t posicion, const TArgumentosDeGrupoNominal& argumentos,
                           TNodoEsp*& resultado, TConcordanciaDeGrupo& concordancia);

// The recognizer for a caller that keeps only the group: its agreement is
// written on the group node; nil when there is none.
TNodoEsp* ReconocerGrupoConConcordancia(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                        int32_t posicion, const TArgumentosDeGrupoNominal& argumentos);

// When the word at the position can be a noun agreeing with the group's
// requirement, keeps as an alternative a copy of the group with that word as
// its head (and what follows it); true when one was kept.
bool GuardarAlternativaConNucleo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, TEstadoDeGrupoNominal& grupo);

// Each adjective child of a noun group takes its adjective reading that best
// fits the head's semantic type and subject field. Any other node is left
// alone. Answers the node.
TNodoEsp* AjustarLecturasDeAdjetivos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                     TNodoEsp* grupo, uint8_t tipoSemantico, int32_t campo);

// A preposition followed by "el cual" (and its forms) or by an article and
// "cual" or "que".
bool EsPreposicionConRelativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t posicion);

// The word opens a subordinate clause: a conjunction of subcategory 2-10, a
// preposition with a relative, an article between a pronoun and "que", or a
// preposition and such a conjunction; never right after a comma.
bool EmpiezaClausulaSubordinada(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                int32_t posicion);

// After the parse: a recorded article error stands only when the tree
// leaves that article outside every noun group; otherwise code and message
// are cleared.
void ConfirmarErrorDeArticulo(TRegGlobalEsp* estado);

}  // namespace parlino
