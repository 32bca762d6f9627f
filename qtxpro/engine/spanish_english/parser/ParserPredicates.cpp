/*
 * Answers small questions about semantic types, subject and verb agreement, and the shape of parse
 * tree nodes. The type checks turn a reading's restriction code into a yes or no, a semantic type
 * or a coarser class. The tree searches share one descent: a nominal or pronominal phrase is
 * entered at its first child, then the noun group is found, then the noun inside it. Searches that
 * fail give null, -1 or 0 instead of stopping, so their results must be tested before use. The
 * last two functions write: one builds a new phrase from copied children, the other resets a
 * node's fields in place.
 */
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"

#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

// Zero on either side means unknown or unrestricted and passes. Codes 1, 4 and 6 accept either of
// two kinds, so code 4 takes a type that admits a concept or a person. A code above 6 refuses
// every nonzero type.
bool TipoSemanticoCumpleRestriccion(uint8_t t, uint8_t codigo) {
  if (t == 0 || codigo == 0) return true;
  switch (codigo) {
    case 1: return TipoSemanticoAdmiteCosa(t) || TipoSemanticoAdmitePersona(t);
    case 2: return TipoSemanticoAdmiteConcepto(t);
    case 3: return TipoSemanticoAdmitePersona(t);
    case 4: return TipoSemanticoAdmiteConcepto(t) || TipoSemanticoAdmitePersona(t);
    case 5: return TipoSemanticoAdmiteCosa(t);
    case 6: return TipoSemanticoAdmiteCosa(t) || TipoSemanticoAdmiteConcepto(t);
    default: return false;
  }
}

// The code sits in a different field depending on the reading: from subcategory 8 up it is taken
// from genero, below that from primerRasgo.
bool CumpleRestriccionDeSujeto(uint8_t t, uint8_t primerRasgo, uint8_t genero, uint8_t subcategoria) {
  return TipoSemanticoCumpleRestriccion(t, subcategoria > 7 ? genero : primerRasgo);
}

// Here t is itself a semantic type, not a restriction code, and the numbering differs: type 1 asks
// for a thing, while restriction code 1 asks for a thing or a person. Type 5 accepts everything,
// as zero does.
bool TiposSemanticosCompatibles(uint8_t t, uint8_t a) {
  if (t == 0 || a == 0) return true;
  switch (t) {
    case 1: return TipoSemanticoAdmiteCosa(a);
    case 2: return TipoSemanticoAdmiteConcepto(a);
    case 3: return TipoSemanticoAdmitePersona(a);
    case 4: return TipoSemanticoAdmiteConcepto(a) || TipoSemanticoAdmiteCosa(a);
    case 5: return true;
    case 6: return TipoSemanticoAdmiteCosa(a) || TipoSemanticoAdmitePersona(a);
    case 7: return TipoSemanticoAdmitePersona(a) || TipoSemanticoAdmiteConcepto(a);
    default: return false;
  }
}

// The table is indexed by restriction code and yields the type that accepts the same kinds in
// TiposSemanticosCompatibles. Code 4, concept or person, gives 7, and case 7 there tests exactly
// those two. Both numberings must change together.
uint8_t TipoSemanticoDeRestriccion(uint8_t codigo) {
  static constexpr uint8_t kTipos[] = {5, 6, 2, 3, 7, 1, 4};
  return codigo < sizeof kTipos ? kTipos[codigo] : 0;
}

// A missing reading is classed as if all its fields were 0, which gives class 3.
uint8_t ClaseDeRestriccionDeVerbo(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l == nullptr ? ClaseDeRestriccion(0, 0, 0) : ClaseDeRestriccion(l->Subcategoria, l->Genero, l->PrimerRasgo);
}

// Folds the codes into fewer classes: unrestricted and the mixed codes that include a person
// become 3, the two that include a thing without a person become 1, and others pass unchanged.
// With subcategory 9, genero 6 and primerRasgo 3, the code is 6 and the class 1.
uint8_t ClaseDeRestriccion(uint8_t subcategoria, uint8_t genero, uint8_t primerRasgo) {
  const uint8_t codigo = subcategoria > 7 ? genero : primerRasgo;
  if (codigo == 0 || codigo == 1 || codigo == 4) return 3;
  if (codigo == 5 || codigo == 6) return 1;
  return codigo;
}

// The tests run from plain equality to looser matches, and the first that holds decides. Persons 1
// to 3 are singular and 4 to 6 plural. The last parameter is ignored.
bool ConcuerdaPersonaConVerbo(uint8_t p, uint8_t tipoDeSujeto, uint8_t v, bool sePronominal,
                              uint8_t segundoRasgo, uint8_t tiempo, uint8_t clitico1, uint8_t) {
  if (p == v || tiempo == 0) return true;
  // Tenses whose first and third person singular forms coincide (hablaba).
  const bool primeraComoTercera = tiempo == 2 || tiempo == 5 || tiempo == 6 || tiempo == 7 ||
                                  tiempo == 8 || tiempo == 11 || tiempo == 14 || tiempo == 15 ||
                                  tiempo == 16 || tiempo == 17;
  // This works one way only: a form read as first person may serve a third person subject, but a
  // first person subject gets no such allowance for a form read as third.
  if (p == 3 && v == 1 && primeraComoTercera) return true;
  if ((p == 2 && v == 3) || (p == 5 && v == 6)) return true;  // usted, ustedes
  // A plural noun subject may include the speaker or the hearer, as in "los españoles somos",
  // where p is 6 and v is 4. It must be able to denote persons.
  if (p == 6 && v >= 4 && v <= 6 && TipoSemanticoAdmitePersona(tipoDeSujeto)) return true;
  // In these last two cases the subject is matched against the first clitic instead of the verb
  // ending.
  if (segundoRasgo == 7 && p == clitico1) return true;
  return sePronominal && p == clitico1;
}

namespace {

bool EsFrase(const TNodoEsp* n) {
  return n != nullptr && (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal);
}
// A phrase is searched from its first child, any other node along its own
// sibling chain.
TNodoEsp* Inicio(TNodoEsp* n) { return EsFrase(n) ? n->PrimerHijo : n; }

}  // namespace

TNodoEsp* BuscarNucleoDeFrase(TNodoEsp* n) { return PrimeroDeTipo(Inicio(n), nodo::kGrupoNominal); }

// Unlike BuscarNucleoDeFrase, this opens a prepositional phrase but not a nominal one, which is
// searched along its own sibling chain.
TNodoEsp* BuscarNucleoDeFrasePreposicional(TNodoEsp* n) {
  if (n != nullptr && n->Tipo == nodo::kFrasePreposicional) return PrimeroDeTipo(n->PrimerHijo, nodo::kGrupoNominal);
  return PrimeroDeTipo(n, nodo::kGrupoNominal);
}

TNodoEsp* BuscarSustantivoDeFrase(TNodoEsp* n) {
  TNodoEsp* grupo = BuscarNucleoDeFrase(n);
  return grupo == nullptr ? nullptr : PrimeroDeTipo(grupo->PrimerHijo, nodo::kSustantivo);
}

// Looks only at the phrase's own level, so a prepositional phrase nested inside the noun group is
// not found.
TNodoEsp* BuscarFrasePreposicionalDeFrase(TNodoEsp* n) {
  return PrimeroDeTipo(Inicio(n), nodo::kFrasePreposicional);
}

TNodoEsp* BuscarUltimoGrupoNominal(TNodoEsp* n) {
  TNodoEsp* ultimo = nullptr;
  for (TNodoEsp* h = n == nullptr ? nullptr : n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) ultimo = h;
    // A pronoun discards the groups before it: group then pronoun gives null, pronoun then group
    // gives the group.
    if (h->Tipo == nodo::kPronombre) ultimo = nullptr;
  }
  return ultimo;
}

int32_t ObtenerPosicionDePreposicion(const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return -1;
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPreposicion) return h->PrimeraPalabra;
  }
  return -1;
}

void ObtenerPreposicionDeRelativa(const TNodoEsp* n, int32_t& posicion, uint8_t& lectura) {
  // Both outputs are set before any test, so each failing path leaves -1 and 255.
  posicion = -1;
  lectura = 255;
  if (n == nullptr || n->Tipo != nodo::kClausulaRelativa) return;
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPreposicion) {
      posicion = h->PrimeraPalabra;
      lectura = h->LecturaElegida;
      return;
    }
  }
}

// The noun must be the very first child of the group; with an article or adjective in front the
// answer is false.
bool EsNucleoNombrePropioDePersona(const TRegGlobalEsp* e, TNodoEsp* n) {
  TNodoEsp* grupo = BuscarNucleoDeFrase(n);
  const TNodoEsp* h = grupo == nullptr ? nullptr : grupo->PrimerHijo;
  return h != nullptr && h->Tipo == nodo::kSustantivo &&
         ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) == 5;
}

bool FraseTieneDeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* n) {
  TNodoEsp* grupo = BuscarNucleoDeFrase(n);
  for (TNodoEsp* h = grupo == nullptr ? nullptr : grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    const int32_t w = h->PrimeraPalabra;
    if (PalabraPuedeSerCategoria(contexto, e, w, 'I', 0) || PuedeSerAdjetivoDeterminativo(contexto, e, w) ||
        PuedeSerAdjetivoCalificativoConSer(contexto, e, w) ||
        (h->Tipo == nodo::kSustantivo && EsArticuloODeterminante(contexto, e, w, h->LecturaElegida))) {
      return true;
    }
  }
  return false;
}

bool FrasePreposicionalDeterminada(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return false;
  // The last noun group of a coordination "de la casa y (de) el jardín".
  TNodoEsp* grupo = nullptr;
  // True while a conjunction or comma still waits for its noun group. A preposition leaves it
  // alone, so the second "de" in a coordination does not break the scan.
  bool tras = false;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) {
      grupo = h;
      tras = false;
    } else if (h->Tipo == nodo::kConjuncion || h->Tipo == nodo::kComa) {
      tras = true;
    } else if (h->Tipo != nodo::kPreposicion) {
      break;
    }
  }
  // A phrase that ends on a dangling conjunction or comma is refused, even if an earlier group had
  // an article.
  if (grupo == nullptr || tras) return false;
  const TNodoEsp* primero = grupo->PrimerHijo;
  if (primero == nullptr) return false;
  const int32_t w = primero->PrimeraPalabra;
  // Only the first child of the last group counts. In "de la casa y el jardín" that is "el", so
  // the answer is true whatever opens the first group.
  return primero->Tipo == nodo::kArticulo ||
         (primero->Tipo == nodo::kAdjetivo && PuedeSerAdjetivoDeterminativoNoPosesivo(contexto, e, w)) ||
         (primero->Tipo == nodo::kSustantivo && TieneMarcaDeArticuloLectura(e, w, primero->LecturaElegida));
}

// A comma among the direct children is enough; a conjunction counts only when its chosen reading
// has subcategory 1.
bool EsFraseNominalCoordinada(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFraseNominal) return false;
  for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kComa) return true;
    if (h->Tipo == nodo::kConjuncion && ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) == 1)
      return true;
  }
  return false;
}

uint8_t ObtenerMarcaDeConcordanciaDeClausula(TNodoEsp* n) {
  if (n == nullptr) return 0;
  if (n->Tipo == nodo::kRaiz) n = PrimeroDeTipo(n->PrimerHijo, nodo::kClausula);
  return n != nullptr && n->Tipo == nodo::kClausula ? ObtenerMarcaDeConcordanciaDeNodo(n) : 0;
}

uint8_t NivelDeNucleoDeFrase(const TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return 0;
  const TNodoEsp* nucleo = n->PrimerHijo;
  // A first child that is neither noun nor pronoun sends the search through the noun group.
  if (nucleo == nullptr || (nucleo->Tipo != nodo::kSustantivo && nucleo->Tipo != nodo::kPronombre))
    nucleo = BuscarSustantivoDeFrase(n);
  return nucleo == nullptr ? 0 : ObtenerNivelDeLecturaONormal(e, nucleo->PrimeraPalabra, nucleo->LecturaElegida);
}

TNodoEsp* CopiarObjetoDePreposicional(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional || n->PrimerHijo == nullptr ||
      n->PrimerHijo->Tipo != nodo::kPreposicion) {
    return nullptr;
  }
  TNodoEsp* frase = CrearNodo(e, nodo::kFraseNominal, 0);
  // The copy starts just after the preposition. With the preposition at word 4 and a noun group
  // covering words 5 and 6, the new phrase gets first word 5 and end 7.
  frase->PrimeraPalabra = n->PrimerHijo->PrimeraPalabra + 1;
  for (const TNodoEsp* h = n->PrimerHijo->Siguiente; h != nullptr; h = h->Siguiente) {
    TNodoEsp* copia = nullptr;
    CopiarArbol(e, h, copia, false, frase);
    AgregarHijo(frase, copia);
    // A leaf ends at its word, a constituent after its last one.
    frase->UltimaPalabra = nodo::EsHoja(h->Tipo) ? h->UltimaPalabra + 1 : h->UltimaPalabra;
  }
  return frase;
}

// Type, child and sibling links and the chosen reading are left alone, so the node keeps its place
// in the tree.
void LimpiarContenidoDeNodo(TNodoEsp* n) {
  if (n == nullptr) return;
  n->Interrogativa = 0;
  n->ConFraseNominal = 0;
  n->CodigoVerbal = 0;
  n->TipoSemantico = 0;
  n->Persona = 0;
  n->Genero = 0;
  n->CampoTematico = 0;
  // Word positions are reset to -1, not 0, matching the "not found" result of the position lookups
  // above.
  n->PalabraNucleo = -1;
  n->LecturaNucleo = 0;
  n->PalabraReferencia = -1;
  n->PrimeraPalabra = -1;
  n->UltimaPalabra = -1;
  n->PalabraCompanera = -1;
  n->LecturaCompanera = -1;
  n->SujetoFijado = 0;
  n->MarcaDeSujeto = 0;
  // A reset, not a release: the side lists of a node being cleared are
  // either empty or owned elsewhere.
  n->Anexo = nullptr;
  n->Referencia = nullptr;
  n->SujetoAntecedente = nullptr;
  n->ObjetoAntecedente = nullptr;
  n->ContextoVerbal = nullptr;
  n->Anexo2 = nullptr;
  n->Anexo3 = nullptr;
  for (TTira* t : {&n->Texto1, &n->Texto2, &n->Texto3, &n->Texto4, &n->Texto5}) t->Init(1, 1);
  n->MarcaDePreposicion1 = 0;
  n->MarcaDePreposicion2 = 0;
  n->MarcaDeLista = 0;
  n->TipoDeSujeto = 0;
  n->MarcaDeGenitivo = 0;
  n->MarcaInicial = 0;
  n->PersonaVerbo = 0;
  n->GeneroDeForma = 1;
  n->PronombreSujeto = 0;
  n->SujetoUno = 0;
  n->SujetoThere = 0;
  n->CliticoPrimero = 0;
  n->CliticoSegundo = 0;
  // TipoDeSujetoEsperado and CliticoPendiente belong to whoever sets them.
}

}  // namespace parlino
