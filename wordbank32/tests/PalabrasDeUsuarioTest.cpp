// The user's own meanings and translation links: filed in the user index and
// chained, found again after the program starts anew, linked to each other
// and to the dictionary's entries, refused where the 16-bit chains end; the
// list helpers and a fresh set of user files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/FixtureDatabases.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/EnlacesDeTraduccion.h"
#include "wordbank32/IndiceDeAgregadas.h"
#include "wordbank32/PalabrasDeUsuario.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"
#include "wordbank32/Traducciones.h"
#include "wordbank32/tests/ContextoDePrueba.h"
#include "wordbank32/tests/Entradas.h"

namespace parlino {
namespace {

using test::ContextoDePrueba;
using test::PosicionDe;
using test::Titulos;
using Lista = std::vector<std::string>;

constexpr bool kIngles = true;
constexpr bool kEspanol = false;

TRegistroPalabra Nueva(std::string_view utf8, std::uint8_t parte = 7, std::uint8_t nivel = 0) {
  TRegistroPalabra r;
  const std::string palabra = Utf8ToCp1252(utf8);
  // The closing zero is not copied; the rest of the field is relied on to be zero already.
  std::memcpy(r.Palabra, palabra.data(), std::min(palabra.size(), sizeof r.Palabra));
  r.ParteDeLaOracion = parte;
  r.Nivel = nivel;
  // What a caller may leave in a record never reaches the new entry.
  r.Traduccion = 77;
  r.SiguienteDeUsuario = 5;
  return r;
}

TRegistroPalabra Leer(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion) {
  TRegistroPalabra r;
  EXPECT_TRUE(LeerPosicion(contexto, ingles, posicion, r)) << posicion;
  return r;
}

// Index records are numbered from 1, and the first number that cannot be read ends the loop, so
// the result is the headwords in the order they are filed.
Lista Indice(const TArchivosDiccionario& contexto, bool ingles) {
  Lista palabras;
  IndiceDeAgregadas entrada;
  for (std::int32_t n = 1; LeerIndiceDeAgregadas(IndiceDeUsuario(contexto, ingles), n, entrada);
       ++n) {
    palabras.push_back(Cp1252ToUtf8(entrada.palabra));
  }
  return palabras;
}

// This is the dictionary's ordinary search and not the one over the user index, so it shows that
// added words are found beside the main ones. With todasLasEntradas set, two meanings of one
// headword give two titles.
Lista Buscar(const TArchivosDiccionario& contexto, bool ingles, std::string_view utf8) {
  OpcionesDeBusqueda opciones;
  opciones.ingles = ingles;
  opciones.todasLasEntradas = true;
  TControlDeBusqueda control;
  return Titulos(
      BuscarPalabra(contexto, Utf8ToCp1252(utf8), opciones, control, RestriccionesPorDefecto())
          .get());
}

TEST(PalabrasDeUsuario, TwoMeaningsOfAHeadwordAreFoundAgainAfterReopening) {
  // The folder is declared outside the inner block so that it outlives the first context. The
  // second context then opens the same user files, and what it finds must have come from them and
  // not from memory.
  test::CarpetaTemporal usuario;
  std::int32_t primera = 0;
  std::int32_t segunda = 0;
  {
    ContextoDePrueba contexto(fixtures::SmallDatabase(), usuario.Ruta());
    const std::int32_t principales = RegistrosPrincipales(*contexto, kEspanol);
    const std::int32_t casa = PosicionDe(*contexto, kEspanol, "casa");
    const auto spanish = test::LeerArchivo(fixtures::SmallDatabase() / "spanish.dic");
    // The last argument names a main entry here and none in the next call. The bytes of
    // spanish.dic were read beforehand, so a write to that entry's file would show.
    primera = MeterAcepcion(*contexto, kEspanol, Nueva("ordenador"), casa);
    segunda = MeterAcepcion(*contexto, kEspanol, Nueva("ordenador", 7, 1), 0);
    EXPECT_EQ(primera, principales + 1);
    EXPECT_EQ(segunda, principales + 2);
    EXPECT_EQ(test::LeerArchivo(fixtures::SmallDatabase() / "spanish.dic"), spanish)
        << "the dictionary's file is read only";

    std::int32_t indices = 0;
    std::int32_t entradas = 0;
    ASSERT_TRUE(ObtenerTamanoArchivosAgregados(*contexto, indices, entradas));
    EXPECT_EQ(indices, 1) << "one index record for the headword";
    ASSERT_TRUE(ObtenerTamanoArchivosAgregadosSinOrden(*contexto, indices, entradas));
    EXPECT_EQ(indices, 2);
    const TRegistroPalabra uno = Leer(*contexto, kEspanol, primera);
    // The chain holds numbers within the user file, not positions: the second meaning is record 2
    // there, while its position is principales + 2. A 0 ends the chain, as in the second record,
    // and also shows that the 5 left by Nueva was dropped.
    EXPECT_EQ(uno.SiguienteDeUsuario, 2);
    EXPECT_EQ(uno.ConAgregadas, 1);
    EXPECT_EQ(uno.Traduccion, 0);
    const TRegistroPalabra dos = Leer(*contexto, kEspanol, segunda);
    EXPECT_EQ(dos.SiguienteDeUsuario, 0);
    EXPECT_EQ(dos.ConAgregadas, 0);
    EXPECT_EQ(dos.Nivel, 1);
  }
  ContextoDePrueba contexto(fixtures::SmallDatabase(), usuario.Ruta());
  EXPECT_EQ(Buscar(*contexto, kEspanol, "ordenador"), (Lista{"ordenador", "ordenador"}));
  const auto encontradas =
      test::Registros(BuscarPalabraEnAgregados(*contexto, kEspanol, "ordenador", false).get());
  ASSERT_EQ(encontradas.size(), 1u);
  // Posicion means something else in this list: it is the number of the index record, not of an
  // entry. LeerPosicionDeAgregadas takes that number and reads the entry itself, whose position is
  // the first meaning's.
  EXPECT_EQ(encontradas[0].Posicion, 1) << "the index record's number";
  TRegistroPalabra r;
  ASSERT_TRUE(LeerPosicionDeAgregadas(*contexto, kEspanol, 1, r));
  EXPECT_EQ(r.Posicion, primera);
  EXPECT_EQ(BuscarPalabraEnAgregados(*contexto, kEspanol, "ordenadora", false), nullptr);
  EXPECT_EQ(BuscarPalabraEnAgregados(*contexto, kIngles, "ordenador", false), nullptr);
}

TEST(PalabrasDeUsuario, TheIndexKeepsDictionaryOrder) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  // The words are added out of order on purpose. The B after C1 is a hexadecimal digit in either
  // case, so that literal is split to end the escape.
  for (const char* palabra : {"sofa", "mesilla",
                              "\xC1"
                              "baco",
                              "sof\xE1", "zapato", "Mesa"}) {
    // Nueva takes UTF-8 and converts back to code page 1252, hence the conversion here. A refusal
    // answers -1, so any value above 0 is the position of a new entry.
    ASSERT_GT(AgregarAcepcion(*contexto, kEspanol, Nueva(Cp1252ToUtf8(palabra))), 0) << palabra;
  }
  // The accented headword is not the unaccented one's: a record of its own,
  // next to it.
  EXPECT_EQ(Indice(*contexto, kEspanol),
            (Lista{"Ábaco", "Mesa", "mesilla", "sofá", "sofa", "zapato"}));
  EXPECT_EQ(Buscar(*contexto, kEspanol, "zapato"), (Lista{"zapato"})) << "the last record";
  EXPECT_EQ(Buscar(*contexto, kEspanol, "sofá"), (Lista{"sofá"}));
  EXPECT_EQ(Titulos(ObtenerListaDePalabrasDeUsuario(*contexto, kEspanol).get()),
            Indice(*contexto, kEspanol));
  EXPECT_EQ(ObtenerListaDePalabrasDeUsuario(*contexto, kIngles), nullptr);
}

TEST(PalabrasDeUsuario, LinksBetweenUserEntriesHangFromBothEntries) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  const std::int32_t laptop = AgregarAcepcion(*contexto, kIngles, Nueva("laptop"));
  const std::int32_t portatil = AgregarAcepcion(*contexto, kEspanol, Nueva("portátil"));
  const std::int32_t ordenador = AgregarAcepcion(*contexto, kEspanol, Nueva("ordenador"));
  const std::int32_t computadora = AgregarAcepcion(*contexto, kEspanol, Nueva("computadora"));
  for (std::int32_t espanol : {portatil, ordenador, computadora}) {
    ASSERT_TRUE(MeteTradu(*contexto, laptop, espanol));
  }
  const TRegistroPalabra l = Leer(*contexto, kIngles, laptop);
  // An entry keeps its first link in Traduccion and its second in TraduccionesDeUsuario; later
  // ones hang from link to link. With links 1, 2 and 3 made in turn, laptop holds 1 and 2, and
  // link 2 leads on to 3.
  EXPECT_EQ(l.Traduccion, 1) << "the first link";
  EXPECT_EQ(l.TraduccionesDeUsuario, 2) << "the second";
  EnlaceDeUsuario segundo;
  ASSERT_TRUE(LeerEnlaceDeUsuario(*contexto, 2, segundo));
  EXPECT_EQ(segundo.SiguienteIngles, 3) << "the third hangs from the second";
  // The link stores the number within the user file, here 2 as ordenador was the second Spanish
  // word added, and EspanolDeUsuario marks it as such. Without the mark, 2 could not be told from
  // the second main entry.
  EXPECT_EQ(segundo.Espanol, ordenador - RegistrosPrincipales(*contexto, kEspanol));
  EXPECT_EQ(segundo.EspanolDeUsuario, 1);
  EXPECT_EQ(Leer(*contexto, kEspanol, portatil).Traduccion, 1);
  EXPECT_EQ(Leer(*contexto, kEspanol, ordenador).Traduccion, 2);

  const auto traducir = [&](bool ingles, std::int32_t posicion) {
    return Titulos(SacarTraducciones(*contexto, ingles, posicion, OpcionesDeTraduccion{},
                                     RestriccionesPorDefecto()));
  };
  EXPECT_EQ(traducir(kIngles, laptop), (Lista{"portátil", "ordenador", "computadora"}));
  EXPECT_EQ(traducir(kEspanol, computadora), (Lista{"laptop"}));
  // A user entry linked to a main one.
  ASSERT_TRUE(MeteTradu(*contexto, PosicionDe(*contexto, kIngles, "book", 7), ordenador));
  // The fourth link joins the chain on the Spanish side of ordenador, after the one to laptop.
  // Seen from book, the dictionary's own translation, libro, comes before the user's.
  EXPECT_EQ(traducir(kEspanol, ordenador), (Lista{"laptop", "book"}));
  EXPECT_EQ(Titulos(SacarTraducciones(*contexto, kIngles, PosicionDe(*contexto, kIngles, "book", 7),
                                      OpcionesDeTraduccion{}, RestriccionesPorDefecto())),
            (Lista{"libro", "ordenador"}));
  EXPECT_FALSE(MeteTradu(*contexto, laptop, 0));
  EXPECT_FALSE(MeteTradu(*contexto, laptop + 50, ordenador)) << "past the user file";
  EXPECT_EQ(ContarEnlacesDeUsuario(*contexto), 4) << "a refused link writes nothing";
}

TEST(PalabrasDeUsuario, TheSixteenBitChainsRefuseWhatTheyCannotHold) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  // urefer.dic holding every link a chain can name.
  std::vector<std::uint8_t> enlaces(static_cast<std::size_t>(kMaxEnlacesDeUsuario) *
                                    kBytesEnlaceDeUsuario);
  // The links are zero bytes: it is the length of the file that makes it full, so the next link
  // would get a number past kMaxEnlacesDeUsuario.
  ASSERT_TRUE(contexto->urefer->EscribirEn(0, enlaces));
  EXPECT_FALSE(MeteTradu(*contexto, PosicionDe(*contexto, kIngles, "dog"),
                         PosicionDe(*contexto, kEspanol, "gato")));
  EXPECT_EQ(ContarEnlacesDeUsuario(*contexto), kMaxEnlacesDeUsuario);

  // A full user file: a further entry could not be named in 16 bits, and
  // the file would pass what the program opens.
  const std::int32_t uno = AgregarAcepcion(*contexto, kEspanol, Nueva("teclado"));
  ASSERT_GT(uno, 0);
  // The entries are replaced by a full file after teclado was added, so the index still knows that
  // headword. The next two additions thus try both ways in, a further meaning of a known headword
  // and a new headword, and neither may lengthen the file.
  contexto->uspanish = std::make_unique<FlujoEnMemoria>(std::vector<std::uint8_t>(
      static_cast<std::size_t>(kMaxEntradasDeUsuario) * kBytesRegistroDeUsuario));
  EXPECT_EQ(AgregarAcepcion(*contexto, kEspanol, Nueva("teclado")), -1);
  EXPECT_EQ(ContarRegistros(contexto->uspanish.get(), kBytesRegistroDeUsuario),
            kMaxEntradasDeUsuario);
  EXPECT_EQ(AgregarAcepcion(*contexto, kEspanol, Nueva("rat\xC3\xB3n")), -1);
  EXPECT_EQ(ContarRegistros(contexto->uspanish.get(), kBytesRegistroDeUsuario),
            kMaxEntradasDeUsuario);
}

TEST(PalabrasDeUsuario, WhatCannotBeAddedIsRefused) {
  ContextoDePrueba contexto(fixtures::SmallDatabase());
  EXPECT_EQ(MeterAcepcion(*contexto, kEspanol, Nueva(""), 0), -1);
  TRegistroPalabra larga = Nueva("x");
  std::memset(larga.Palabra, 'x', sizeof larga.Palabra);  // no terminating zero
  EXPECT_EQ(AgregarAcepcion(*contexto, kEspanol, larga), -1);
  // ubasesi is the index for English, so the English word is refused. The count fails as a whole
  // when one of the two indexes is missing, and it sets both outputs to 0 instead of leaving the 1
  // they start with.
  contexto->ubasesi.reset();
  EXPECT_EQ(AgregarAcepcion(*contexto, kIngles, Nueva("laptop")), -1);
  std::int32_t a = 1;
  std::int32_t b = 1;
  EXPECT_FALSE(ObtenerTamanoArchivosAgregados(*contexto, a, b));
  EXPECT_EQ(a + b, 0);
}

TEST(ListasDeUsuario, InsertionsThatSkipWhatIsListed) {
  TDLLList lista(1, true, false, true);
  TRegistroPalabra r;
  for (std::int32_t p : {30, 10}) {
    r.Posicion = p;
    InsertarRegistroEnLista(lista, r, true, false);
  }
  r.Posicion = 10;
  EXPECT_EQ(InsertarRegistroEnLista(lista, r, true, true), -1);
  r.Posicion = 20;
  // The list holds 10 and 30, so 20 goes between them at index 1. The 5 added next would sort
  // first, but with sorting off for that call it goes to the end, index 3.
  EXPECT_EQ(InsertarRegistroEnLista(lista, r, true, true), 1);
  EXPECT_TRUE(lista.Sorted);
  r.Posicion = 5;
  EXPECT_EQ(InsertarRegistroEnLista(lista, r, false, true), 3) << "appended, unsorted this once";
  EXPECT_TRUE(lista.Sorted);

  TDLLList libre(0, true, false, true);
  // An index past the end is brought back to the end, so 7 becomes 0 in an empty list. Inserting 6
  // at 0 then moves 5 to index 1, which is what the last call answers without adding anything.
  EXPECT_EQ(InsertarRegistroEnListaAt(libre, r, 7, false), 0) << "into an empty list";
  r.Posicion = 6;
  EXPECT_EQ(InsertarRegistroEnListaAt(libre, r, 0, false), 0);
  r.Posicion = 5;
  EXPECT_EQ(InsertarRegistroEnListaAt(libre, r, 0, true), 1) << "the listed item's index";
  EXPECT_EQ(libre.Count(), 2);
}

TEST(CrearArchivosAgregados, MakesAnEmptySetOfUserFiles) {
  test::CarpetaTemporal carpeta;
  const auto ruta = carpeta / "a" / "b";
  ASSERT_TRUE(CrearArchivosAgregados(ruta.string(), ".dic"));
  // The stream is a temporary and closes at the end of the statement, so the text is in the file
  // before the second call, which has to empty it.
  std::ofstream(ruta / "urefer.dic") << "something";
  ASSERT_TRUE(CrearArchivosAgregados(ruta.string() + "/", ".dic"));
  for (const char* nombre : {"urefer", "uspanish", "uenglish", "ubasese", "ubasesi"}) {
    const auto archivo = ruta / (std::string(nombre) + ".dic");
    ASSERT_TRUE(std::filesystem::exists(archivo)) << nombre;
    EXPECT_EQ(std::filesystem::file_size(archivo), 0u) << nombre;
  }
  // The extension is joined to the file names, so one with path separators could lead out of the
  // folder.
  EXPECT_FALSE(CrearArchivosAgregados(ruta.string(), "/../x"));
  EXPECT_FALSE(CrearArchivosAgregados("", ".dic"));
  EXPECT_FALSE(CrearArchivosAgregados((ruta / "urefer.dic").string(), ".dic")) << "a file";
  // A pipe in a file's place is refused without waiting for a reader.
  std::filesystem::remove(ruta / "ubasese.dic");
  // The regular file is removed first because mkfifo fails on a name that exists. Opening a pipe
  // for writing normally blocks until something reads it, which would hang this test.
  ASSERT_EQ(mkfifo((ruta / "ubasese.dic").c_str(), 0600), 0);
  EXPECT_FALSE(CrearArchivosAgregados(ruta.string(), ".dic"));
}

}  // namespace
}  // namespace parlino
