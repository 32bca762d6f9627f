/*
 * Reads a noun phrase, or a list of them, and answers the person and gender a verb should agree
 * with. The scan takes one item at a time, a pronoun or a noun phrase with its possessives and
 * following nouns, and combines each in subject slot 0. Commas and conjunctions lead to the next
 * item unless ComaAbreNuevoSujeto finds that a new subject begins there. That decision is stored
 * as a mark on the link, which later scans obey. Slot 0 is borrowed and gets its old content back
 * at the end.
 */
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"

#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// Marks 1 and 3 end the noun phrase scan at the link. The scan writes 1 itself where a new subject
// opens, so a second pass over the same words stops there without repeating the test.
bool EsNexoCoordinante(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const uint8_t marca = ObtenerMarcaDeEnlaceAcepcion(estado, palabra, acepcion);
  return marca == 1 || marca == 3;
}

// Marks 2 and 4 make ComaAbreNuevoSujeto answer false, so the link does not split the phrase.
bool EsNexoDeClausula(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const uint8_t marca = ObtenerMarcaDeEnlaceAcepcion(estado, palabra, acepcion);
  return marca == 2 || marca == 4;
}

namespace {

// Subject slot 0, which the scan borrows to combine the persons of the items.
struct TRanuraCero {
  uint8_t persona, rasgo, genero, personaAlterna, rasgoAlterno, generoAlterno;
  int32_t posicion;

  // The values are listed in the order of the fields above; a field added or moved there must be
  // matched here.
  static TRanuraCero Leer(const TRanurasDeSujeto& r) {
    return {r.PersonaDeSujeto[0],        r.RasgoVerbalDeSujeto[0],        r.GeneroDeSujeto[0],
            r.PersonaDeSujetoAlterna[0], r.RasgoVerbalDeSujetoAlterno[0], r.GeneroDeSujetoAlterno[0],
            r.PosicionDeSujeto[0]};
  }
  void Escribir(TRanurasDeSujeto& r) const {
    r.PersonaDeSujeto[0] = persona;
    r.RasgoVerbalDeSujeto[0] = rasgo;
    r.GeneroDeSujeto[0] = genero;
    r.PersonaDeSujetoAlterna[0] = personaAlterna;
    r.RasgoVerbalDeSujetoAlterno[0] = rasgoAlterno;
    r.GeneroDeSujetoAlterno[0] = generoAlterno;
    r.PosicionDeSujeto[0] = posicion;
  }
};

// The comma or conjunction at a is read and its found sense answered; -1 when it is neither.
int32_t SentidoDeNexo(const TLector& l, int32_t a) {
  // Es leaves the sense it matched in AcepcionEncontrada, so this has to be read before any other
  // test runs.
  if (l.Es(a, ',') || l.Es(a, 'B')) return l.e->AcepcionEncontrada;
  return -1;
}

}  // namespace

// Can answer true only when both flags are set, inside a subordinate clause and with no
// subjunctive pending; a subject must then follow the link.
bool ComaAbreNuevoSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                         uint8_t pronombres, uint8_t objeto) {
  if (estado == nullptr || pronombres == 0 || objeto == 0) return false;
  TRegGlobalIng* e = estado;
  const TLector l{contexto, e};
  const int32_t a = posicion;
  if (e->DentroDeSubordinada == 0 || e->SubjuntivoPendiente != 0) return false;
  const int32_t nexo = SentidoDeNexo(l, a);
  if (nexo >= 0 && EsNexoDeClausula(e, a, nexo)) return false;
  int32_t s = -1;
  if (!l.Sujeto(2, a + 1, s)) return false;
  // A causative verb already chosen for the clause can govern what follows the link, so a present
  // form that continues its clause does not open a new subject.
  const int32_t v = e->VerboDeClausula;
  if (v >= 0 && EsVerboCausativo(contexto, e, v, e->AcepcionElegida[v]) &&
      EsVerboEnPresente(contexto, e, s) && ClausulaContinuaTrasVerbo(contexto, e, v, s))
    return false;
  // The links inside the new subject get mark 2, so that they are not taken for the start of yet
  // another one.
  for (int32_t k = a + 1; k < s; ++k) {
    if (l.Es(k, 'B', 1) || l.Es(k, ',')) PonerMarcaDeEnlaceAcepcion(e, k, e->AcepcionEncontrada, 2);
  }
  return true;
}

// The result is also stored in `persona`; 0 means that no person was found. `nucleo` is written
// only when an item is found, so the caller's value survives an empty scan.
uint8_t ObtenerConcordanciaDeFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t posicion, uint8_t& persona, uint8_t pronombres,
                                          uint8_t finAnteVerbo, uint8_t objeto,
                                          uint8_t finAnteSujeto, uint8_t finAnteAdjetivo,
                                          int32_t& genero, int32_t& nucleo) {
  persona = 0;
  if (estado == nullptr) return 0;
  TRegGlobalIng* e = estado;
  TRanurasDeSujeto& ranuras = e->RanurasDeSujeto;
  // The destructor restores slot 0 on every way out, so results must be copied from the slot
  // before the return.
  struct Restaurar {
    TRanurasDeSujeto& r;
    TRanuraCero guardada;
    ~Restaurar() { guardada.Escribir(r); }
  } restaurar{ranuras, TRanuraCero::Leer(ranuras)};
  TRanuraCero{0, 0, 0, 0, 0, 0, -1}.Escribir(ranuras);

  const TLector l{contexto, e};
  const int32_t p = posicion;
  // A copy, since an item may switch this stop on, and it then holds for the rest of the list.
  uint8_t o2 = finAnteVerbo;
  bool conjuncion = false;
  int32_t primerNucleo = -1;
  TRanuraCero trasPrimero{};
  // Only the first call has an effect: it keeps the slot as it stood after the first item.
  auto anotarPrimero = [&](int32_t h) {
    if (primerNucleo >= 0) return;
    primerNucleo = h;
    trasPrimero = TRanuraCero::Leer(ranuras);
  };

  int32_t q = p;
  int32_t finDado = -1;  // a phrase already read up to here (its extension follows)
  bool seguir = true;
  if (l.PrimerTexto(p, "all")) {
    int32_t f = 0;
    if (l.Sujeto(5, p + 1)) {
      // Here "all" is itself the subject, so the person is set directly and no item is scanned.
      ranuras.PersonaDeSujeto[0] = 3;
      ranuras.RasgoVerbalDeSujeto[0] = 3;
      ranuras.GeneroDeSujeto[0] = 1;
      nucleo = p;
      seguir = false;
    } else if (l.Frase(p + 1, f, 0, 0)) {
      // The phrase after "all" has been measured already; the loop takes this end instead of
      // reading from "all".
      finDado = f;
    }
  } else if (pronombres == 0 && l.Es(p, 'B', 2) && l.Sujeto(5, p + 1)) {
    seguir = false;
  }

  bool trasNexo = false;
  // The comma or conjunction at n, with its sense, leads to the next item;
  // false when it ends the scan instead.
  auto SiguienteItem = [&](int32_t n, int32_t nexo) {
    if (EsNexoCoordinante(e, n, nexo)) return false;
    // In object position the next item may repeat its preposition, which is skipped.
    if (objeto != 0 && l.Es(n + 1, 'G')) {
      q = n + 2;
    } else if (ComaAbreNuevoSujeto(contexto, e, n, pronombres, objeto)) {
      PonerMarcaDeEnlaceAcepcion(e, n, nexo, 1);
      return false;
    } else {
      q = n + 1;
    }
    trasNexo = true;
    return true;
  };
  while (seguir) {
    // The position after the item, and whether it was a pronoun.
    int32_t n = -1;
    bool pronombre = false;
    if (finDado < 0) {
      bool personal = (objeto == 0 || (pronombres == 0 && q > p)) && l.Es(q, 'F', 1);
      if (!personal) {
        int32_t f = 0;
        personal = (!l.Es(q, 'A') || !l.Frase(q + 1, f, 0, 0)) && l.Mayor(q, 'F', 2);
      }
      if (personal) {
        const int32_t s = e->AcepcionEncontrada;
        // A pronoun with a possessive ending only modifies the noun after it, as in "someone's
        // car"; the item is handled as a phrase ending at that noun.
        if (l.PrimerTexto(q + 1, "'s") && l.Es(q + 2, 'H')) {
          finDado = q + 2;
        } else {
          nucleo = q;
          DeterminarPersonaYNumeroDelSujeto(contexto, e, 0, ObtenerNumeroConcordanciaAcepcion(e, q, s),
                                            ObtenerGeneroAcepcion(e, q, s),
                                            ObtenerNumeroAcepcion(e, q, s), q, s, q, 0);
          pronombre = true;
        }
      } else if (objeto != 0 && l.Es(q, 'F', 2) && !(l.PrimerTexto(q, "her") && l.Frase(q + 1, 0, 0))) {
        // Repeated because the tests for "her" may have changed AcepcionEncontrada. "Her" before a
        // phrase is a possessive, as in "her house", and does not come here.
        l.Es(q, 'F', 2);
        const int32_t s = e->AcepcionEncontrada;
        int32_t largo = 0;
        if (EsTextoInglesAcepcion(e, q, s, "it") && l.Serie(q, 1, largo)) break;
        nucleo = q;
        DeterminarPersonaYNumeroDelSujeto(contexto, e, 0, 1, ObtenerGeneroAcepcion(e, q, s), 1, q, s, q,
                                          1);
        pronombre = true;
      }
    }
    if (!pronombre) {
      int32_t fin = finDado;
      // Cleared at once, so that the known end serves one item only.
      finDado = -1;
      if (fin < 0) {
        if (!l.Frase(q, fin, 0, 0)) break;
        // "..., and bought them": a verb with its object after the link is no new item.
        if (trasNexo && (fin == q || l.Es(fin - 1, 'H')) && l.Comun(fin, 'K') &&
            l.Mayor(fin + 1, 'F', 1))
          break;
      }
      int32_t extendido = fin;
      int32_t parado = 0;
      if (ExtenderOrdinalesEnCifras(contexto, e, extendido, true, false, parado) && extendido != fin) {
        // When a verb is expected, the longer reading is kept only if a verb run follows it;
        // otherwise the phrase ends where it did.
        int32_t largo = 0;
        if ((e->SujetoSubordinado != 0 || e->EstadoDeVerbo == 1) &&
            !l.Serie(extendido, e->NumeroDeSujeto, largo))
          extendido = fin;
        fin = extendido;
      }
      // Moves the end on to the last noun. In "the man's car door", with "the" at 0, it goes from
      // 1 to 3 over the possessive and then to 4.
      for (;;) {
        if (l.PrimerTexto(fin + 1, "'s") && l.Es(fin + 2, 'H')) {
          fin += 2;
          continue;
        }
        if (l.Mayor(fin, 'H', 3)) o2 = 1;
        if (!l.Es(fin + 1, 'H') || l.Texto(fin + 1, "'s")) break;
        // With this stop on, a noun that can also be read as 'K' or 'M' is left outside the
        // phrase.
        if (o2 != 0 && (l.Es(fin + 1, 'K') || l.Es(fin + 1, 'M'))) break;
        if (finAnteAdjetivo != 0 && l.Es(fin + 1, 'A')) break;
        int32_t largo = 0;
        if (finAnteSujeto != 0 && l.SustantivoYVerbo(fin, 0, largo)) break;
        ++fin;
      }
      if (l.Es(fin, 'H')) {
        const int32_t s = e->AcepcionEncontrada;
        nucleo = fin;
        DeterminarPersonaYNumeroDelSujeto(contexto, e, 0, ObtenerNumeroConcordanciaAcepcion(e, fin, s),
                                          ObtenerGeneroAcepcion(e, fin, s),
                                          ObtenerNumeroAcepcion(e, fin, s) == 2 ? 2 : 1, -1, -1,
                                          fin, 0);
        // Must follow the call above, which puts the item's person in the slot.
        anotarPrimero(fin);
      }
      n = fin + 1;
      if (l.Es(n, ',')) {
        const int32_t nexo = e->AcepcionEncontrada;
        // Once a conjunction has been seen the list is complete, so a comma after its last item
        // ends the scan.
        if (conjuncion) {
          if (ComaAbreNuevoSujeto(contexto, e, n, pronombres, objeto))
            PonerMarcaDeEnlaceAcepcion(e, n, nexo, 1);
          break;
        }
        if (EsNexoCoordinante(e, n, nexo)) break;
        q = n + 1;
        if (objeto != 0 && l.Es(q, 'G')) ++q;
        trasNexo = true;
        continue;
      }
    } else {
      n = q + 1;
      anotarPrimero(q);
      if (l.Es(n, ',')) {
        if (!SiguienteItem(n, e->AcepcionEncontrada)) break;
        continue;
      }
    }
    // A conjunction joins the next item.
    if (!l.Es(n, 'B', 1)) break;
    conjuncion = true;
    if (!SiguienteItem(n, e->AcepcionEncontrada)) break;
  }

  // A list joined only by commas agrees with its first member.
  if (!conjuncion && primerNucleo >= 0) {
    // Later items have overwritten the slot and the nucleus, so both go back to the first. After a
    // conjunction the combined person stands and the nucleus is the last item read.
    nucleo = primerNucleo;
    ranuras.PersonaDeSujeto[0] = trasPrimero.persona;
    ranuras.RasgoVerbalDeSujeto[0] = trasPrimero.rasgo;
    ranuras.GeneroDeSujeto[0] = trasPrimero.genero;
  }
  persona = ranuras.PersonaDeSujeto[0];
  genero = ranuras.GeneroDeSujeto[0];
  return persona;
}

}  // namespace parlino
