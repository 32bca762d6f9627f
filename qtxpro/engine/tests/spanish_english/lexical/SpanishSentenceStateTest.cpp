#include "qtxpro/engine/core/SpanishSentenceState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "testing/engine/StateBytes.h"

namespace parlino {
namespace {

// Calls `f` on each text and on the start and size of each member that owns
// memory of its own (string, lists): the bytes a raw comparison skips.
template <typename F, typename G>
void ParaCadaMiembroConMemoria(TRegGlobalEsp& e, F&& texto, G&& otro) {
  for (TExpresionCandidataEsp& x : e.Expresiones.v) {
    texto(x.TextoEspanol);
    texto(x.TextoIngles);
  }
  otro(static_cast<const void*>(&e.MensajeDeError), sizeof e.MensajeDeError);
  otro(static_cast<const void*>(&e.ExpresionesConservadas), sizeof e.ExpresionesConservadas);
  otro(static_cast<const void*>(&e.ListasDePredicativos), sizeof e.ListasDePredicativos);
}

std::vector<bool> BytesDeMiembrosConMemoria(TRegGlobalEsp& e) {
  const auto* base = reinterpret_cast<const unsigned char*>(&e);
  std::vector<bool> marcados(sizeof e, false);
  auto marcar = [&](const void* p, std::size_t n) {
    const auto desde = static_cast<std::size_t>(static_cast<const unsigned char*>(p) - base);
    for (std::size_t k = 0; k < n; ++k) marcados[desde + k] = true;
  };
  ParaCadaMiembroConMemoria(e, [&](TTira& t) { marcar(&t, sizeof t); }, marcar);
  return marcados;
}

struct VistaDeEstado {
  std::vector<unsigned char> bytes;  // those of the members with memory zeroed
  std::vector<std::string> textos;
  std::vector<int32_t> capacidades;
  std::string mensaje;
  std::size_t conservadas = 0;
  std::size_t listas = 0;
};

VistaDeEstado Vista(TRegGlobalEsp& e) {
  VistaDeEstado v;
  const auto* base = reinterpret_cast<const unsigned char*>(&e);
  v.bytes.assign(base, base + sizeof e);
  const std::vector<bool> conMemoria = BytesDeMiembrosConMemoria(e);
  for (std::size_t k = 0; k < sizeof e; ++k) {
    if (conMemoria[k]) v.bytes[k] = 0;
  }
  ParaCadaMiembroConMemoria(
      e,
      [&](TTira& t) {
        v.textos.emplace_back(t.Data != nullptr ? t.Data : "(none)");
        v.capacidades.push_back(t.Capacity * 1000 + t.Delta);
      },
      [](const void*, std::size_t) {});
  v.mensaje = e.MensajeDeError;
  v.conservadas = e.ExpresionesConservadas.size();
  v.listas = e.ListasDePredicativos.size();
  return v;
}

// Writes `relleno` over every byte of the state outside the members that
// own memory.
void Garabatear(TRegGlobalEsp& e, unsigned char relleno) {
  auto* bytes = reinterpret_cast<unsigned char*>(&e);
  const std::vector<bool> conMemoria = BytesDeMiembrosConMemoria(e);
  for (std::size_t k = 0; k < sizeof e; ++k) {
    if (!conMemoria[k]) bytes[k] = relleno;
  }
}

TEST(SpanishSentenceState, AStateHandedOutAgainReadsExactlyAsANewOne) {
  // A new state as the allocator gives it, before any has been kept.
  auto* nuevo = new TRegGlobalEsp();
  nuevo->TraduccionesDeUsuarioPrimero = 1;
  const VistaDeEstado esperada = Vista(*nuevo);
  delete nuevo;

  // A state used by a sentence: every byte besides its texts and lists
  // scribbled over, every text grown past its first block, the lists and
  // the message filled.
  for (const uint8_t liberarTextos : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(liberarTextos));
    TRegGlobalEsp* usado = CrearRegGlobalEsp(0);
    ASSERT_NE(usado, nullptr);
    ParaCadaMiembroConMemoria(
        *usado, [](TTira& t) { t.AssignPChar("a text longer than the smallest block a text is given"); },
        [](const void*, std::size_t) {});
    Garabatear(*usado, 0xA5);
    usado->MensajeDeError = "a grammar message longer than a short string holds in place";
    usado->ExpresionesConservadas.resize(3);
    usado->ListasDePredicativos.resize(2);
    // What the sentence owns is freed by its own steps before the state goes.
    usado->TablaOriginal = usado->TablaActual = nullptr;
    usado->Fichas = usado->FichasDeTrabajo = nullptr;
    usado->ArbolDeAnalisis = usado->ArbolDeTransferencia = nullptr;
    usado->Alineacion = nullptr;
    usado->CacheDeFrases = nullptr;
    usado->AdmMem = nullptr;
    LiberarRegGlobalEsp(usado, liberarTextos);
    EXPECT_EQ(usado, nullptr);

    TRegGlobalEsp* otra = CrearRegGlobalEsp(1);
    ASSERT_NE(otra, nullptr);
    const VistaDeEstado vista = Vista(*otra);
    EXPECT_EQ(vista.textos, esperada.textos);
    EXPECT_EQ(vista.capacidades, esperada.capacidades);
    EXPECT_EQ(vista.mensaje, esperada.mensaje);
    EXPECT_EQ(vista.conservadas, 0u);
    EXPECT_EQ(vista.listas, 0u);
    ASSERT_EQ(vista.bytes.size(), esperada.bytes.size());
    const std::vector<bool> sinCampo =
      prueba::BytesSinCampo<TRegGlobalEsp>([](TRegGlobalEsp& e, unsigned char relleno) { Garabatear(e, relleno); });
    std::size_t distintos = 0;
    std::size_t primero = 0;
    for (std::size_t k = 0; k < vista.bytes.size(); ++k) {
      if (!sinCampo[k] && vista.bytes[k] != esperada.bytes[k] && distintos++ == 0) primero = k;
    }
    EXPECT_EQ(distintos, 0u) << "first differing byte at offset " << primero;
    LiberarRegGlobalEsp(otra, 1);
  }
}

}  // namespace
}  // namespace parlino
