#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/PronounAfterPreposition.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroupSenses.h"
#include "qtxpro/engine/english_spanish/lexical/VerbGroups.h"
#include "qtxpro/engine/english_spanish/phrases/RelativePronounOutput.h"

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/WordFormation.h"

namespace parlino {

namespace {

bool TerminaEnSe(const std::string& palabra) {
  const std::size_t n = palabra.size();
  return n >= 2 && std::tolower(static_cast<unsigned char>(palabra[n - 2])) == 's' &&
         std::tolower(static_cast<unsigned char>(palabra[n - 1])) == 'e';
}

}  // namespace

uint8_t ObtenerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<uint8_t>(estado, palabra, acepcion, 255,
                                      [](const TRegAcepcion& r) { return r.MarcaDeEnlace; });
}

void PonerMarcaDeEnlaceAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                uint8_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion,
                         [valor](TRegAcepcion& r) { r.MarcaDeEnlace = valor; });
}

bool RecargarTraduccionAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t palabra, int32_t acepcion) {
  TAcepcion* a = AcepcionDePalabra(estado, palabra, acepcion);
  if (a == nullptr || a->Registro().PosicionTraduccion < 0 || contexto == nullptr ||
      DictionaryLibrary.LeerPosicion == nullptr) {
    return false;
  }
  TRegistroPalabra registro;
  TRegistroPalabra* destino = &registro;
  if (!DictionaryLibrary.LeerPosicion(contexto, false, a->Registro().PosicionTraduccion, &destino) ||
      registro.Palabra[0] == '\0') {
    return false;
  }
  a->Registro().Traduccion.AssignPChar(registro.Palabra);
  return true;
}

bool TieneParticipioSinPreposicion(const TTira& texto) {
  if (texto.Data == nullptr || ContarPalabras(texto.Data, 1) <= 1) return false;
  const std::string t(texto.Data);
  std::size_t fin = std::string::npos;
  for (const char* terminacion : {"ado ", "ido ", "cho "}) {
    const std::size_t k = t.find(terminacion);
    if (k != std::string::npos && (fin == std::string::npos || k + 4 < fin)) fin = k + 4;
  }
  if (fin == std::string::npos) {
    for (const char* terminacion : {"to ", "so "}) {
      const std::size_t k = t.find(terminacion);
      if (k != std::string::npos) {
        fin = k + 3;
        break;
      }
    }
  }
  if (fin == std::string::npos) return false;
  while (fin < t.size() && t[fin] == ' ') ++fin;
  const std::size_t blanco = t.find(' ', fin);
  const std::string siguiente = t.substr(fin, blanco == std::string::npos ? std::string::npos : blanco - fin);
  return !EsPreposicionEspanola(siguiente.c_str());
}

bool PonerRelativoEnParticipio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t indiceDestino, int32_t salida, uint8_t persona,
                               uint8_t genero, uint8_t indicador) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || indiceDestino < 0 || indiceDestino > kUltimaPalabra) return false;
  const int32_t w = e->OrigenDeDestino[indiceDestino];
  if (w < 0 || w > kUltimaPalabra) return false;
  const int32_t j = e->AcepcionElegida[w];
  TAcepcion* a = AcepcionDePalabra(e, w, j);
  // The verb form the user forced in the syntax window counts, as everywhere else.
  if (a == nullptr || ObtenerTiempoVerbalAcepcion(e, w, j) != tiempo::kParticipio) return false;

  TTira traduccion(100, 1);
  traduccion.AssignPChar(a->Registro().Traduccion.Data == nullptr ? "" : a->Registro().Traduccion.Data);
  if (a->Registro().NumeroIngles == 1 ||
      (!TerminaEnPreposicion(traduccion) && !TieneParticipioSinPreposicion(traduccion))) {
    return false;
  }
  RecargarTraduccionAcepcion(contexto, e, w, j);
  PonerMarcaParticipioAcepcion(e, w, j, 1);

  TRegAcepcion& r = a->Registro();
  TTira antes(1, 1);
  if (!SepararPalabraFinal(r.Traduccion, antes, 1) || antes.Data == nullptr || antes.Data[0] == '\0') {
    antes.AssignPChar("a");
  }
  AgregarArticuloDefinido(persona, genero, antes);
  const std::string resto(r.Traduccion.Data == nullptr ? "" : r.Traduccion.Data);
  const std::string primera = resto.substr(0, resto.find(' '));
  std::string previo(antes.Data == nullptr ? "" : antes.Data);
  previo += resto.size() > 2 && TerminaEnSe(primera) ? " que " : " que se ";
  r.TextoPrevio.AssignString(previo);
  if (indicador != 0) CambiarQueAQuien(e, salida);
  return true;
}

void AgregarAcepcionesDeIsOHas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t tipo) {
  TRegGlobalIng* e = estado;
  TColeccion* lista = AcepcionesDePalabra(e, posicion);
  if (lista == nullptr || (tipo != 1 && tipo != 2)) return;
  const char* verbo = tipo == 1 ? "is" : "has";
  TDLLList* entradas = BuscarConDesconjugacion(contexto, verbo, e->PalabrasDeUsuarioPrimero);
  const TAcepcion* primera = AcepcionDePalabra(e, posicion, 0);
  const uint8_t encierro = primera == nullptr ? 0 : primera->Registro().MarcaEncierro;
  TOpcionesDeFlexion opciones;
  opciones.Texto = "is";
  if (entradas != nullptr) FlexionarTraduccion(contexto, e, entradas, lista, opciones);
  TerminarListaDeBusqueda(entradas);

  const int32_t ultima = lista->Count - 1;
  if (primera == nullptr || e->LecturasPorPalabra == nullptr) return;
  bool lexica = false;
  for (int32_t t = 0; t < e->LecturasPorPalabra->Count && !lexica; ++t) {
    lexica = e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(t)) == lista;
  }
  if (!lexica) return;
  const TRegAcepcion& r0 = primera->Registro();
  // A sense lists at most 16 tokens, whatever the word count of the first one says.
  const int32_t k = std::min<int32_t>(r0.PalabrasExtra + 1, kMaxTokensCubiertos);
  for (int32_t s = 1; s <= ultima; ++s) {
    TAcepcion* a = AcepcionDePalabra(e, posicion, s);
    if (a == nullptr) continue;
    TRegAcepcion& r = a->Registro();
    for (int32_t t = 0; t < k; ++t) r.TokensCubiertos[static_cast<std::size_t>(t)] = r0.TokensCubiertos[static_cast<std::size_t>(t)];
    if (encierro > 0) r.MarcaEncierro = encierro;
    TomarInstantaneaAcepcion(r);
  }
}

}  // namespace parlino
