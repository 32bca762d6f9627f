/*
 * Builds a noun phrase from one or more members (pronouns, noun groups, infinitives) joined by
 * commas and conjunctions, and keeps its answers in a memo. ReconocerFraseNominalEspanola asks the
 * memo first; on a miss a TFraseNominal object runs a loop that takes any preposition, a member,
 * its complements and a following coordinator, until Continuar refuses another member. The loop
 * shares a word position, the phrase being built, the pending coordinator and a context phrase
 * that sums the agreement of the members so far. Many word tests leave the reading they matched in
 * LecturaSeleccionada, so that value has to be read or saved before the next test runs. The free
 * functions at the top merge agreement and answer questions about finished groups and phrases.
 */
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PhraseComplements.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/InfinitiveClitics.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

// Merges the agreement of one more member into a node. A node with person 0 takes the member's
// values as they come, so a single member keeps its singular; from the second on the result is
// plural.
void AcumularConcordanciaDeCoordinacion(TNodoEsp* nodo, uint8_t persona, uint8_t genero,
                                        uint8_t tipoSemantico, int32_t campoTematico) {
  if (nodo == nullptr) return;
  const uint8_t p = nodo->Persona;
  // The tests run in order, so a first person outranks a second and a second outranks a third,
  // whichever side it is on: 3 joined with 1 gives 4, 2 with 3 gives 5, 3 with 3 gives 6.
  auto alguno = [&](uint8_t a, uint8_t b) { return p == a || p == b || persona == a || persona == b; };
  if (p == 0) {
    nodo->Persona = persona;
  } else if (alguno(1, 4)) {
    nodo->Persona = 4;
  } else if (alguno(2, 5)) {
    nodo->Persona = 5;
  } else if (alguno(3, 6)) {
    nodo->Persona = 6;
  }
  CombinarTiposSemanticos(nodo->TipoSemantico, tipoSemantico);
  // Gender 2 lasts only while the members bring 2: 2 with 2 stays 2, 2 with 1 gives 1, and once
  // the node has 1 a later 2 does not change it.
  nodo->Genero = (nodo->Genero == 2 || nodo->Genero == 0) ? genero : 1;
  // The first member with a nonzero subject field decides it for the whole coordination.
  if (nodo->CampoTematico == 0) nodo->CampoTematico = campoTematico;
}

namespace {

// A null `forma` accepts a leaf of the right type whatever its word is; a null node is simply no
// match.
bool HojaConForma(const TRegGlobalEsp* e, const TNodoEsp* n, uint8_t tipo, const char* forma) {
  return n != nullptr && n->Tipo == tipo &&
         (forma == nullptr || LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, forma));
}

// The children from `h` on: [article "lo" or any with `conPreposicion`],
// implicit head, relative clause "que" + clause.
int32_t LoMasRelativoDesde(TRegGlobalEsp* e, const TNodoEsp* h, const char* articulo) {
  // The answer is 0 when the pattern is not there, 1 when it is, and 2 when the verb of the
  // relative clause also carries an inserted node in its Anexo3 list.
  if (!HojaConForma(e, h, nodo::kArticulo, articulo)) return 0;
  const TNodoEsp* nucleo = h->Siguiente;
  // The head has to be an inserted noun, one with no word in the sentence: "lo que tienes" passes,
  // while an article with a written noun before "que" does not.
  if (nucleo == nullptr || nucleo->Tipo != nodo::kSustantivo || nucleo->Insertado == 0) return 0;
  const TNodoEsp* relativa = nucleo->Siguiente;
  if (relativa == nullptr || relativa->Tipo != nodo::kClausulaRelativa) return 0;
  const TNodoEsp* que = relativa->PrimerHijo;
  if (!HojaConForma(e, que, nodo::kConjuncion, "que")) return 0;
  TNodoEsp* clausula = que->Siguiente;
  if (clausula == nullptr || clausula->Tipo != nodo::kClausula) return 0;
  const TNodoEsp* verbo = BuscarVerboDeClausula(clausula);
  for (const TNodoEsp* n = verbo != nullptr ? verbo->Anexo3 : nullptr; n != nullptr; n = n->Siguiente) {
    if (n->Insertado != 0) return 2;
  }
  return 1;
}

}  // namespace

int32_t EsLoMasRelativo(TRegGlobalEsp* e, TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Tipo != nodo::kGrupoNominal) return 0;
  return LoMasRelativoDesde(e, nodo->PrimerHijo, "lo");
}

// Same answers as EsLoMasRelativo, but the group must open with a preposition, and the null form
// lets the article after it be any article, not just "lo".
int32_t EsPreposicionArticuloMasRelativo(TRegGlobalEsp* e, TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Tipo != nodo::kGrupoNominal) return 0;
  const TNodoEsp* h = nodo->PrimerHijo;
  if (h == nullptr || h->Tipo != nodo::kPreposicion) return 0;
  return LoMasRelativoDesde(e, h->Siguiente, nullptr);
}

bool GrupoEsNombrePropioDePersona(TRegGlobalEsp* e, const TNodoEsp* grupo) {
  if (grupo == nullptr) return false;
  // The name test is asked of a phrase, so the group is put in a temporary one. It is a copy that
  // goes in, because freeing the wrapper frees its children and the caller still holds the group.
  TNodoEsp* envoltura = CrearNodo(e, nodo::kFraseNominal, 0);
  TNodoEsp* copia = nullptr;
  CopiarArbol(e, grupo, copia, false, nullptr);
  AgregarHijo(envoltura, copia);
  const bool propio = EsNucleoNombrePropioDePersona(e, envoltura);
  LiberarListaDeNodos(e, envoltura);
  return propio;
}

// Replaces the context with a new phrase holding copies of the old context and of the new member,
// with their agreement merged. The old context is freed; the member is only copied and stays with
// its owner. With "Juan" in the context (person 3), adding "María" (3) gives a phrase of person 6.
TNodoEsp* AcumularMiembroEnContexto(TRegGlobalEsp* e, TNodoEsp*& contexto, TNodoEsp* miembro) {
  TNodoEsp* nuevo = CrearNodo(e, nodo::kRaiz, 0);
  auto tomar = [&](TNodoEsp* origen) {
    if (origen == nullptr) return;
    AcumularConcordanciaDeCoordinacion(nuevo, origen->Persona, origen->Genero, origen->TipoSemantico,
                                       origen->CampoTematico);
    TNodoEsp* copia = nullptr;
    CopiarArbol(e, origen, copia, false, nullptr);
    // A phrase hands over its children instead of becoming a child itself, so the context stays
    // one flat list of members however many rounds are added. The emptied copy is then freed.
    if (copia->Tipo == nodo::kFraseNominal && copia->PrimerHijo != nullptr) {
      TrasladarHijosANodo(e, copia, nuevo);
      LiberarListaDeNodos(e, copia);
    } else {
      AgregarHijo(nuevo, copia);
    }
  };
  tomar(contexto);
  LiberarListaDeNodos(e, contexto);
  tomar(miembro);
  nuevo->Tipo = nodo::kFraseNominal;
  contexto = nuevo;
  return nuevo;
}

// Tells how the phrase is determined, by its first noun group: 2 for a definite article, 1 for
// another article, 3 for a determining adjective, 0 for none or when there is no group. The first
// child that decides ends the search.
int32_t ObtenerTipoDeDeterminanteDeFrase(TRegGlobalEsp* e, TNodoEsp* nodo) {
  TNodoEsp* grupo = nodo;
  if (nodo != nullptr && (nodo->Tipo == nodo::kFraseNominal || nodo->Tipo == nodo::kFrasePronominal)) {
    grupo = nodo->PrimerHijo;
    while (grupo != nullptr && grupo->Tipo != nodo::kGrupoNominal) grupo = grupo->Siguiente;
  }
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return 0;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    const int32_t w = h->PrimeraPalabra;
    const uint8_t r = h->LecturaElegida;
    switch (h->Tipo) {
      case nodo::kFrasePreposicional:
        continue;
      case nodo::kArticulo:
        return ObtenerSubcategoriaDeLectura(e, w, r) == 1 ? 2 : 1;
      case nodo::kAdjetivo: {
        const uint8_t sub = ObtenerSubcategoriaDeLectura(e, w, r);
        // Adjectives of subcategories 1, 10 and 11 do not count as determiners and are passed
        // over, so an article or determiner after them can still decide.
        if (sub != 1 && sub != 10 && sub != 11) return 3;
        continue;
      }
      case nodo::kSustantivo:
        if (TieneMarcaDeArticuloLectura(e, w, r)) return 2;
        // A dictionary expression of several words may hold its article inside its own form, with
        // no article node before it, so the beginning of the form is compared. The blank in "el "
        // is part of the comparison and keeps a word such as "elefante" from matching.
        if (ObtenerLongitudDeExpresion(e, w, r) <= 0) return 0;
        for (const char* a : {"el ", "la ", "los ", "las "}) {
          if (EmpiezaFormaEspanolaDeLecturaCon(e, w, r, static_cast<int32_t>(std::strlen(a)), a)) return 2;
        }
        for (const char* a : {"un ", "una ", "unos ", "unas "}) {
          if (EmpiezaFormaEspanolaDeLecturaCon(e, w, r, static_cast<int32_t>(std::strlen(a)), a)) return 1;
        }
        return 0;
      default:
        return 0;
    }
  }
  return 0;
}

namespace {

constexpr uint8_t kMemoDeFrase = 1;

// Memo tables are numbered from 1 and the array from 0. The reference gives access to the table
// slot itself, not to a copy of the pointer.
TColeccion*& TablaDeFrases(TRegGlobalEsp* e) { return e->Memos[kMemoDeFrase - 1]; }

bool PuedeSerInfinitivo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p) {
  return PalabraPuedeSerCategoriaConTiempo(ctx, e, p, 'J', 0, 0, 0);
}

// The memo call of a phrase, its arguments held in the arrays given (sized
// to them, so that building a call allocates nothing).
TLlamadaMemo LlamadaDeFrase(const TArgumentosDeFraseNominal& a, uint8_t consumioCoordinador,
                            std::array<uint8_t, 16>& bytes, std::array<const TNodoEsp*, 2>& nodos) {
  // These bytes tell one memo call from another, so the lookup and the storing both build them
  // here in the same order. An argument that changes the tree has to be part of the call, or an
  // answer for one value would serve for another. SoloPrueba is left out, as it only decides
  // whether the tree is handed back.
  bytes = {a.Coordinar,
           consumioCoordinador,
           a.Indicador17,
           a.TipoDeClausula,
           static_cast<uint8_t>(a.Nivel),
           a.SinClausulas,
           a.IndicadorU,
           a.ModoLista,
           a.Indicadores13a15[0],
           a.Indicadores13a15[1],
           a.Indicadores13a15[2],
           a.Indicadores19a21[0],
           a.Indicadores19a21[1],
           a.Indicadores19a21[2],
           a.Indicador23,
           a.SujetoDeClausula};
  nodos = {a.ContextoB, a.ContextoPrevio};
  TLlamadaMemo l;
  l.Bytes = bytes;
  l.Personales = nodos;
  l.Resumido = a.ContextoC;
  return l;
}

// One recognition, used for a single call of Reconocer. It owns the phrase and the context until
// the end; the destructor frees what was not handed out, so each early return inside the loop can
// simply leave.
class TFraseNominal {
 public:
  TFraseNominal(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p,
                const TArgumentosDeFraseNominal& a)
      : ctx_(ctx), e_(e), a_(a), inicio_(p), pos_(p) {}
  ~TFraseNominal() {
    LiberarListaDeNodos(e_, frase_);
    LiberarListaDeNodos(e_, contexto_);
  }
  TFraseNominal(const TFraseNominal&) = delete;
  TFraseNominal& operator=(const TFraseNominal&) = delete;

  // The recognition proper, once the memo has no answer for the call.
  bool Reconocer(TNodoEsp*& resultado) {
    resultado = nullptr;
    frase_ = CrearNodo(e_, nodo::kFraseNominal, 0);
    frase_->PrimeraPalabra = inicio_;
    // The context starts as a copy of the members the caller already has, so that agreement is
    // summed over them too, while `frase_` holds just what is recognized here.
    if (a_.ContextoPrevio != nullptr) CopiarArbol(e_, a_.ContextoPrevio, contexto_, false, nullptr);
    Miembros();
    // A phrase that took "a" outside list mode stands only when its last child is a relative
    // clause and the summed semantic type is not 1, 2 or 4. A plain "a Juan" therefore fails here
    // although its member was recognized.
    if (exito_ && aPersonal_ >= 0) {
      const TNodoEsp* ultimo = BuscarUltimoHijo(frase_);
      const uint8_t tipo = contexto_ != nullptr ? contexto_->TipoSemantico : 0;
      if ((ultimo != nullptr && ultimo->Tipo != nodo::kClausulaRelativa) || tipo == 1 || tipo == 2 ||
          tipo == 4) {
        exito_ = false;
      }
    }
    return Terminar(resultado);
  }

 private:
  TLlamadaMemo Llamada() { return LlamadaDeFrase(a_, consumioCoordinador_, bytes_, nodos_); }

  bool Terminar(TNodoEsp*& resultado) {
    // The result is recorded before the phrase is handed out, and a failure is recorded as well,
    // so a later equal call need not repeat the work. A coordinator still pending is reported
    // together with the position.
    TerminarFraseEnMemo(e_, kMemoDeFrase, inicio_, Llamada(), frase_, exito_,
                        coordinador_.Letra != 0, pos_);
    if (exito_ && !a_.SoloPrueba) {
      resultado = frase_;
      // Clearing the pointer passes ownership to the caller; otherwise the destructor would free
      // the tree just returned.
      frase_ = nullptr;
    }
    return exito_;
  }

  // The core noun group at the position; `reducido` leaves the governing
  // verb out (a group probed after a preposition). `modoRelativo` lets the
  // group open with a relative head ("lo que tienes").
  TNodoEsp* Grupo(int32_t p, bool reducido, uint8_t modoRelativo = 0) {
    TArgumentosDeGrupoNominal g;
    g.Nivel = a_.Nivel;
    g.ModoRelativo = modoRelativo;
    g.TipoDeClausula = a_.TipoDeClausula;
    g.Indicador = a_.IndicadorU;
    g.ContextoDeClausula = a_.ContextoA;
    g.ContextoPrevio = contexto_;
    // The three flags 13 to 15 are the group's two verb checks and its
    // choice by verb; the probe after a preposition gets the first only.
    g.ComprobarVerbo = a_.Indicadores13a15[0] != 0;
    if (!reducido) {
      g.NodoDeVerbo = a_.ContextoC;
      g.ComprobarVerboTrasGrupo = a_.Indicadores13a15[1] != 0;
      g.ElegirPorVerbo = a_.Indicadores13a15[2] != 0;
    }
    return ReconocerGrupoConConcordancia(ctx_, e_, p, g);
  }

  // The relative mode a full-context group gets: none without a governing
  // verb, 1 with one, 4 when the caller also set its flag 17.
  uint8_t ModoRelativoDeGrupo() const {
    // Without a verb node the caller's SujetoDeClausula is used as the mode itself, so relative
    // heads are left out there only when it is 0.
    if (a_.ContextoC == nullptr) return a_.SujetoDeClausula;
    return a_.Indicador17 != 0 ? 4 : 1;
  }

  void AgregarCoordinador() {
    AgregarHijo(frase_, CrearNodoDeCoordinador(e_, coordinador_));
    coordinador_ = {};
  }

  // Steps back over the one word the coordinator took, so the position is on it again. This holds
  // only while nothing after the coordinator has been consumed.
  void DevolverCoordinador() {
    --pos_;
    coordinador_ = {};
  }

  TNodoEsp* Pronombre(int32_t p, uint8_t r) {
    TNodoEsp* n = CrearHojaDePalabra(e_, nodo::kPronombre, p, r);
    n->PrimeraPalabra = n->UltimaPalabra = p;
    return n;
  }

  // The prepositions before a member; true when a noun group starting at a
  // preposition is the member.
  bool Preposiciones(TNodoEsp*& miembro) {
    if (!PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0)) return false;
    // Before an article or a pronoun the preposition may belong to a noun group that starts with
    // it. Such a group is taken only with more than one word; otherwise it is freed and the
    // preposition is looked at by itself.
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'I', 0) ||
        PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'F', 0)) {
      TNodoEsp* grupo = Grupo(pos_, true);
      if (ContarPalabrasDeNodo(grupo) > 1) {
        miembro = grupo;
        exito_ = puedeComplementos_ = complementosPermitidos_ = true;
        return true;
      }
      LiberarListaDeNodos(e_, grupo);
    }
    if (!PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a", "al"})) return false;
    TNodoEsp* a = CrearHojaDePalabra(e_, nodo::kPreposicion, pos_, e_->LecturaSeleccionada);
    // In list mode the "a" is a visible part of each member, as in "a Juan y a María", and the
    // coordinator must go in before it. Otherwise it is hidden in the tree, and its position and
    // reading are kept for the complements and for the final check in Reconocer.
    if (a_.ModoLista) {
      AgregarCoordinador();
      aEnLista_ = true;
    } else {
      aPersonal_ = pos_;
      aLectura_ = e_->LecturaSeleccionada;
      a->Oculto = 1;
    }
    AgregarHijo(frase_, a);
    ++pos_;
    // False here means that the member itself is still to be found, now at the word after "a".
    return false;
  }

  bool EsPronombreDeLaTabla(uint8_t r) const {
    int32_t codigo = 0;
    const TLecturaEsp* l = LecturaDePalabra(e_, pos_, r);
    return l != nullptr && BuscarCodigoDePronombre(TextoDe(l->FormaEspanola), codigo);
  }

  TNodoEsp* PronombrePersonal() {
    if (a_.ModoLista || !PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 1)) return nullptr;
    // Saved at once, because the tests below overwrite LecturaSeleccionada with readings of their
    // own.
    const uint8_t r = e_->LecturaSeleccionada;
    if (e_->LetraElegida[pos_] == 'X' && LecturaTieneFormaEspanola(e_, pos_, r, "eso")) return nullptr;
    // Object clitics ("lo", "los", "le") share the class of the subject
    // pronouns but never stand as a member of their own.
    if (!EsPronombreDeLaTabla(r)) return nullptr;
    if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'B', 0, {"que"})) return nullptr;
    // A word that can also determine an agreeing noun right after it is no pronoun here; refusing
    // it lets the noun group step take both words.
    if (PuedeSerAdjetivoDeterminativo(ctx_, e_, pos_)) {
      const uint8_t d = e_->LecturaSeleccionada;
      if (SigueSustantivoConcordante(ctx_, e_, pos_ + 1, true, ObtenerNumeroDeFormaDeLectura(e_, pos_, d),
                                     ObtenerGeneroDeFormaDeLectura(e_, pos_, d))) {
        return nullptr;
      }
    }
    TNodoEsp* n = Pronombre(pos_, r);
    int32_t tipo = 0;
    AnalizarPronombrePersonal(e_, pos_, r, n->Persona, n->Genero, tipo);
    n->TipoSemantico = static_cast<uint8_t>(tipo);
    exito_ = puedeComplementos_ = pronombrePersonal_ = true;
    return n;
  }

  // The pronoun after "a" in list mode. 255 stands for no reading found.
  TNodoEsp* PronombreDerivado() {
    if (!a_.ModoLista || !aEnLista_) return nullptr;
    uint8_t r = 255;
    // As for a member without "a", an object clitic is no pronoun of its
    // own: "a los niños" is "a" and a noun group, not "a" + "los".
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 1) && EsPronombreDeLaTabla(e_->LecturaSeleccionada)) {
      r = e_->LecturaSeleccionada;
    } else if (!PalabraPuedeSerCategoria(ctx_, e_, pos_, 'I', 0)) {
      // A pronoun of subcategory 2 is accepted only when the word cannot be an article and opens
      // no noun group, so a group starting at the same word goes first.
      TNodoEsp* grupo = Grupo(pos_, false);
      const bool hayGrupo = grupo != nullptr;
      LiberarListaDeNodos(e_, grupo);
      if (!hayGrupo && PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 2)) r = e_->LecturaSeleccionada;
    }
    if (r == 255) return nullptr;
    TNodoEsp* n = Pronombre(pos_, r);
    int32_t tipo = 0;
    AnalizarPronombreDerivado(e_, pos_, r, n->Persona, n->Genero, tipo, n->CampoTematico);
    n->TipoSemantico = static_cast<uint8_t>(tipo);
    complementosPermitidos_ = false;
    exito_ = puedeComplementos_ = true;
    return n;
  }

  // In list mode a member needs an "a" of its own; outside it `aEnLista_` stays false and the test
  // passes.
  bool MiembroPermitido() const { return a_.ModoLista == aEnLista_; }

  // A pronoun of subcategory 3-20, or "todos" before one; a noun group the
  // word opens is preferred when it is longer than the word.
  TNodoEsp* OtroPronombre() {
    if (!MiembroPermitido() || !PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, pos_, 'F', 3, 20))
      return nullptr;
    complementosPermitidos_ = true;
    uint8_t r = e_->LecturaSeleccionada;
    TNodoEsp* grupo = Grupo(pos_, false);
    if (ContarPalabrasDeNodo(grupo) > 1) {
      exito_ = puedeComplementos_ = true;
      return grupo;
    }
    if (grupo == nullptr && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'A', 0, {"todo", "todos", "toda", "todas"}) &&
        PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, pos_ + 1, 'F', 3, 20)) {
      r = e_->LecturaSeleccionada;
      PalabraPuedeSerCategoria(ctx_, e_, pos_, 'A', 0);
      AgregarCoordinador();
      AgregarHijo(frase_, CrearHojaDePalabra(e_, nodo::kAdjetivo, pos_, e_->LecturaSeleccionada));
      ++pos_;
    }
    LiberarListaDeNodos(e_, grupo);
    TNodoEsp* n = Pronombre(pos_, r);
    n->Genero = ObtenerGeneroDeFormaDeLectura(e_, pos_, r);
    n->TipoSemantico = ObtenerTipoSemanticoDeLectura(e_, pos_, r);
    n->CampoTematico = ObtenerCampoTematicoDeLectura(e_, pos_, r);
    // These pronouns count as third person: number 2 gives 6, any other number 3.
    n->Persona = ObtenerNumeroDeFormaDeLectura(e_, pos_, r) == 2 ? 6 : 3;
    exito_ = puedeComplementos_ = true;
    return n;
  }

  // Tries the kinds of member in order of preference and answers the first that fits, or nil.
  // Infinitive clauses come first and the noun group after the pronouns. An infinitive leaves
  // `puedeComplementos_` false, so Complementos adds nothing to it.
  TNodoEsp* Miembro() {
    if (!a_.ModoLista && !a_.SinClausulas && PuedeSerInfinitivo(ctx_, e_, pos_)) {
      if (TNodoEsp* clausula = MiembroInfinitivo()) {
        exito_ = true;
        return clausula;
      }
    }
    if (TNodoEsp* n = PronombrePersonal()) return n;
    if (TNodoEsp* n = PronombreDerivado()) return n;
    if (TNodoEsp* n = OtroPronombre()) return n;
    if (MiembroPermitido()) {
      if (TNodoEsp* grupo = Grupo(pos_, false, ModoRelativoDeGrupo())) {
        exito_ = puedeComplementos_ = complementosPermitidos_ = true;
        return grupo;
      }
    }
    // With clause members refused, an infinitive is a bare verb member.
    if (!a_.ModoLista && PuedeSerInfinitivo(ctx_, e_, pos_)) {
      const uint8_t r = e_->LecturaSeleccionada;
      // Reached when clause members are refused or no clause was recognized. Like the clause
      // member, the infinitive counts as a third person of gender 1 and of the concept type, so
      // two of them joined give person 6.
      TNodoEsp* verbo = CrearNodoVerbo(e_, pos_, r, 0);
      AcumularConcordanciaDeCoordinacion(verbo, 3, 1, tipo_semantico::kConcepto,
                                         ObtenerCampoTematicoDeLectura(e_, pos_, r));
      exito_ = true;
      return verbo;
    }
    return nullptr;
  }

  // An infinitive clause as a member ("comer y dormir"), of the patterns 17,
  // 20, 2 and 14, those of the pass of multi-word verbs first.
  TNodoEsp* MiembroInfinitivo() {
    // The second pass runs only when none of the four patterns was recognized in the first.
    for (const uint8_t pasada : {uint8_t{1}, uint8_t{0}}) {
      TNodoPropio r17(e_), r20(e_), r2(e_), r14(e_);
      for (auto [tipo, ranura] : {std::pair{uint8_t{17}, &r17}, std::pair{uint8_t{20}, &r20},
                                  std::pair{uint8_t{2}, &r2}, std::pair{uint8_t{14}, &r14}}) {
        TArgumentosDeInfinitiva a;
        a.VerboRector = a_.ContextoC;
        a.ContextoB = a_.ContextoA;
        a.TipoDeClausula = tipo;
        a.Pasada = pasada;
        a.RevisarCliticos = 1;
        a.Nivel = a_.Nivel;
        TNodoEsp* n = nullptr;
        // A failed attempt may still leave a node behind, which is freed so that the slot holds
        // either a recognized clause or nil.
        if (!ReconocerClausulaDeInfinitivo(ctx_, e_, pos_, a, n)) {
          LiberarListaDeNodos(e_, n);
          n = nullptr;
        }
        ranura->Reset(n);
      }
      // The order is 17, 20, 2, 14, with one exception: a clause of pattern 2 marked Implicito
      // gives way to one of pattern 14. With 2 (Implicito 1) and 14 both found, 14 is taken; with
      // 2 alone, 2 is taken in spite of the mark.
      TNodoPropio* elegida = r17.get() != nullptr   ? &r17
                             : r20.get() != nullptr ? &r20
                             : r2.get() != nullptr  ? (r14.get() != nullptr && r2.get()->Implicito != 0 ? &r14 : &r2)
                             : r14.get() != nullptr ? &r14
                                                    : nullptr;
      if (elegida == nullptr) continue;
      // The chosen clause has to be released from its holder, which ends with this pass.
      TNodoEsp* clausula = elegida->Soltar();
      if (TNodoEsp* verbo = BuscarVerboDeClausulaTipo13(e_, clausula)) {
        const int32_t w = verbo->PrimeraPalabra;
        const uint8_t r = verbo->LecturaElegida;
        AcumularConcordanciaDeCoordinacion(clausula, 3, 1, tipo_semantico::kConcepto, ObtenerCampoTematicoDeLectura(e_, w, r));
        if (EsVerboConCliticoReflexivo(e_, w, r) && !VerboTieneCliticoDeObjeto(e_, w, r)) verbo->CliticoPrimero = 0;
      }
      return clausula;
    }
    return nullptr;
  }

  // A personal pronoun followed by its verb takes no complements, except
  // after a form of "comer" that reads as "como" + a noun phrase.
  void PronombreAnteVerbo() {
    uint8_t persona = 0;
    uint8_t marca = 0;
    if (!PuedeSerVerboConcordante(ctx_, e_, pos_, contexto_, 0, persona, marca, true, false,
                                  a_.TipoDeClausula, false, -1, a_.Indicador17 != 0)) {
      return;
    }
    const bool comer = LecturaTieneFormaEspanola(e_, pos_, e_->LecturaSeleccionada, "comer");
    if (!comer || !PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0)) {
      puedeComplementos_ = false;
      return;
    }
    // A trial of the phrase after "como": one member only, since coordination is off, and with its
    // tree, since its words are counted below even when the outer call is a test.
    TArgumentosDeFraseNominal sola = a_;
    sola.Coordinar = false;
    sola.SoloPrueba = false;
    sola.ContextoPrevio = contexto_;
    TNodoEsp* siguiente = nullptr;
    if (!ReconocerFraseNominalEspanola(ctx_, e_, pos_ + 1, siguiente, sola) || siguiente == nullptr) {
      puedeComplementos_ = false;
      return;
    }
    if (NucleoDeFraseNoPersonal(e_, siguiente)) {
      // In "yo como pan", "como" is at 1 and "pan" at 2, so the place after the phrase is 1 + 1 +
      // 1 = 3. With no agreeing verb there, "como" is itself the verb and the pronoun takes no
      // complements; with one, "como" may open a complement.
      int32_t tras = pos_ + 1 + ContarPalabrasDeNodo(siguiente);
      TNodoEsp* adjetivos = nullptr;
      if (ServiciosDe(e_).ReconocerFraseAdjetival(ctx_, e_, tras, a_.Nivel, adjetivos) && adjetivos != nullptr)
        tras += ContarPalabrasDeNodo(adjetivos);
      LiberarListaDeNodos(e_, adjetivos);
      if (!PuedeSerVerboConcordante(ctx_, e_, tras, contexto_, 0, persona, marca, true, false,
                                    a_.TipoDeClausula, false, -1, a_.Indicador17 != 0)) {
        puedeComplementos_ = false;
      }
    } else if (PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'G', 0)) {
      puedeComplementos_ = false;
    }
    LiberarListaDeNodos(e_, siguiente);
  }

  // "yo mismo", "el presidente mismo": a "mismo" agreeing with the member
  // right after it stresses it, as the English reflexive does ("I myself",
  // "the president himself"). Left out, it stood alone as "same" and the
  // clause after it lost its subject.
  void MismoEnfatico(const TNodoEsp* miembro) {
    const bool pronombre = pronombrePersonal_;
    if (!pronombre && miembro->Tipo != nodo::kGrupoNominal) return;
    // "hoy mismo" is "this very day", no stressed subject.
    if (!pronombre && EsFraseTemporal(e_, miembro) != 0) return;
    // The test is only a look ahead, so the selected reading is put back whether or not "mismo" is
    // found; its own reading is copied to `r` before that.
    const uint8_t seleccionada = e_->LecturaSeleccionada;
    const bool mismo = PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'A', 0, {"mismo"});
    const uint8_t r = e_->LecturaSeleccionada;
    e_->LecturaSeleccionada = seleccionada;
    if (!mismo) return;
    const uint8_t persona = miembro->Persona;
    // Persons 4 to 6 are the plural ones, and number 2 is the plural form; a mismatch leaves the
    // word for others to read.
    const bool plural = persona >= 4;
    if ((ObtenerNumeroDeFormaDeLectura(e_, pos_, r) == 2) != plural) return;
    // A first or second person may be of either sex whatever the pronoun
    // says; a third person agrees with its gender.
    const uint8_t genero = ObtenerGeneroDeFormaDeLectura(e_, pos_, r);
    const bool tercera = persona == 3 || persona == 6;
    if (tercera && (miembro->Genero == 1 || miembro->Genero == 2) && genero != miembro->Genero) return;
    uint8_t codigo = persona;
    // Only the third singular needs more than the person to choose its English reflexive: code 8
    // for a thing, otherwise a code by the gender of "mismo". A pronoun is a thing when its gender
    // is 0, a noun group when its semantic type is not the person type.
    if (persona == 3) {
      const bool deCosa = pronombre ? miembro->Genero == 0 : miembro->TipoSemantico != tipo_semantico::kPersona;
      codigo = deCosa ? 8 : PronombreConGenero(3, genero);
    }
    TNodoEsp* n = CrearHojaDePalabra(e_, nodo::kAdjetivo, pos_, r);
    n->PrimeraPalabra = n->UltimaPalabra = pos_;
    n->Texto1.AssignPChar(TextoReflexivoIngles(codigo));
    // The leaf goes into the phrase only; the context was summed before and its agreement does not
    // change.
    Adjuntar(n);
  }

  // Gives the node to the phrase and moves the position past its words. The node belongs to the
  // phrase afterwards and must not be freed by the caller.
  void Adjuntar(TNodoEsp* n) {
    if (n == nullptr) return;
    pos_ += ContarPalabrasDeNodo(n);
    AgregarHijo(frase_, n);
  }

  // Adds what follows the member, if its kind allows that. Each branch that succeeds ends the
  // step, so the order of the attempts decides between readings.
  void Complementos() {
    if (!puedeComplementos_ || !complementosPermitidos_) return;
    if (a_.TipoDeClausula == 24 && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'B', 0, {"que"})) return;
    const TServiciosDelAnalizador& s = ServiciosDe(e_);
    if (ComoQuePuedeCoordinar() && FraseConComo()) return;
    // After a person's name or before a comma only a relative clause or a parenthetical is tried;
    // the branch returns in any case, so the general complement rule below is not reached.
    if (EsNucleoNombrePropioDePersona(e_, frase_) || PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) {
      if (ReconocerRelativaTrasComa(ctx_, e_, pos_, frase_, ArgumentosDeComplementos())) return;
      // When "a" opens a whole list phrase here, the words are left alone and not taken as a
      // parenthetical. The trial only tests, so no tree comes back to be freed, and it starts
      // without the members of this phrase as context.
      if (PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a"})) {
        TArgumentosDeFraseNominal lista = a_;
        lista.ModoLista = true;
        lista.Coordinar = true;
        lista.SoloPrueba = true;
        lista.ContextoPrevio = nullptr;
        TNodoEsp* nada = nullptr;
        if (ReconocerFraseNominalEspanola(ctx_, e_, pos_, nada, lista)) return;
      }
      TNodoEsp* inciso = nullptr;
      if (s.ReconocerInciso(ctx_, e_, pos_, a_.Nivel, inciso)) Adjuntar(inciso);
      else LiberarListaDeNodos(e_, inciso);
      return;
    }
    // The complements get a pending coordinator of their own, so that `coordinador_` keeps to the
    // one that joins members.
    TCoordinadorPendiente pendiente;
    ReconocerComplementosDePreposicion(ctx_, e_, pos_, pendiente, frase_, ArgumentosDeComplementos());
  }

  TArgumentosDeComplementos ArgumentosDeComplementos() const {
    TArgumentosDeComplementos c;
    c.ContextoA = a_.ContextoA;
    c.IndicadorU = a_.IndicadorU != 0;
    c.ContextoDeMiembros = contexto_;
    c.ContextoB = a_.ContextoB;
    c.ContextoC = a_.ContextoC;
    c.TipoDeClausula = a_.TipoDeClausula;
    c.Nivel = a_.Nivel;
    // Complements are told of an "a" taken earlier, with its position, reading and form, because
    // in the tree it is only a hidden leaf.
    if (aPersonal_ >= 0) {
      c.PosicionDePreposicion = aPersonal_;
      c.LecturaDePreposicion = aLectura_;
      const TLecturaEsp* l = LecturaDePalabra(e_, aPersonal_, aLectura_);
      if (l != nullptr) c.FormaDePreposicion = TextoDe(l->FormaEspanola);
    }
    return c;
  }

  // "Juan como María comen": a "como" that can also join two members is
  // taken with its noun phrase, so that the clause builder finds it in the
  // subject and, when the verb agrees only with both, reads it as "y". The
  // complement rule asks for phrases without "como", and after a person's
  // name only a parenthetical was asked for: the subject never held it.
  bool FraseConComo() {
    TArgumentosDeFrasePreposicional p;
    p.Como = true;
    p.TipoDeClausula = a_.TipoDeClausula;
    p.Nivel = a_.Nivel;
    p.Modificado = frase_;
    TNodoEsp* frase = nullptr;
    if (ReconocerFrasePreposicional(ctx_, e_, pos_, p, frase) && frase != nullptr) {
      Adjuntar(frase);
      return true;
    }
    LiberarListaDeNodos(e_, frase);
    return false;
  }

  // True when the word has both readings, preposition and conjunction. The selected reading is
  // restored, since this only looks ahead.
  bool ComoQuePuedeCoordinar() {
    const uint8_t seleccionada = e_->LecturaSeleccionada;
    const bool como = PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"como"}) &&
                      PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 0);
    e_->LecturaSeleccionada = seleccionada;
    return como;
  }

  // Whether another member may follow the pending coordinator.
  bool Continuar(const TNodoEsp* miembro) {
    const bool clausulaMiembro = miembro->Tipo == nodo::kClausulaInfinitiva;
    // Infinitive clauses may be joined even when the caller did not ask for coordination.
    const bool otraClausula = clausulaMiembro && !a_.ModoLista && !a_.SinClausulas &&
                              PuedeSerInfinitivo(ctx_, e_, pos_);
    if (!a_.Coordinar && !otraClausula) return false;
    if (coordinador_.Letra == 0) return false;
    // A noun group is probed and freed at once; it is recognized again as a member in the next
    // round. Without one, the next word must at least be able to open a member in another way.
    TNodoEsp* grupo = Grupo(pos_, false, ModoRelativoDeGrupo());
    const bool hayGrupo = grupo != nullptr;
    LiberarListaDeNodos(e_, grupo);
    if (!hayGrupo) {
      const bool sigue = (a_.ModoLista && aEnLista_ && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'G', 0, {"a"})) ||
                         PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 0) ||
                         PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'C', 0, {"luego", "entonces"}) ||
                         PuedeSerInfinitivo(ctx_, e_, pos_);
      if (!sigue) {
        DevolverCoordinador();
        return false;
      }
    }
    // After an infinitive clause another infinitive goes on at once, with no test for an
    // independent clause.
    if (clausulaMiembro && PuedeSerInfinitivo(ctx_, e_, pos_)) return true;
    // A clause with a subject of its own after the coordinator ends the
    // phrase, unless the members so far can stand as that clause's subject
    // too ("Juan y María compraron" against "el libro y Juan compró").
    const TServiciosDelAnalizador& s = ServiciosDe(e_);
    TNodoEsp* clausula = nullptr;
    // First trial, with no subject given: only a clause whose agreement mark is not 0 counts as
    // having its own subject. If there is none, or clause members are refused, the phrase goes on.
    const bool hayClausula =
        s.ReconocerClausulaTrasCoordinador(ctx_, e_, pos_, a_.Nivel + 1, a_.ContextoA, a_.ContextoB, nullptr,
                                           clausula) &&
        clausula != nullptr;
    const bool conSujeto = hayClausula && ObtenerMarcaDeConcordanciaDeNodo(clausula) != 0 && !a_.SinClausulas;
    LiberarListaDeNodos(e_, clausula);
    if (!conSujeto) return true;
    // Second trial, with the members so far as context. If the clause is recognized this way too,
    // the coordinator still joins members; if not, it joins clauses and goes back to the caller.
    const bool tambienConMiembros =
        s.ReconocerClausulaTrasCoordinador(ctx_, e_, pos_, a_.Nivel + 1, a_.ContextoA, a_.ContextoB, contexto_,
                                           clausula) &&
        clausula != nullptr;
    LiberarListaDeNodos(e_, clausula);
    if (!tambienConMiembros) {
      DevolverCoordinador();
      return false;
    }
    return true;
  }

  // The main loop, one member a round. A round that finds no member ends the phrase without
  // undoing the success of earlier ones, so `exito_` stays false only when no member was found at
  // all.
  void Miembros() {
    for (;;) {
      // These flags describe one member. The personal "a", the consumed mark and
      // `complementosPermitidos_` are deliberately absent here and carry over to the next round.
      puedeComplementos_ = pronombrePersonal_ = aEnLista_ = false;
      TNodoEsp* miembro = nullptr;
      if (!Preposiciones(miembro)) miembro = Miembro();
      const int32_t span = ContarPalabrasDeNodo(miembro);
      // After a comma, a "lo que" group in a clause type with an object is not a further member:
      // it is freed and the phrase ends with the members before it.
      if (span > 0 && coordinador_.Letra == ',' && EsLoMasRelativo(e_, miembro) != 0 &&
          EsTipoDeClausulaConObjeto(a_.TipoDeClausula)) {
        LiberarListaDeNodos(e_, miembro);
        return;
      }
      if (span < 1) {
        LiberarListaDeNodos(e_, miembro);
        return;
      }
      // Held back until the member is known, so that a coordinator with nothing after it does not
      // enter the phrase here.
      AgregarCoordinador();
      AgregarHijo(frase_, miembro);
      pos_ += span;
      // Must come before the steps below: the verb test after a pronoun, the complements and
      // Continuar all use a context that includes this member.
      AcumularMiembroEnContexto(e_, contexto_, miembro);
      MismoEnfatico(miembro);
      if (pronombrePersonal_) PronombreAnteVerbo();
      Complementos();
      TNodoEsp* noPersonal = nullptr;
      if (ServiciosDe(e_).ReconocerClausulaNoPersonal(ctx_, e_, pos_, frase_, a_.Nivel, noPersonal)) Adjuntar(noPersonal);
      else LiberarListaDeNodos(e_, noPersonal);
      if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 1) || PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) {
        // A word that can be both counts as a conjunction. The mark set below stays 1 for the rest
        // of the recognition, even if Continuar gives the coordinator back, and is part of the
        // memo call in Terminar.
        const bool conjuncion = PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 1);
        coordinador_ = {conjuncion ? 'B' : ',', pos_, e_->LecturaSeleccionada};
        consumioCoordinador_ = 1;
        ++pos_;
      }
      if (!Continuar(miembro)) return;
    }
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  // A reference, so the caller's arguments must outlive the object; it lives inside one call of
  // ReconocerFraseNominalEspanola.
  const TArgumentosDeFraseNominal& a_;
  int32_t inicio_;
  int32_t pos_;
  TNodoEsp* frase_ = nullptr;
  // An owned copy with the agreement of all members, those of the caller included; nil until there
  // is a first one.
  TNodoEsp* contexto_ = nullptr;
  TCoordinadorPendiente coordinador_;
  bool exito_ = false;
  bool puedeComplementos_ = false;
  bool pronombrePersonal_ = false;
  bool aEnLista_ = false;
  // Not reset each round: a pronoun after "a" in a list turns it off, and a later noun group or
  // other pronoun turns it on again.
  bool complementosPermitidos_ = true;
  uint8_t consumioCoordinador_ = 0;
  // -1 while no "a" was taken outside list mode; a position of 0 or more turns on the final check
  // in Reconocer.
  int32_t aPersonal_ = -1;
  uint8_t aLectura_ = 255;
  // Storage for the memo call built by Llamada, kept in the object so that it lasts while the call
  // is used.
  std::array<uint8_t, 16> bytes_{};
  std::array<const TNodoEsp*, 2> nodos_{};
};

}  // namespace

bool ReconocerFraseNominalEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                   int32_t posicion, TNodoEsp*& resultado,
                                   const TArgumentosDeFraseNominal& argumentos) {
  resultado = nullptr;
  if (estado == nullptr) return false;
  // Nearly every call is answered by the memo (the clause builder asks the
  // subject at the same word for every clause type): it is asked before a
  // recognition is set up. Nothing is consumed yet, so the call is the one
  // the recognition would ask.
  std::array<uint8_t, 16> bytes;
  std::array<const TNodoEsp*, 2> nodos;
  if (BuscarEnMemo1(estado, TablaDeFrases(estado), posicion, LlamadaDeFrase(argumentos, 0, bytes, nodos),
                    argumentos.ContextoA, resultado)) {
    // A memo answer may be a remembered failure: the lookup succeeds with a nil tree, and the
    // result is false without a new recognition. In test-only mode a tree that came back is freed
    // here and the caller gets just the answer.
    const bool hallada = resultado != nullptr;
    if (argumentos.SoloPrueba) LiberarListaDeNodos(estado, resultado);
    return hallada;
  }
  TFraseNominal frase(contexto, estado, posicion, argumentos);
  return frase.Reconocer(resultado);
}

// Looks in the memo and starts no recognition. The return value tells whether the memo answered;
// the tree comes back as const, for reading only, unlike the one ReconocerFraseNominalEspanola
// hands over.
bool ConsultarFraseNominalEnMemo(TRegGlobalEsp* estado, int32_t posicion,
                                 const TArgumentosDeFraseNominal& argumentos, const TNodoEsp*& guardado) {
  guardado = nullptr;
  if (estado == nullptr) return false;
  std::array<uint8_t, 16> bytes;
  std::array<const TNodoEsp*, 2> nodos;
  return ConsultarMemo1(estado, TablaDeFrases(estado), posicion, LlamadaDeFrase(argumentos, 0, bytes, nodos),
                        guardado);
}

}  // namespace parlino
