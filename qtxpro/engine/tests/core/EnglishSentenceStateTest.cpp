/*
 * Checks the state kept for one English sentence: what CrearRegGlobalIng puts in it, how its
 * tables treat indexes outside their range, and that a state used, destroyed and handed out again
 * equals a new one. That last check compares raw bytes. Vista copies the object and sets its texts
 * apart, since their pointers differ between equal states, and Garabatear dirties all the rest.
 * Both find the texts through ParaCadaTextoDeRegGlobalIng, so a text which that walk missed would
 * be compared and overwritten as plain bytes.
 */
#include "qtxpro/engine/core/EnglishSentenceState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qtxpro/engine/core/TextUtilities.h"
#include "testing/engine/StateBytes.h"

namespace parlino {
namespace {

TEST(EnglishSentenceState, CreationStoresItsArgumentsAndZeroes) {
  TContextoOracion contexto;
  contexto.Bytes = {1, 2, 3, 4, 5, 6, 7};
  int32_t error = 0;
  TRegGlobalIng* e = CrearRegGlobalIng(0, contexto, 1, error);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(e->ContadorDeConsultas, 0);
  EXPECT_EQ(e->ContadorDeConfirmaciones, 0);
  EXPECT_EQ(e->PalabrasDeUsuarioPrimero, 1);
  EXPECT_EQ(e->ContextoAnterior.Bytes, contexto.Bytes);
  EXPECT_EQ(e->PalabraActual, 0);
  EXPECT_EQ(e->LetraLexica[5], 0);
  // Index -1 is a real slot, the one before the first word, and has to start at zero too.
  EXPECT_EQ(e->AcepcionElegida[-1], 0);
  EXPECT_EQ(e->AcepcionesPorPalabra, nullptr);
  DestruirRegGlobalIng(e, 0);
  // The pointer is taken by reference and nulled, so the caller is not left with a dangling one.
  EXPECT_EQ(e, nullptr);
}

TEST(EnglishSentenceState, TablesAreBounded) {
  int32_t error = 0;
  TRegGlobalIng* e = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  // The valid indexes run from -1 to 120; both ends must hold what is written to them.
  e->LetraLexica[-1] = 'A';
  e->LetraLexica[120] = 'B';
  e->LetraLexica[121] = 'C';  // outside: dropped
  e->LetraLexica[-2] = 'D';   // outside: dropped
  e->LetraLexica[100000] = 'E';
  EXPECT_EQ(e->LetraLexica[-1], 'A');
  EXPECT_EQ(e->LetraLexica[120], 'B');
  // A read outside the range gives 0, neither the dropped letter nor the contents of a
  // neighbouring field.
  EXPECT_EQ(e->LetraLexica[121], 0);
  EXPECT_EQ(e->LetraLexica[-2], 0);
  EXPECT_EQ(e->PreposicionesPendientes[11], 0);
  e->PreposicionesPendientes[11] = 5;
  EXPECT_EQ(e->PreposicionesPendientes[11], 0);
  e->ExpresionesCandidatas[0].Longitud = 9;  // entries are numbered from 1
  e->ExpresionesCandidatas[31].Longitud = 9;
  // The writes to 0 and 31 must not slide into the nearest real entries, 1 and 30.
  EXPECT_EQ(e->ExpresionesCandidatas[1].Longitud, 0);
  EXPECT_EQ(e->ExpresionesCandidatas[30].Longitud, 0);
  e->Salidas[500].TextoDeSalida.AssignPChar("lost");
  // The entry reached outside the range reads empty again on the next access, so a stray text
  // cannot be read back later.
  EXPECT_STREQ(e->Salidas[500].TextoDeSalida.Data, "");
  DestruirRegGlobalIng(e, 1);
}

TEST(EnglishSentenceState, AssignedLettersReadAsAStringFromPositionZero) {
  int32_t error = 0;
  TRegGlobalIng* e = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  // Slot -1 lies before the string: Texto starts at position 0, so the Z does not show.
  e->LetrasAsignadas[-1] = 'Z';
  e->LetrasAsignadas[0] = 'I';
  e->LetrasAsignadas[1] = 'H';
  e->LetrasAsignadas[2] = 'K';
  EXPECT_STREQ(e->LetrasAsignadas.Texto(), "IHK");
  // The count runs from the given position to the terminator: three letters from 0, one from 2.
  EXPECT_EQ(ContarCategoriasDesde(e->LetrasAsignadas, 0), 3);
  EXPECT_EQ(ContarCategoriasDesde(e->LetrasAsignadas, 2), 1);
  // The loop goes five positions past kUltimaPalabra. Those writes must not reach the terminator,
  // or strlen would run on beyond the table.
  for (int32_t p = 0; p <= kUltimaPalabra + 5; ++p) e->LetrasAsignadas[p] = 'H';
  EXPECT_EQ(std::strlen(e->LetrasAsignadas.Texto()),
            static_cast<std::size_t>(kMaxPalabrasPorOracion))
      << "a full sentence still ends in a terminator";
  DestruirRegGlobalIng(e, 1);
}


// The bytes of the state that are not texts, and each text as what it reads.
struct VistaDeEstado {
  // As long as the whole state: texts are zeroed rather than cut out, so an index here is still an
  // offset into the object.
  std::vector<unsigned char> bytes;
  std::vector<std::string> textos;
  std::vector<int32_t> capacidades;
};

VistaDeEstado Vista(TRegGlobalIng& e) {
  VistaDeEstado v;
  const auto* base = reinterpret_cast<const unsigned char*>(&e);
  v.bytes.assign(base, base + sizeof e);
  ParaCadaTextoDeRegGlobalIng(e, [&](TTira& t) {
    const auto desde = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&t) - base);
    // A text holds a pointer to its own block, which differs between two states that read alike.
    std::memset(v.bytes.data() + desde, 0, sizeof t);
    // A null pointer gets a mark of its own, because building a std::string from null is undefined
    // and an empty text is a different state.
    v.textos.emplace_back(t.Data != nullptr ? t.Data : "(none)");
    // Packs two numbers in one: capacity 16 with delta 8 would give 16008. The pair stays
    // unambiguous while the delta is from 0 to 999.
    v.capacidades.push_back(t.Capacity * 1000 + t.Delta);
  });
  return v;
}

// Writes `relleno` over every byte of the state that is not in a text.
void Garabatear(TRegGlobalIng& e, unsigned char relleno) {
  auto* bytes = reinterpret_cast<unsigned char*>(&e);
  // One flag per byte of the object, set for the bytes inside a text. Scribbling over those would
  // ruin pointers that the text still has to free.
  std::vector<bool> deTexto(sizeof e, false);
  ParaCadaTextoDeRegGlobalIng(e, [&](TTira& t) {
    const auto desde = static_cast<std::size_t>(reinterpret_cast<unsigned char*>(&t) - bytes);
    for (std::size_t k = 0; k < sizeof t; ++k) deTexto[desde + k] = true;
  });
  for (std::size_t k = 0; k < sizeof e; ++k) {
    if (!deTexto[k]) bytes[k] = relleno;
  }
}

TEST(EnglishSentenceState, AStateHandedOutAgainReadsExactlyAsANewOne) {
  int32_t error = 0;
  TContextoOracion contexto;
  contexto.Bytes = {9, 8, 7, 6, 5, 4, 3};
  // A new state as the allocator gives it, before any has been kept.
  auto* nuevo = new TRegGlobalIng();
  // These two fields are what creation stores from its arguments, set by hand to match the later
  // call with contexto and 1.
  nuevo->PalabrasDeUsuarioPrimero = 1;
  nuevo->ContextoAnterior = contexto;
  const VistaDeEstado esperada = Vista(*nuevo);
  delete nuevo;

  // A state used by a sentence: every byte besides its texts scribbled over
  // and every text grown past its first block.
  TRegGlobalIng* usado = CrearRegGlobalIng(0, TContextoOracion(), 0, error);
  ASSERT_NE(usado, nullptr);
  ParaCadaTextoDeRegGlobalIng(*usado, [](TTira& t) {
    t.AssignPChar("a text longer than the smallest block a text is given");
  });
  Garabatear(*usado, 0xA5);
  // What a sentence owns is freed before its state goes.
  usado->ListaDeTokens = usado->ListaDeTokens2 = nullptr;
  usado->LecturasPorPalabra = usado->AcepcionesPorPalabra = nullptr;
  usado->ListaDelLlamador = usado->ListaDeFormatos = nullptr;
  DestruirRegGlobalIng(usado, 1);

  // The arguments differ from those of the used state, so a stale context or flag would show up in
  // the comparison.
  TRegGlobalIng* otra = CrearRegGlobalIng(0, contexto, 1, error);
  ASSERT_NE(otra, nullptr);
  const VistaDeEstado vista = Vista(*otra);
  EXPECT_EQ(vista.textos, esperada.textos);
  EXPECT_EQ(vista.capacidades, esperada.capacidades);
  ASSERT_EQ(vista.bytes.size(), esperada.bytes.size());
  // Bytes that belong to no field, such as padding, may keep whatever was there before, so the
  // comparison skips them.
  const std::vector<bool> sinCampo =
      prueba::BytesSinCampo<TRegGlobalIng>([](TRegGlobalIng& e, unsigned char relleno) { Garabatear(e, relleno); });
  std::size_t distintos = 0;
  std::size_t primero = 0;
  for (std::size_t k = 0; k < vista.bytes.size(); ++k) {
    // The counter goes up only when the byte differs, because && stops earlier otherwise; its old
    // value of 0 picks out the first difference for the message.
    if (!sinCampo[k] && vista.bytes[k] != esperada.bytes[k] && distintos++ == 0) primero = k;
  }
  EXPECT_EQ(distintos, 0u) << "first differing byte at offset " << primero;
  DestruirRegGlobalIng(otra, 1);
}

}  // namespace
}  // namespace parlino
