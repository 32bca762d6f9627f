/*
 * Gathers the prepositional phrases, adjective phrases, non-finite clauses and insets that follow
 * a phrase and hangs them in its tree, moving the word position past what it takes. A conjunction
 * or comma is read ahead and held as a pending coordinator; it becomes a leaf only once a further
 * complement is found. Recognizers build each candidate at the current position, which moves only
 * on acceptance, so a rejected candidate is freed and its words stay unread.
 */
#include "qtxpro/engine/spanish_in/PhraseComplements.h"

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/CategoryTests.h"
#include "qtxpro/engine/spanish_in/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_in/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_in/ParserPredicates.h"
#include "qtxpro/engine/spanish_in/ParserServices.h"
#include "qtxpro/engine/spanish_in/ReadingTests.h"
#include "qtxpro/engine/spanish_in/SemanticTypes.h"
#include "qtxpro/engine/spanish_in/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_in/WordNodes.h"

namespace parlino {
namespace {

bool PreposicionEs(const TRegGlobalEsp* e, const TNodoEsp* frase, const char* forma) {
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    // The first preposition child alone decides; later ones are not looked at.
    if (h->Tipo == nodo::kPreposicion) return LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, forma);
  }
  return false;
}

// "para él", "para Juan", "para los niños": a person the phrase is for, not
// a complement of the noun.
bool ParaUnaPersona(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* frase) {
  const TNodoEsp* prep = frase->PrimerHijo;
  while (prep != nullptr && prep->Tipo != nodo::kPreposicion) prep = prep->Siguiente;
  TNodoEsp* objeto = prep != nullptr ? prep->Siguiente : nullptr;
  if (objeto == nullptr) return false;
  if (objeto->Tipo == nodo::kPronombre) return true;
  if (objeto->Tipo != nodo::kGrupoNominal) return false;
  (void)ctx;
  // A noun group that is not a person's name needs both a determiner and a semantic type that
  // admits a person.
  return GrupoEsNombrePropioDePersona(e, objeto) ||
         (ObtenerTipoDeDeterminanteDeFrase(e, objeto) != 0 && TipoSemanticoAdmitePersona(objeto->TipoSemantico));
}

// Walks up the parents and stops before `hasta`, whose own end is left alone. Ends only grow: with
// `fin` 8, a node ending at 5 becomes 8 and one ending at 9 stays.
void ExtenderFinal(TNodoEsp* desde, TNodoEsp* hasta, int32_t fin) {
  for (TNodoEsp* n = desde; n != nullptr && n != hasta; n = n->Padre) {
    if (n->UltimaPalabra < fin) n->UltimaPalabra = fin;
  }
}

}  // namespace

TNodoEsp* CrearNodoDeCoordinador(TRegGlobalEsp* e, const TCoordinadorPendiente& c) {
  if (c.Letra == 0) return nullptr;
  return CrearHojaDePalabra(e, c.Letra == 'B' ? nodo::kConjuncion : nodo::kComa, c.Posicion, c.Lectura);
}

void ReconocerComplementosDePreposicion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t& pos,
                                        TCoordinadorPendiente& coordinador, TNodoEsp* frase,
                                        const TArgumentosDeComplementos& a) {
  if (e == nullptr || frase == nullptr) return;
  const TServiciosDelAnalizador& s = ServiciosDe(e);
  TNodoEsp* actual = nullptr;
  auto agregarCoordinador = [&] {
    AgregarHijo(frase, CrearNodoDeCoordinador(e, coordinador));
    coordinador = {};
  };
  auto adjuntar = [&](TNodoEsp* n) {
    pos += ContarPalabrasDeNodo(n);
    AgregarHijo(frase, n);
  };
  while (!PalabraPuedeSerCategoria(ctx, e, pos, 'N', 0)) {
    TNodoEsp* fp = nullptr;
    if (s.ReconocerFrasePreposicional(ctx, e, pos, a.ContextoC, false, a.Nivel, fp) && fp != nullptr) {
      // "a" and "al" always end the run; "para" does so only before a person and when the clause
      // type or flags allow it.
      if (PreposicionEs(e, fp, "a") || PreposicionEs(e, fp, "al") ||
          (PreposicionEs(e, fp, "para") &&
           (!EsTipoDeClausulaConSujetoInicial(a.TipoDeClausula) || a.IndicadorW || a.ContextoC != nullptr) &&
           ParaUnaPersona(ctx, e, fp))) {
        LiberarListaDeNodos(e, fp);
        break;
      }
      TNodoEsp* anterior = actual;
      actual = fp;
      agregarCoordinador();
      pos += ContarPalabrasDeNodo(fp);
      // A determined previous phrase takes the new one as its child, so successive phrases can
      // nest ever deeper; otherwise the new one becomes its sibling under `frase`.
      if (anterior != nullptr && FrasePreposicionalDeterminada(ctx, e, anterior)) {
        AgregarHijo(anterior, fp);
        ExtenderFinal(anterior, frase, fp->UltimaPalabra);
      } else {
        AgregarHijo(frase, fp);
      }
      TNodoEsp* siguiente = nullptr;
      if ((s.ReconocerClausulaNoPersonal(ctx, e, pos, a.Nivel, siguiente) && siguiente != nullptr) ||
          (s.ReconocerFraseAdjetival(ctx, e, pos, a.Nivel, siguiente) && siguiente != nullptr)) {
        adjuntar(siguiente);
      } else {
        LiberarListaDeNodos(e, siguiente);
      }
      const bool conjuncion = PalabraPuedeSerCategoria(ctx, e, pos, 'B', 1);
      if (conjuncion || PalabraPuedeSerCategoria(ctx, e, pos, ',', 0)) {
        // The coordinator's word is counted in `pos` here, before anything is known to follow it.
        coordinador = {conjuncion ? 'B' : ',', pos, e->LecturaSeleccionada};
        ++pos;
      }
      continue;
    }
    LiberarListaDeNodos(e, fp);
    if (a.ContextoC != nullptr && !a.IndicadorW && a.TipoDeClausula == 18 &&
        PalabraPuedeSerCategoria(ctx, e, pos, 'G', 0) &&
        LecturaTieneFormaEspanola(e, pos, e->LecturaSeleccionada, "por")) {
      break;
    }
    const bool coma = PalabraPuedeSerCategoria(ctx, e, pos, ',', 0);
    if ((a.IndicadorH || a.IndicadorL) && (a.IndicadorA || a.IndicadorW) && coma) break;
    TNodoEsp* inciso = nullptr;
    if (s.ReconocerInciso(ctx, e, pos, a.Nivel, inciso) && inciso != nullptr) {
      agregarCoordinador();
      adjuntar(inciso);
      // With no previous phrase, the next prepositional phrase goes directly under `frase`.
      actual = nullptr;
      continue;
    }
    LiberarListaDeNodos(e, inciso);
    break;
  }
  // A coordinator that joined nothing is given back: a comma at 7 had moved `pos` to 8, and it
  // returns to 7.
  if (coordinador.Letra != 0) {
    --pos;
    coordinador = {};
  }
}

}  // namespace parlino
