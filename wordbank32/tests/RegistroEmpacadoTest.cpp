/*
 * Checks the conversion of a word record to and from its stored forms: 41 packed bytes for
 * Spanish, 40 for English, and a wider form for user entries. Typical tests pack a record, unpack
 * it with a context whose extend stream supplies the end of long headwords, and compare the whole
 * result. Small stream classes that return zeros or fail stand in for extend.dic, so high record
 * numbers and read errors need no real file. Other tests fix exact bytes, which catches a change
 * made alike in packer and unpacker that a round trip would miss.
 */
#include "wordbank32/RegistroEmpacado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace parlino {
namespace {

// An extend.dic of any number of records, all zero, without holding them.
class ExtendDeCeros final : public FlujoDeDatos {
 public:
  // A continuation record is 35 bytes, so the size is reported as if that many records existed.
  explicit ExtendDeCeros(std::int64_t registros) : tamano_(registros * 35) {}
  std::int64_t Tamano() const override { return tamano_; }
  std::int64_t LeerEn(std::int64_t posicion, std::span<std::uint8_t> destino) override {
    if (posicion < 0) return -1;
    // A read is cut at the end of the stream and gives 0 beyond it. With two records, 70 bytes,
    // reading 35 bytes at 60 returns 10 and at 70 returns 0.
    const std::int64_t n =
        std::max<std::int64_t>(0, std::min<std::int64_t>(destino.size(), tamano_ - posicion));
    std::memset(destino.data(), 0, static_cast<std::size_t>(n));
    return n;
  }
  bool EscribirEn(std::int64_t, std::span<const std::uint8_t>) override { return false; }

 private:
  std::int64_t tamano_;
};

// A stream whose every operation fails.
class FlujoRoto final : public FlujoDeDatos {
 public:
  // The size is given by the caller, so a test can choose between a known size whose reads fail
  // and a size that is itself an error, such as -1.
  explicit FlujoRoto(std::int64_t tamano) : tamano_(tamano) {}
  std::int64_t Tamano() const override { return tamano_; }
  std::int64_t LeerEn(std::int64_t, std::span<std::uint8_t>) override { return -1; }
  bool EscribirEn(std::int64_t, std::span<const std::uint8_t>) override { return false; }

 private:
  std::int64_t tamano_;
};

// The context takes ownership of the stream. Its other streams stay unopened, which is enough for
// unpacking because only the continuation is looked up.
TArchivosDiccionario ContextoCon(std::unique_ptr<FlujoDeDatos> extend) {
  TArchivosDiccionario contexto;
  contexto.extend = std::move(extend);
  return contexto;
}

// The bytes are the raw contents of extend.dic, 35 to a record, and a last record that is cut
// short is allowed.
TArchivosDiccionario ContextoConExtend(std::vector<std::uint8_t> bytes) {
  return ContextoCon(std::make_unique<FlujoEnMemoria>(std::move(bytes), true));
}

TRegistroPalabra ConPalabra(const char* palabra) {
  TRegistroPalabra r;
  // strncpy stops at the limit and fills the rest of the range with zeros, so comparing whole
  // records sees no leftover bytes behind the word.
  std::strncpy(r.Palabra, palabra, kMaxCaracteresPalabra);
  return r;
}

// Packs and unpacks in the language given; false when packing refused.
bool IdaYVuelta(const TArchivosDiccionario& contexto, const TRegistroPalabra& r, bool ingles,
                TRegistroPalabra& vuelta) {
  if (ingles) {
    RegistroEmpacadoIngles e{};
    return EmpacarRegistroIngles(r, e) && DesempacarRegistroIngles(contexto, e, vuelta);
  }
  RegistroEmpacadoEspanol e{};
  return EmpacarRegistroEspanol(r, e) && DesempacarRegistroEspanol(contexto, e, vuelta);
}

using Poner = void (*)(TRegistroPalabra&, std::int64_t);

// One row describes a field's largest packed value and which forms carry it. A field whose limit
// depends on the language takes two rows.
struct Campo {
  const char* nombre;
  Poner poner;
  std::int64_t maximo;
  bool espanol;   // carried by the Spanish packed form
  bool ingles;    // carried by the English packed form
  bool limitado;  // narrower than its type, so maximo + 1 is refused
  int soloIdioma = -1;  // 0 or 1: the row holds only for Spanish or English
};

// The name and the setter come from the same token, so the name expected in an error cannot drift
// from the field being set. The cast narrows to the field's type: 8 still fits in Nivel, but 256
// in Indicadores would become 0, which is why such rows are not marked limitado.
#define CAMPO(f) \
  #f, [](TRegistroPalabra& r, std::int64_t v) { r.f = static_cast<decltype(r.f)>(v); }

// Limits are mostly full bit widths, for example 20 bits for 1048575 and 21 bits for 2097151.
// ParteDeLaOracion is the exception and stops at 9, below what its four bits could hold.
const Campo kCampos[] = {
    {CAMPO(Traduccion), 2097151, true, true, true},
    {CAMPO(Extension), 1048575, true, true, true},
    {CAMPO(ParteDeLaOracion), 9, true, true, true},
    {CAMPO(ConAgregadas), 1, true, true, true},
    {CAMPO(Nivel), 7, true, true, true},
    {CAMPO(MejorSinonimo), 1048575, true, true, true},
    {CAMPO(Enlace1), 1048575, true, true, true},
    {CAMPO(Enlace2), 1048575, true, true, true},
    {CAMPO(Combinaciones), 524287, true, true, true},
    {CAMPO(Rasgo1), 15, true, true, true},
    {CAMPO(Rasgo2), 15, true, true, true},
    {CAMPO(Rasgo3), 15, true, true, true},
    {CAMPO(Rasgo4), 15, true, true, true},
    {CAMPO(Rasgo5), 31, true, true, true},
    {CAMPO(Indicadores), 255, true, true, false},
    {CAMPO(CampoTematico), 255, true, true, false},
    {CAMPO(RasgoDeSubcategoria), 127, true, false, true},
    {CAMPO(Rasgo6), 7, true, true, true, 0},
    {CAMPO(Rasgo6), 3, true, true, true, 1},
    {CAMPO(TraduccionesDeUsuario), 65535, true, true, false},
    {CAMPO(Subcategoria), 63, true, false, true},
    {CAMPO(Rasgo7), 1, true, false, true},
    {CAMPO(Numero), 63, true, false, true},
    {CAMPO(Genero), 15, true, false, true},
    {CAMPO(RasgoIngles1), 1023, false, true, true},
    {CAMPO(RasgoIngles2), 15, false, true, true},
    {CAMPO(NumeroIngles), 3, false, true, true},
    {CAMPO(RasgoIngles3), 1, false, true, true},
};

#undef CAMPO

TEST(RegistroEmpacado, EveryFieldRoundTripsAtItsLimitAndRefusesOneMore) {
  // A nonzero Extension makes the unpacker read that continuation record. The highest value,
  // 1048575, needs a stream with that many records, and their zeros add nothing to the headword.
  const auto contexto = ContextoCon(std::make_unique<ExtendDeCeros>(1048575));
  for (const bool ingles : {false, true}) {
    for (const Campo& campo : kCampos) {
      if (campo.soloIdioma >= 0 && campo.soloIdioma != static_cast<int>(ingles)) continue;
      SCOPED_TRACE(std::string(campo.nombre) + (ingles ? " English" : " Spanish"));
      TRegistroPalabra r = ConPalabra("limite");
      // One field is set to its highest value and the other numeric fields stay 0, so a bit that
      // lands in a neighbour shows up in the comparison.
      campo.poner(r, campo.maximo);
      TRegistroPalabra vuelta;
      ASSERT_TRUE(IdaYVuelta(contexto, r, ingles, vuelta));
      // Only the field itself comes back; a field the form does not carry
      // comes back 0, and no neighbour picks up a stray bit.
      TRegistroPalabra esperado = ConPalabra("limite");
      if (ingles ? campo.ingles : campo.espanol) campo.poner(esperado, campo.maximo);
      EXPECT_EQ(vuelta, esperado);

      // A field that fills its whole type has no larger value to refuse.
      if (!campo.limitado) continue;
      campo.poner(r, campo.maximo + 1);
      // The range check also covers fields that the chosen form does not carry.
      // RasgoDeSubcategoria 128 is refused for English too, although English drops that field.
      const auto fuera = BuscarCampoFueraDeRango(r, ingles);
      ASSERT_TRUE(fuera.has_value());
      EXPECT_EQ(fuera->campo, campo.nombre);
      EXPECT_EQ(fuera->valor, campo.maximo + 1);
      EXPECT_EQ(fuera->maximo, campo.maximo);
      std::array<std::uint8_t, 41> salida;
      // The fill shows whether a refused record touched its output. Validation must therefore
      // finish before the first byte is written. English is given the first 40 bytes and the last
      // one must stay untouched as well.
      salida.fill(0xEE);
      const bool empacado =
          ingles ? EmpacarRegistroIngles(r, std::span<std::uint8_t, 40>(salida.data(), 40))
                 : EmpacarRegistroEspanol(r, salida);
      EXPECT_FALSE(empacado);
      for (const auto b : salida) ASSERT_EQ(b, 0xEE) << "a refused record wrote its output";
    }
  }
}

TEST(RegistroEmpacado, NegativeLinksAreRefused) {
  // Cut to 20 bits, -1 would come back as link 1048575.
  TRegistroPalabra r;
  // Comparing with the maximum alone would let -1 through, since it lies below 1048575.
  r.MejorSinonimo = -1;
  const auto fuera = BuscarCampoFueraDeRango(r, false);
  ASSERT_TRUE(fuera.has_value());
  EXPECT_EQ(fuera->campo, "MejorSinonimo");
}

TEST(RegistroEmpacado, AllZeroRecordPacksToTheHeadwordPattern) {
  const TRegistroPalabra cero;
  // A headword byte is stored with a shift added, 0x5A at even indexes and 0xA6 at odd ones. An
  // empty headword therefore leaves the bare shifts, while the other fields pack to zero.
  const std::uint8_t patron[15] = {0x5A, 0xA6, 0x5A, 0xA6, 0x5A, 0xA6, 0x5A, 0xA6,
                                   0x5A, 0xA6, 0x5A, 0xA6, 0x5A, 0xA6, 0x5A};
  RegistroEmpacadoEspanol es{};
  RegistroEmpacadoIngles en{};
  ASSERT_TRUE(EmpacarRegistroEspanol(cero, es));
  ASSERT_TRUE(EmpacarRegistroIngles(cero, en));
  for (std::size_t i = 0; i < es.size(); ++i) EXPECT_EQ(es[i], i < 15 ? patron[i] : 0) << i;
  for (std::size_t i = 0; i < en.size(); ++i) EXPECT_EQ(en[i], i < 15 ? patron[i] : 0) << i;

  // The target starts with another word, so equality with the empty record shows that unpacking
  // replaces old contents. Extension is 0, so the empty context is enough.
  TRegistroPalabra vuelta = ConPalabra("basura");
  EXPECT_TRUE(DesempacarRegistroEspanol(TArchivosDiccionario{}, es, vuelta));
  EXPECT_EQ(vuelta, cero);
}

// The worked example of the codec's header, byte for byte.
TEST(RegistroEmpacado, SpanishWorkedExample) {
  TRegistroPalabra r = ConPalabra("casa");
  r.Traduccion = 1234;
  r.Nivel = 1;
  r.ParteDeLaOracion = 7;
  r.Subcategoria = 2;
  r.Numero = 1;
  r.Genero = 2;
  r.Rasgo6 = 5;
  r.MejorSinonimo = 70000;
  r.Enlace1 = 300;
  r.Combinaciones = 9;
  r.Rasgo5 = 3;
  r.Indicadores = 0x81;
  r.Rasgo1 = 4;
  r.Rasgo4 = 1;
  r.CampoTematico = 12;
  // "c" is 0x63 + 0x5A = 0xBD, and "a" is 0x61 + 0xA6, which wraps to 0x07. MejorSinonimo 70000 is
  // 0x11170, stored as 0x70, 0x11 and a top nibble 1 that shares 0x1C with the low nibble of
  // Enlace1 300, 0x12C; 0x12 follows. Combinaciones 9 << 13 | Rasgo5 3 << 8 | Indicadores 0x81
  // gives 0x12381, low byte first.
  const RegistroEmpacadoEspanol esperado = {
      0xBD, 0x07, 0xCD, 0x07, 0x5A, 0xA6, 0x5A, 0xA6, 0x5A, 0xA6, 0x5A, 0xA6, 0x5A, 0xA6,
      0x5A, 0xD2, 0x04, 0x01, 0x00, 0x00, 0x07, 0x08, 0x04, 0x05, 0x70, 0x11, 0x1C, 0x12,
      0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x81, 0x23, 0x01, 0x00, 0x01, 0x40, 0x0C};
  RegistroEmpacadoEspanol e{};
  ASSERT_TRUE(EmpacarRegistroEspanol(r, e));
  EXPECT_EQ(e, esperado);
  TRegistroPalabra vuelta;
  ASSERT_TRUE(DesempacarRegistroEspanol(TArchivosDiccionario{}, e, vuelta));
  EXPECT_EQ(vuelta, r);
}

// A 16-character headword: 15 characters in the packed record, the 16th in
// its continuation record.
TEST(RegistroEmpacado, EnglishSixteenCharacterHeadwordWithContinuation) {
  TRegistroPalabra r = ConPalabra("electromagnetism");
  // Many of these values have distinct hex digits, so a swapped byte or nibble changes the
  // expected output.
  r.Traduccion = 0x123456;
  r.Nivel = 2;
  // This is the number of the continuation record, which must match where the test places it in
  // extend.dic below.
  r.Extension = 2;
  r.ParteDeLaOracion = 9;
  r.RasgoIngles1 = 709;  // 0b10'1100'0101
  r.RasgoIngles2 = 9;
  r.NumeroIngles = 2;
  r.MejorSinonimo = 0xABCDE;
  r.Enlace1 = 0x54321;
  r.Enlace2 = 0x30201;
  r.Rasgo6 = 3;
  r.RasgoIngles3 = 1;
  r.ConAgregadas = 1;
  r.TraduccionesDeUsuario = 0x0102;
  r.Combinaciones = 0x41234;
  r.Rasgo5 = 17;
  r.Indicadores = 0x5A;
  r.Rasgo1 = 0xA;
  r.Rasgo2 = 0xB;
  r.Rasgo3 = 0xC;
  r.Rasgo4 = 0xD;
  r.CampoTematico = 0x77;
  const RegistroEmpacadoIngles esperado = {
      0xBF, 0x12, 0xBF, 0x09, 0xCE, 0x18, 0xC9, 0x13, 0xBB, 0x0D,  // "electromag"
      0xC8, 0x0B, 0xCE, 0x0F, 0xCD,                                // "netis"
      0x56, 0x34, 0x92,  // Traduccion 0x123456: 0x12 << 3 | Nivel 2
      0x02, 0x00, 0x09,  // Extension 2, ParteDeLaOracion 9
      0xB1, 0x66,        // RasgoIngles1 709 >> 2; 01 << 6 | 9 << 2 | 2
      0xDE, 0xBC, 0xA1,  // MejorSinonimo 0xABCDE, Enlace1 low nibble 1
      0x32, 0x54,        // Enlace1 0x54321 >> 4
      0x01, 0x02, 0x3F,  // Enlace2 0x30201; 3 << 4 | Rasgo6 3 << 2 | 1 << 1 | 1
      0x02, 0x01,        // TraduccionesDeUsuario
      0x5A, 0x91, 0x46, 0x82,  // 0x41234 << 13 | 17 << 8 | 0x5A
      0xCD, 0xAB,        // Rasgo1..4 = A B C D
      0x77};
  RegistroEmpacadoIngles e{};
  ASSERT_TRUE(EmpacarRegistroIngles(r, e));
  EXPECT_EQ(e, esperado);

  ASSERT_TRUE(NecesitaContinuacion(r));
  RegistroDeContinuacion continuacion{};
  // The continuation receives only what lies beyond the 15th character, here a single "m", and the
  // rest of it must be zero.
  EmpacarContinuacion(r, continuacion);
  RegistroDeContinuacion soloM{};
  soloM[0] = 'm';
  EXPECT_EQ(continuacion, soloM);

  // extend.dic: record 1 belongs to another word, record 2 is ours.
  std::vector<std::uint8_t> extend(70, 'x');
  // Continuation records count from 1, so record 2 starts at byte (2 - 1) * 35 = 35. Reading
  // record 1 by mistake would append a run of "x" to the headword.
  std::copy(continuacion.begin(), continuacion.end(), extend.begin() + 35);
  const auto contexto = ContextoConExtend(extend);
  TRegistroPalabra vuelta;
  ASSERT_TRUE(DesempacarRegistroIngles(contexto, e, vuelta));
  EXPECT_EQ(vuelta, r);
}

TEST(RegistroEmpacado, FifteenCharactersNeedNoContinuation) {
  const TRegistroPalabra r = ConPalabra("responsabilida");  // 14
  // Fifteen characters fill the packed headword exactly, so this is the longest word that needs no
  // continuation.
  const TRegistroPalabra r15 = ConPalabra("irresponsable15");
  EXPECT_FALSE(NecesitaContinuacion(r));
  EXPECT_FALSE(NecesitaContinuacion(r15));
  RegistroEmpacadoEspanol e{};
  ASSERT_TRUE(EmpacarRegistroEspanol(r15, e));
  TRegistroPalabra vuelta;
  // No extend.dic at all: the unpacker must not look for one.
  ASSERT_TRUE(DesempacarRegistroEspanol(TArchivosDiccionario{}, e, vuelta));
  EXPECT_STREQ(vuelta.Palabra, "irresponsable15");
}

TEST(RegistroEmpacado, TrailingBlanksAreRemoved) {
  struct Caso {
    const char* guardada;  // as packed (and continued)
    std::int32_t extension;
    const char* leida;
  };
  // Blanks can be trimmed only after both parts are joined. In the last row the blanks after "abc"
  // reach the end of the 15 packed bytes and become inner blanks once "de" follows from the
  // continuation.
  const Caso casos[] = {
      {"casa           ", 0, "casa"},         // blanks fill the 15 bytes
      {"               ", 0, ""},             // blanks only
      {"a b ", 0, "a b"},                     // inner blanks stay
      {"electromagnetism   ", 1, "electromagnetism"},  // blanks in the continuation
      {"abc            de  ", 1, "abc            de"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardada);
    TRegistroPalabra r = ConPalabra(c.guardada);
    // Rows with 0 must ignore the context's extend.dic, and rows with 1 read its only record.
    r.Extension = c.extension;
    RegistroDeContinuacion continuacion{};
    EmpacarContinuacion(r, continuacion);
    const auto contexto =
        ContextoConExtend(std::vector<std::uint8_t>(continuacion.begin(), continuacion.end()));
    RegistroEmpacadoEspanol e{};
    ASSERT_TRUE(EmpacarRegistroEspanol(r, e));
    TRegistroPalabra vuelta;
    ASSERT_TRUE(DesempacarRegistroEspanol(contexto, e, vuelta));
    EXPECT_STREQ(vuelta.Palabra, c.leida);
    // The headword alone, as a search compares it, is the same.
    char palabra[kMaxCaracteresPalabra + 1];
    // The buffer is filled first so that a missing terminator shows up as extra "x" characters.
    std::memset(palabra, 'x', sizeof palabra);
    ASSERT_TRUE(DesempacarPalabraPrincipal(contexto, e.data(), palabra));
    EXPECT_STREQ(palabra, c.leida);
    // And the record a search unpacks from that headword is the whole one.
    TRegistroPalabra conPalabra = ConPalabra("basura");
    // The headword comes from the buffer and the other fields from the packed bytes, here in the
    // Spanish layout, so no second look at extend.dic is needed.
    DesempacarRegistroConPalabra(false, e.data(), palabra, conPalabra);
    EXPECT_EQ(conPalabra, vuelta);
  }
}

TEST(RegistroEmpacado, BytesAfterTheHeadwordAreNotPacked) {
  TRegistroPalabra r = ConPalabra("casas");
  r.Palabra[4] = '\0';  // "casa" with a stale 's' behind its end
  RegistroEmpacadoIngles e{};
  ASSERT_TRUE(EmpacarRegistroIngles(r, e));
  // The packer must treat what follows the terminator as zeros. Index 4 is even, so a zero there
  // is stored as the bare shift; the stale "s" would give a different byte.
  EXPECT_EQ(e[4], kDesplazamientoImpar);
  TRegistroPalabra vuelta;
  ASSERT_TRUE(DesempacarRegistroIngles(TArchivosDiccionario{}, e, vuelta));
  EXPECT_EQ(vuelta, ConPalabra("casa"));
}

TEST(RegistroEmpacado, PositionCounterAndInflectionAreNotPacked) {
  TRegistroPalabra r = ConPalabra("casa");
  // These four fields have no place in the packed form and come back 0. Whoever reads the record
  // has to supply its position, as LeerPosicion does.
  r.Posicion = 77;
  r.Repeticiones = 3;
  r.SiguienteDeUsuario = 5;
  r.Flexion[0] = 20;
  RegistroEmpacadoEspanol e{};
  ASSERT_TRUE(EmpacarRegistroEspanol(r, e));
  TRegistroPalabra vuelta;
  ASSERT_TRUE(DesempacarRegistroEspanol(TArchivosDiccionario{}, e, vuelta));
  EXPECT_EQ(vuelta, ConPalabra("casa"));
}

// Every bit of both packed forms belongs to one field, so any valid packed
// record unpacks and packs back to the same bytes. The headword bytes hold
// letters and the part of speech is kept to 0..9.
TEST(RegistroEmpacado, AnyValidPackedRecordRepacksToItsBytes) {
  // The random bytes can give any 20-bit Extension, so the stream must have a record for the
  // highest one.
  const auto contexto = ContextoCon(std::make_unique<ExtendDeCeros>(1048575));
  // The fixed seed repeats the same records in each run, so a failing round can be reproduced.
  std::mt19937 azar(12345);
  for (int vuelta = 0; vuelta < 2000; ++vuelta) {
    // Even rounds test Spanish and odd rounds English, 1000 of each.
    const bool ingles = vuelta % 2 == 1;
    std::array<std::uint8_t, 41> bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(azar());
    // Random headword bytes could decode to blanks or zeros, which are trimmed and would not pack
    // back to the same bytes. Letters avoid that, and the sum wraps to a byte just as the packer's
    // does.
    for (std::size_t i = 0; i < 15; ++i) {
      const auto letra = static_cast<std::uint8_t>('a' + azar() % 26);
      bytes[i] = static_cast<std::uint8_t>(letra + (i % 2 == 0 ? kDesplazamientoImpar
                                                               : kDesplazamientoPar));
    }
    // The high nibble is the top of Extension and stays random. The low nibble is the part of
    // speech, and 10 to 15 would be refused when packing again.
    bytes[20] = static_cast<std::uint8_t>((bytes[20] & 0xF0) | azar() % 10);
    TRegistroPalabra r;
    std::array<std::uint8_t, 41> otra{};
    if (ingles) {
      const std::span<const std::uint8_t, 40> entrada(bytes.data(), 40);
      ASSERT_TRUE(DesempacarRegistroIngles(contexto, entrada, r));
      ASSERT_TRUE(EmpacarRegistroIngles(r, std::span<std::uint8_t, 40>(otra.data(), 40)));
      // English uses 40 bytes, so the last one is copied across to let the whole arrays be
      // compared.
      otra[40] = bytes[40];
    } else {
      ASSERT_TRUE(DesempacarRegistroEspanol(contexto, bytes, r));
      ASSERT_TRUE(EmpacarRegistroEspanol(r, otra));
    }
    ASSERT_EQ(otra, bytes) << "round " << vuelta;
  }
}

TEST(RegistroEmpacado, MissingContinuationGivesFalseAndAClearedRecord) {
  struct Caso {
    const char* nombre;
    // A context owns its streams through unique_ptr and cannot be copied, so each row holds a
    // function that builds one.
    std::function<TArchivosDiccionario()> contexto;
    std::int32_t extension;
    const char* error;
  };
  // The rows separate the ways a lookup can fail. 69 bytes hold one whole record and 34 bytes of
  // the next, which does not count. A size of 350 means 10 records, so record 3 is in range and
  // the read itself fails; a size of -1 fails before the range can be checked.
  const Caso casos[] = {
      {"no extend.dic", [] { return TArchivosDiccionario{}; }, 1,
       "continuation record 1: extend.dic is not open"},
      {"index past the end",
       [] { return ContextoConExtend(std::vector<std::uint8_t>(35, 'x')); }, 2,
       "continuation record 2 is past the end of extend.dic (1 records)"},
      {"last record cut short",
       [] { return ContextoConExtend(std::vector<std::uint8_t>(69, 'x')); }, 2,
       "continuation record 2 is past the end of extend.dic (1 records)"},
      {"highest index of all", [] { return ContextoConExtend({}); }, 1048575,
       "continuation record 1048575 is past the end of extend.dic (0 records)"},
      {"read fails", [] { return ContextoCon(std::make_unique<FlujoRoto>(350)); }, 3,
       "continuation record 3 cannot be read"},
      {"size unknown", [] { return ContextoCon(std::make_unique<FlujoRoto>(-1)); }, 1,
       "continuation record 1: the size of extend.dic cannot be read"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto contexto = c.contexto();
    // Seventeen characters leave two for the continuation, so the headword cannot be completed
    // without it.
    TRegistroPalabra r = ConPalabra("abcdefghijklmnopq");
    r.Extension = c.extension;
    // A field outside the headword is set so that the check for a cleared record covers more than
    // the word.
    r.Traduccion = 5;
    for (const bool ingles : {false, true}) {
      RegistroEmpacadoEspanol e{};
      if (ingles) {
        // English packs into the first 40 bytes of the Spanish buffer, so both languages share the
        // reading code below.
        ASSERT_TRUE(EmpacarRegistroIngles(r, std::span<std::uint8_t, 40>(e.data(), 40)));
      } else {
        ASSERT_TRUE(EmpacarRegistroEspanol(r, e));
      }
      TRegistroPalabra vuelta = ConPalabra("basura");
      std::string error;
      const std::span<const std::uint8_t, 40> e40(e.data(), 40);
      const bool ok = ingles ? DesempacarRegistroIngles(contexto, e40, vuelta, &error)
                             : DesempacarRegistroEspanol(contexto, e, vuelta, &error);
      EXPECT_FALSE(ok);
      // A failure must clear the old contents and also leave no trace of the 15 characters that
      // could be unpacked.
      EXPECT_EQ(vuelta, TRegistroPalabra{});
      EXPECT_EQ(error, c.error);
      char palabra[kMaxCaracteresPalabra + 1];
      // The headword-only path, used by searches, must fail on the same records instead of
      // returning a shortened word.
      EXPECT_FALSE(DesempacarPalabraPrincipal(contexto, e.data(), palabra));
    }
  }
}

TEST(RegistroDeUsuario, BothLanguagesKeepTheirFieldsAtTheirOffsets) {
  TRegistroPalabra r = ConPalabra("palabra de usuario");
  // User records keep whole integers, so this value and the Enlace1 of -1 below survive here
  // although the packed forms would refuse them.
  r.Traduccion = 0x01020304;
  r.Nivel = 7;
  r.ParteDeLaOracion = 9;
  r.Subcategoria = 11;
  r.ConAgregadas = 1;
  r.TraduccionesDeUsuario = 0x0A0B;
  r.SiguienteDeUsuario = 0x0C0D;
  r.Rasgo7 = 1;
  r.Numero = 13;
  r.RasgoDeSubcategoria = 100;
  r.Rasgo6 = 6;
  r.MejorSinonimo = 0x11223344;
  r.Enlace1 = -1;
  r.Enlace2 = 70000;
  r.Genero = 4;
  r.Combinaciones = 0x55667788;
  r.CampoTematico = 200;
  r.RasgoIngles1 = 0xBEEF;
  r.NumeroIngles = 3;
  r.RasgoIngles3 = 1;
  // Fields the user forms do not carry.
  r.Extension = 9;
  r.Rasgo1 = 1;
  r.Rasgo5 = 2;
  r.Indicadores = 3;
  r.RasgoIngles2 = 4;

  struct Byte {
    std::size_t offset;
    std::uint8_t valor;
  };
  // Numbers are stored low byte first, so Traduccion 0x01020304 has 0x04 at 50 and 0x01 at 53. The
  // two layouts part after offset 55: 56 holds Subcategoria in Spanish but the low byte of
  // RasgoIngles1, 0xEF, in English.
  const Byte espanol[] = {{0, 'p'},   {17, 'o'},  {18, 0},    {49, 0},    {50, 0x04}, {53, 0x01},
                          {54, 7},    {55, 9},    {56, 11},   {57, 1},    {58, 0x0B}, {59, 0x0A},
                          {60, 0x0D}, {61, 0x0C}, {62, 1},    {63, 13},   {64, 100},  {65, 6},
                          {66, 0x44}, {69, 0x11}, {70, 0xFF}, {73, 0xFF}, {74, 0x70}, {78, 4},
                          {79, 0x88}, {82, 0x55}, {83, 200}};
  const Byte ingles[] = {{50, 0x04}, {54, 7},    {55, 9},    {56, 0xEF}, {57, 0xBE}, {58, 100},
                         {59, 3},    {60, 0x44}, {63, 0x11}, {64, 0xFF}, {68, 0x70}, {72, 6},
                         {73, 1},    {74, 1},    {75, 0x0B}, {76, 0x0A}, {77, 0x0D}, {78, 0x0C},
                         {79, 0x88}, {82, 0x55}, {83, 200}};

  for (const bool en : {false, true}) {
    SCOPED_TRACE(en ? "English" : "Spanish");
    RegistroDeUsuario u{};
    // None of the values above contains a byte 0xEE, so one that remains after packing was never
    // written.
    u.fill(0xEE);
    EmpacarRegistroDeUsuario(r, en, u);
    for (const Byte& b : en ? std::span<const Byte>(ingles) : std::span<const Byte>(espanol)) {
      EXPECT_EQ(u[b.offset], b.valor) << "offset " << b.offset;
    }
    for (const auto b : u) ASSERT_NE(b, 0xEE) << "a byte was left unwritten";

    TRegistroPalabra vuelta;
    // The entry is number 300 in the user file and 1000 main records come before it, which gives
    // position 1300. Repeticiones takes the same number cut to a byte, 300 - 256 = 44.
    ASSERT_TRUE(DesempacarRegistroDeUsuario(u, en, 300, 1000, vuelta));
    TRegistroPalabra esperado = r;
    esperado.Posicion = 1300;
    esperado.Repeticiones = 300 % 256;
    // Fields the user form does not carry must come back 0, and each language also drops the
    // fields that belong only to the other.
    esperado.Extension = esperado.Rasgo1 = esperado.Rasgo5 = esperado.Indicadores = 0;
    esperado.RasgoIngles2 = 0;
    if (en) {
      esperado.Genero = esperado.Subcategoria = esperado.Rasgo7 = esperado.Numero = 0;
    } else {
      esperado.RasgoIngles1 = esperado.NumeroIngles = esperado.RasgoIngles3 = 0;
    }
    EXPECT_EQ(vuelta, esperado);
  }
}

TEST(RegistroDeUsuario, HeadwordOfFiftyCharactersIsTerminated) {
  RegistroDeUsuario u{};
  // With no zero byte in the 50-byte headword area, the terminator has to be added by the
  // unpacker. Otherwise the string would run on into the following fields.
  u.fill('z');
  TRegistroPalabra r;
  ASSERT_TRUE(DesempacarRegistroDeUsuario(u, false, 1, 0, r));
  EXPECT_EQ(std::strlen(r.Palabra), 50u);
}

TEST(RegistroDeUsuario, ImpossiblePositionsAreRefused) {
  const RegistroDeUsuario u{};
  TRegistroPalabra r = ConPalabra("x");
  // User entries count from 1, so 0 is refused, and the record is cleared as for other failures.
  EXPECT_FALSE(DesempacarRegistroDeUsuario(u, true, 0, 10, r));
  EXPECT_EQ(r, TRegistroPalabra{});
  EXPECT_FALSE(DesempacarRegistroDeUsuario(u, true, 1, -1, r));
  // 2 + (INT32_MAX - 1) would overflow, so the sum must be checked before it is formed. With entry
  // 1 the result is exactly INT32_MAX, the highest position accepted.
  EXPECT_FALSE(DesempacarRegistroDeUsuario(u, true, 2, INT32_MAX - 1, r));
  EXPECT_TRUE(DesempacarRegistroDeUsuario(u, true, 1, INT32_MAX - 1, r));
  EXPECT_EQ(r.Posicion, INT32_MAX);
}

}  // namespace
}  // namespace parlino
