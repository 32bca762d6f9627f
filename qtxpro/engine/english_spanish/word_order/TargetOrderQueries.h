// Small readers of the target order that the word-order and agreement rules
// share: the triple at target word k (source word, target letter, target
// sense) and the sense it names.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"

namespace parlino {

// Number of target words: the target letters before the first zero.
inline int32_t ContarPalabrasDestino(const TRegGlobalIng* e) {
  return ContarCategoriasDesde(e->LetrasDestino, 0);
}
inline bool EnOrdenDestino(const TRegGlobalIng* e, int32_t k) {
  return k >= 0 && k < ContarPalabrasDestino(e);
}
// The end of clause c in the target order (an open end is the last target
// word), and whether the clause is one a rule can work on: it ends inside the
// target order and not before its start.
inline int32_t FinDeClausulaDestino(const TRegGlobalIng* e, int32_t c) {
  const int32_t fin = e->NivelesDeClausula[c].FinDeClausula;
  return fin == kFinDeClausulaAbierta ? ContarPalabrasDestino(e) - 1 : fin;
}
inline bool ClausulaEnDestino(const TRegGlobalIng* e, int32_t inicio, int32_t fin) {
  return EnOrdenDestino(e, fin) && EnOrdenDestino(e, inicio) && fin >= inicio;
}
inline int32_t OrigenDe(const TRegGlobalIng* e, int32_t k) { return e->OrigenDeDestino[k]; }
inline char LetraDe(const TRegGlobalIng* e, int32_t k) { return e->LetrasDestino[k]; }
inline uint8_t SentidoDe(const TRegGlobalIng* e, int32_t k) { return e->AcepcionesDestino[k]; }
// The sense of target word k, or null.
inline const TRegAcepcion* RegistroDestino(const TRegGlobalIng* e, int32_t k) {
  return RegistroDeAcepcion(e, OrigenDe(e, k), SentidoDe(e, k));
}
// Subcategory of the sense of target word k (255 none).
inline int32_t SubcategoriaDe(TRegGlobalIng* e, int32_t k) {
  return ObtenerSubcategoriaAcepcion(e, OrigenDe(e, k), SentidoDe(e, k));
}
// Target word k is a coordinating conjunction ('B' of subcategory 1).
inline bool EsConjuncionCoordinante(TRegGlobalIng* e, int32_t k) {
  return LetraDe(e, k) == 'B' && SubcategoriaDe(e, k) == 1;
}
// The noun at target word k is a proper noun (subcategory 4 or 5).
inline bool EsNombrePropioDe(TRegGlobalIng* e, int32_t k) {
  const int32_t sub = SubcategoriaDe(e, k);
  return sub == 4 || sub == 5;
}
// The sense of target word k heads its noun group (the noun-adjunct mark).
inline bool TieneMarcaAdjuntoDe(TRegGlobalIng* e, int32_t k) {
  return ObtenerMarcaAdjuntoAcepcion(e, OrigenDe(e, k), SentidoDe(e, k)) != 0;
}
// The English form of the first sense of target word k's source word is the
// text (a closed-class word whatever reading was chosen).
inline bool InglesPrimeroDe(TRegGlobalIng* e, int32_t k, const char* texto) {
  return EsTextoInglesAcepcion(e, OrigenDe(e, k), 0, texto);
}
// The English form of the sense of target word k is the text.
inline bool InglesDe(TRegGlobalIng* e, int32_t k, const char* texto) {
  return EsTextoInglesAcepcion(e, OrigenDe(e, k), SentidoDe(e, k), texto);
}
// The English form of the chosen sense of source word w is the text.
inline bool InglesElegido(TRegGlobalIng* e, int32_t w, const char* texto) {
  return EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], texto);
}
// The translation of the sense of target word k ("" when none).
inline const char* TraduccionDe(const TRegGlobalIng* e, int32_t k) {
  const TRegAcepcion* r = RegistroDestino(e, k);
  return r == nullptr ? "" : TextoDe(r->Traduccion);
}

// The text of the first source token that the chosen sense of word w
// covers ("are" of "are going").
inline std::string TextoDelPrimerToken(TRegGlobalIng* e, int32_t w) {
  const int32_t t = ObtenerPrimerTokenOriginal(e, w);
  if (e->ListaDeTokens == nullptr || t < 0 || t >= e->ListaDeTokens->Count) return "";
  const auto* f = static_cast<const TFicha*>(e->ListaDeTokens->ObtenerEn(static_cast<uint16_t>(t)));
  return f == nullptr ? "" : TextoDe(f->Texto);
}

}  // namespace parlino
