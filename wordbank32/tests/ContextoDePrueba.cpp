/*
 * Gives tests a real dictionary on disk: temporary folders, whole-file reads and writes, and a
 * context wired to its streams. The constructor opens the files, and later calls work through
 * those open streams. A user entry is first appended to the user word file and then made
 * reachable, either by a link from an earlier entry of the same headword or by rewriting the user
 * index. A stream that cannot be opened is reported as a test failure and stays null in the
 * context.
 */
#include "wordbank32/tests/ContextoDePrueba.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/CaracteresEspanoles.h"
#include "common/FlujoDeImagen.h"
#include "wordbank32/IndiceDeAgregadas.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino::test {
namespace fs = std::filesystem;

CarpetaTemporal::CarpetaTemporal() {
  std::string patron = (fs::temp_directory_path() / "parlino-busqueda-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so patron has to be a writable string, and afterwards it
  // holds the real folder name.
  if (mkdtemp(patron.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
  ruta_ = patron;
}

CarpetaTemporal::~CarpetaTemporal() {
  // The error_code overload keeps a failed removal from throwing, which inside a destructor would
  // end the whole test program.
  std::error_code ignorado;
  fs::remove_all(ruta_, ignorado);
}

void CopiarCarpeta(const fs::path& desde, const fs::path& hacia) {
  fs::create_directories(hacia);
  // Copies one level only: copy_file throws on a subfolder, so the source folder has to be flat.
  for (const auto& entrada : fs::directory_iterator(desde)) {
    fs::copy_file(entrada.path(), hacia / entrada.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
}

// A file that cannot be opened reads as an empty vector, because the stream iterator is at its end
// from the start.
std::vector<std::uint8_t> LeerArchivo(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

void EscribirArchivo(const fs::path& ruta, const std::vector<std::uint8_t>& bytes) {
  std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
  salida.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The empty second path selects the temporary folder that the object owns.
ContextoDePrueba::ContextoDePrueba(const fs::path& carpeta) : ContextoDePrueba(carpeta, {}) {}

// usuario_ is declared before rutaDeUsuario_, so its folder exists by the time this initialiser
// asks for its path; swapping the two members would read an unbuilt object. Only the folder of
// usuario_ is removed with the context, which is why a folder given by the caller survives it.
ContextoDePrueba::ContextoDePrueba(const fs::path& carpeta, const fs::path& carpetaDeUsuario)
    : rutaDeUsuario_(carpetaDeUsuario.empty() ? usuario_.Ruta() : carpetaDeUsuario) {
  fs::create_directories(rutaDeUsuario_);
  const auto abrir = [&](const fs::path& ruta, FlujoDeArchivo::Modo modo) {
    std::string error;
    auto flujo = FlujoDeImagen::Abrir(ruta, modo, &error);
    EXPECT_NE(flujo, nullptr) << error;
    return flujo;
  };
  const auto principal = [&](const char* nombre) {
    return abrir(carpeta / nombre, FlujoDeArchivo::Modo::kSoloLectura);
  };
  const auto deUsuario = [&](const char* nombre) {
    return abrir(rutaDeUsuario_ / nombre, FlujoDeArchivo::Modo::kCrearSiFalta);
  };
  contexto_.spanish = principal("spanish.dic");
  contexto_.english = principal("english.dic");
  contexto_.refspa = principal("refspa.dic");
  contexto_.refeng = principal("refeng.dic");
  contexto_.extend = principal("extend.dic");
  contexto_.extra = principal("extra.dic");
  contexto_.verbos = principal("verbos.dic");
  contexto_.uspanish = deUsuario("uspanish.dic");
  contexto_.uenglish = deUsuario("uenglish.dic");
  contexto_.urefer = deUsuario("urefer.dic");
  contexto_.ubasese = deUsuario("ubasese.dic");
  contexto_.ubasesi = deUsuario("ubasesi.dic");
  const auto claves = [&](const char* nombre) {
    const std::vector<std::uint8_t> bytes = LeerArchivo(carpeta / nombre);
    // The division rounds down, so an incomplete key at the end of the file is dropped and the
    // copy never reads past bytes. Copying straight into the vector requires TClaveDeIndice to
    // have the same layout in memory as on disk.
    std::vector<TClaveDeIndice> resultado(bytes.size() / kBytesClaveDeIndice);
    std::memcpy(resultado.data(), bytes.data(), resultado.size() * kBytesClaveDeIndice);
    return resultado;
  };
  contexto_.SpanishIndex = claves("indices.dic");
  contexto_.EnglishIndex = claves("indexes.dic");
}

bool ContextoDePrueba::ActualizarArchivosDeUsuario() {
  bool cambio = false;
  for (auto* flujo : {contexto_.uspanish.get(), contexto_.uenglish.get(), contexto_.urefer.get(),
                      contexto_.ubasese.get(), contexto_.ubasesi.get()}) {
    // Actualizar stands to the left of || so that it runs for every image stream; the other way
    // round, the first change would short-circuit the rest and leave them stale.
    if (auto* imagen = dynamic_cast<FlujoDeImagen*>(flujo)) cambio = imagen->Actualizar() || cambio;
  }
  return cambio;
}

// User positions follow on from the main file: with 1000 main records and 4 user records, the new
// entry is number 5 at position 1005. Index records hold the position, while SiguienteDeUsuario
// holds the number, so principales has to be added before following a link.
std::int32_t ContextoDePrueba::AgregarDeUsuario(bool ingles, std::string_view palabra,
                                                std::uint8_t parte, std::uint8_t nivel) {
  const std::int32_t principales = RegistrosPrincipales(contexto_, ingles);
  const std::int32_t numero =
      ContarRegistros(ingles ? contexto_.uenglish.get() : contexto_.uspanish.get(),
                      kBytesRegistroDeUsuario) +
      1;
  TRegistroPalabra registro;
  std::memcpy(registro.Palabra, palabra.data(), std::min(palabra.size(), kMaxCaracteresPalabra));
  registro.ParteDeLaOracion = parte;
  registro.Nivel = nivel;
  const std::int32_t posicion = principales + numero;
  EXPECT_TRUE(GuardarPosicion(contexto_, ingles, posicion, registro));

  // The index: one record per headword, in dictionary order.
  FlujoDeDatos* indice = ingles ? contexto_.ubasesi.get() : contexto_.ubasese.get();
  std::vector<IndiceDeAgregadas> entradas;
  IndiceDeAgregadas entrada;
  // Records count from 1, and the first failed read ends the loop.
  for (std::int32_t n = 1; LeerIndiceDeAgregadas(indice, n, entrada); ++n)
    entradas.push_back(entrada);
  // The comparison is byte for byte, so a headword that differs only in case or accent gets its
  // own index record.
  const auto mismo = std::find_if(entradas.begin(), entradas.end(),
                                  [&](const auto& e) { return e.palabra == palabra; });
  if (mismo != entradas.end()) {
    TRegistroPalabra anterior;
    std::int32_t en = mismo->posicion;
    // Walks to the end of the chain, marking each entry with ConAgregadas. With 1000 main records,
    // a chain 3 to 7 and a new number 9: 1003 is saved and its link 7 leads to 1007, whose link 0
    // ends the loop. The break comes before the save, so 1007 is written once, below, with its
    // link set to 9. The index still points at the first entry and needs no change.
    for (;;) {
      EXPECT_TRUE(LeerPosicion(contexto_, ingles, en, anterior));
      anterior.ConAgregadas = 1;
      if (anterior.SiguienteDeUsuario == 0) break;
      EXPECT_TRUE(GuardarPosicion(contexto_, ingles, en, anterior));
      en = principales + anterior.SiguienteDeUsuario;
    }
    anterior.SiguienteDeUsuario = static_cast<std::uint16_t>(numero);
    EXPECT_TRUE(GuardarPosicion(contexto_, ingles, en, anterior));
    return posicion;
  }
  entradas.push_back({std::string(palabra), posicion});
  std::stable_sort(entradas.begin(), entradas.end(), [](const auto& a, const auto& b) {
    return CompareDictionaryText(a.palabra, b.palabra, false) < 0;
  });
  // The index has grown by one record, so writing it whole from offset 0 covers all the old
  // records and leaves no stale tail.
  std::vector<std::uint8_t> bytes(entradas.size() * kBytesIndiceDeAgregadas, 0);
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const auto datos = CodificarIndiceDeAgregadas(entradas[i].palabra, entradas[i].posicion);
    std::copy(datos.begin(), datos.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(i * kBytesIndiceDeAgregadas));
  }
  EXPECT_TRUE(indice->EscribirEn(0, bytes));
  return posicion;
}

std::vector<std::string> Titulos(TArchivosDiccionario& contexto, bool ingles) {
  std::vector<std::string> titulos;
  TRegistroPalabra registro;
  const std::int32_t total = RegistrosPrincipales(contexto, ingles);
  for (std::int32_t p = 1; p <= total; ++p) {
    EXPECT_TRUE(LeerPosicion(contexto, ingles, p, registro)) << p;
    // Added even when the read above failed, so that item p - 1 still belongs to position p.
    titulos.emplace_back(TextoDePalabra(registro));
  }
  return titulos;
}

}  // namespace parlino::test
