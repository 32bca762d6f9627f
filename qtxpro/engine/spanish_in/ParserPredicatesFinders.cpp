#include "qtxpro/engine/spanish_in/ParserPredicatesFinders.h"

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"

namespace parlino {

// TODO(BuscarNucleoDeFrase): not built yet; answers "nothing decided".
int32_t BuscarNucleoDeFrase(TNodoEsp*) { return {}; }

// TODO(BuscarNucleoDeFrasePreposicional): not built yet; answers "nothing decided".
int32_t BuscarNucleoDeFrasePreposicional(TNodoEsp*) { return {}; }

// TODO(BuscarUltimoGrupoNominal): not built yet; answers "nothing decided".
TNodoEsp* BuscarUltimoGrupoNominal(TNodoEsp*) { return {}; }

int32_t ClaseDeRestriccionDeVerbo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  const int32_t codigo = ObtenerSubcategoriaDeLectura(estado, palabra, lectura) > 7
                             ? ObtenerGeneroDeLectura(estado, palabra, lectura)
                             : ObtenerPrimerRasgoDeLectura(estado, palabra, lectura);
  switch (codigo) {
    case 0: case 1: case 4:
      return 3;
    case 5: case 6:
      return 1;
    default:
      return codigo;
  }
}

// TODO(CopiarObjetoDePreposicional): not built yet; answers "nothing decided".
TNodoEsp* CopiarObjetoDePreposicional(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(CumpleRestriccionDeSujeto): not built yet; answers "nothing decided".
bool CumpleRestriccionDeSujeto() { return {}; }

// TODO(EsNucleoNombrePropioDePersona): not built yet; answers "nothing decided".
int32_t EsNucleoNombrePropioDePersona(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(FraseTieneDeterminante): not built yet; answers "nothing decided".
int32_t FraseTieneDeterminante(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*) { return {}; }

void LimpiarContenidoDeNodo(TNodoEsp* n) {
  if (n == nullptr) return;
  n->Interrogativa = 0;
  n->ConFraseNominal = 0;
  n->CodigoVerbal = 0;
  n->TipoSemantico = 0;
  n->Persona = 0;
  n->Genero = 0;
  n->CampoTematico = 0;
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

// TODO(NivelDeNucleoDeFrase): not built yet; answers "nothing decided".
uint8_t NivelDeNucleoDeFrase(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(TipoSemanticoCumpleRestriccion): not built yet; answers "nothing decided".
bool TipoSemanticoCumpleRestriccion(int32_t, int32_t) { return {}; }

// TODO(TiposSemanticosCompatibles): not built yet; answers "nothing decided".
bool TiposSemanticosCompatibles(int32_t) { return {}; }

}  // namespace parlino
