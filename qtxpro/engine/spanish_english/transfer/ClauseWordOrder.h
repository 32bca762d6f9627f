// A Spanish clause in English order: subject before the verb, objects after
// it, "a"-phrases and clitics as English objects, the English subject
// ("there", "it", a pronoun) and the question's auxiliary. It works on the
// roles the clause transfer has collected.
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The constituents of one clause and the roles taken from them.
struct TRolesDeClausula {
  static constexpr int32_t kMaximo = 7;
  std::array<TNodoEsp*, kMaximo> Constituyentes{};
  int32_t Cantidad = 0;
  TNodoEsp* Sujeto = nullptr;
  TNodoEsp* Verbo = nullptr;
  TNodoEsp* Pronombre1 = nullptr;
  TNodoEsp* Pronombre2 = nullptr;
  TNodoEsp* ConA = nullptr;
  TNodoEsp* Adverbial = nullptr;
  TNodoEsp* Infinitiva = nullptr;
  TNodoEsp* VerboInfinitivo = nullptr;
  TNodoEsp* GrupoComplemento = nullptr;
  bool SubordinadaDePasado = false;
  bool InfinitivaTratada = false;
  bool ObjetoComoSujeto = false;
  // For an infinitive clause governed by a verb: that verb's clitic pair
  // and person.
  uint8_t CliticosDelPrincipal = 0;
  uint8_t PersonaDelPrincipal = 0;
  // The parse left the clause's subject just before it.
  bool SujetoDelante = false;
  // The pronominal handlers have treated the clause: only the "ser",
  // companion-word, "encima", question and leading-adverb steps follow.
  bool Pronominal = false;
  // The verb's first clitic as the clause recorded it, before a clitic
  // that repeats the verb's own person was dropped.
  uint8_t CliticoAlRegistrar = 0;

  // A constituent beyond the seventh is walked but takes no role.
  void Registrar(TNodoEsp* n) {
    if (Cantidad < kMaximo) Constituyentes[Cantidad++] = n;
  }
  bool Precede(const TNodoEsp* x, const TNodoEsp* y) const;
};

// Order, objects, English subject and question of a clause whose roles are
// collected.
void OrdenarClausula(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                     TNodoEsp* clausula, TRolesDeClausula& roles);

// X moved right after (before) Y, in Y's list; the owner holds a list whose
// nodes have no parent.
void MoverNodoDespues(TNodoEsp* x, TNodoEsp* y, TNodoEsp* dueno);
void MoverNodoAntes(TNodoEsp* x, TNodoEsp* y, TNodoEsp* dueno);

// Whether X comes before Y among the items (true when neither is met).
bool PrecedeEnClausula(const TNodoEsp* x, const TNodoEsp* y, TNodoEsp* const* items, int32_t cantidad);

// An "a"-phrase made an object: its "a" is hidden, "al" reads "the", and in
// an object with "a" (kind 15) the personal pronouns take their object form.
void PrepararObjetoConA(TRegGlobalEsp* estado, TNodoEsp* nodo);
void PronombresDeObjetoEnFraseConA(TRegGlobalEsp* estado, TNodoEsp* nodo);
void PronombresDeObjeto(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The adverbs before which English writes the subject pronoun ("ya", "ya
// no", "por poco", "casi", "nunca", "siempre"): the leaf itself, or the
// first such child of an adverbial.
// The first comparison node (kind 11) in preorder over the node, its
// descendants and its following siblings.
TNodoEsp* BuscarNodoTipo11(TNodoEsp* nodo);
// A pronoun phrase with an "a" or "al" of its own.
bool TieneComplementoConA(const TRegGlobalEsp* estado, const TNodoEsp* frase);
bool EsAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
bool BuscarAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* estado, TNodoEsp* nodo, TNodoEsp*& adverbio);

// The "ser" clauses English writes with "it" ("es aquí donde…", "es por
// eso que…", "es Juan quien…"): pattern 0 to 10 of the table matched from
// the clause on.
inline constexpr int32_t kPatronesDeHendidura = 11;
bool CoincidePatronDeHendidura(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t patron,
                               TNodoEsp* clausula);

// The phrase is a subject clause ("que" + clause) in the present
// subjunctive; with the verb, that verb is also "ser".
bool EsClausulaSujetoConSubjuntivo(TRegGlobalEsp* estado, TNodoEsp* frase);
bool EsSerConClausulaSujetoEnSubjuntivo(TRegGlobalEsp* estado, TNodoEsp* frase, const TNodoEsp* verbo);

}  // namespace parlino
