// The per-recognizer memo lookups: what matches an earlier call of each
// kind and what a hit hands back (these tests also run under
// AddressSanitizer, which checks that every copy is private).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

// Each test starts with the same three-word sentence and an empty memo table. The helpers build
// the nodes, run the look-up-or-parse protocol and give uniform access to the compare functions.
// Nodes a test receives or builds are its own to release, unless it has handed them to the table
// or to a parent node.
class MemoLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // "el perro grande": the noun has two readings that differ only in
    // their first classification byte.
    o_.Palabra("el", {{.Letra = 'I', .Subcategoria = 1}});
    // Reading 0 of word 1 gets first classification byte 4 and reading 1 keeps 0, so Nombre(0) and
    // Nombre(1) give context nodes that differ in that byte alone.
    o_.Palabra("perro", {{.Letra = 'H', .Subcategoria = 6, .Ajustar = [](TLecturaEsp& l) { l.PrimerRasgo = 4; }},
                         {.Letra = 'H', .Subcategoria = 6}});
    o_.Palabra("grande", {{.Letra = 'A', .Subcategoria = 1}});
    tabla_ = CrearTablaMemo();
  }
  // The table is released through the sentence's state, so this has to happen while o_ is still
  // alive. gtest calls TearDown before it destroys the fixture's members.
  void TearDown() override { LiberarTablaMemo(o_.Estado(), tabla_); }

  TRegGlobalEsp* E() { return o_.Estado(); }

  // Builds a result two levels deep: a phrase over words 0 to 2 with one noun-group child that
  // carries text. The text on the child is what shows whether a copy went below the root and took
  // its own string.
  TNodoEsp* Frase() {
    TNodoEsp* f = CrearNodo(E(), nodo::kFraseNominal, 0);
    f->PrimeraPalabra = 0;
    f->UltimaPalabra = 2;
    TNodoEsp* g = CrearNodo(E(), nodo::kGrupoNominal, 0);
    g->Texto1.AssignPChar("the dog");
    AgregarHijo(f, g);
    return f;
  }

  // A noun leaf over word 1 with the reading, as context node C.
  TNodoEsp* Nombre(uint8_t lectura) {
    TNodoEsp* n = CrearNodo(E(), nodo::kSustantivo, 0);
    n->PrimeraPalabra = n->UltimaPalabra = 1;
    n->LecturaElegida = lectura;
    return n;
  }

  // The noun-phrase recognizer's protocol: look up, else "parse" and store.
  // `consumio` is what the parse learns: whether it took a coordinator.
  bool Reconocer(int32_t posicion, std::array<uint8_t, 13> bytes, bool exito, TNodoEsp*& salida,
                 const TNodoEsp* contextoC = nullptr, uint8_t consumio = 0) {
    const TLlamadaMemo llamada{.Bytes = bytes, .Resumido = contextoC};
    // A hit with a null node is a remembered failure, so it ends the call just as a found phrase
    // does, without parsing again.
    if (BuscarEnMemo1(E(), tabla_, posicion, llamada, nullptr, salida)) return salida != nullptr;
    ++veces_;
    salida = exito ? Frase() : nullptr;
    TNodoEsp* copia = nullptr;
    // The table gets a copy and the caller keeps the original, so either can be released without
    // touching the other. For a failed parse there is no tree, and a null result is stored.
    CopiarArbol(E(), salida, copia, true, nullptr);
    // This has to come after the lookup and before the signature is built: nobody knows whether a
    // coordinator was consumed until the parse has run, yet later calls are matched against it.
    bytes[memo1::kConsumioCoordinador] = consumio;
    GuardarEnMemo(E(), tabla_, posicion, CrearFirmaMemo(E(), 1, posicion, {.Bytes = bytes, .Resumido = contextoC}),
                  1, copia);
    return exito;
  }

  // Each kind's own compare, indexed by kind (1 to 10), as a lookup asks it
  // at position 0 with the lenient reading allowed.
  using Compara = std::function<bool(const TFirmaMemo&, const TLlamadaMemo&)>;
  // Slot 0 is empty so that the kind number is the index itself. Kind 3 needs its own lambda
  // because its compare takes a pointer where the others take the lenient flag. The functions
  // capture the fixture, so they must not outlive the test.
  std::array<Compara, 11> ComparaPorTipo() {
    auto con = [this](auto f) -> Compara {
      return [this, f](const TFirmaMemo& firma, const TLlamadaMemo& l) { return f(E(), firma, 0, true, l); };
    };
    return {nullptr, con(CoincideFirmaMemo1), con(CoincideFirmaMemo2),
            [this](const TFirmaMemo& firma, const TLlamadaMemo& l) {
              return CoincideFirmaMemo3(E(), firma, 0, nullptr, l);
            },
            con(CoincideFirmaMemo4), con(CoincideFirmaMemo5), con(CoincideFirmaMemo6), con(CoincideFirmaMemo7),
            con(CoincideFirmaMemo8), con(CoincideFirmaMemo9), con(CoincideFirmaMemo10)};
  }

  prueba::OracionEspanolaDePrueba o_;
  // Created in SetUp and freed in TearDown together with the entries stored in it.
  TColeccion* tabla_ = nullptr;
  // Counts the calls that got past the lookup, in other words the misses seen by Reconocer.
  int veces_ = 0;
};

// `a` comes from the parse itself and `b` from the table. They must be different nodes with equal
// content, and `b` must still be readable once `a` is gone.
TEST_F(MemoLookup, ASecondNounPhraseCallGetsAnEqualPrivateCopy) {
  TNodoEsp* a = nullptr;
  TNodoEsp* b = nullptr;
  EXPECT_TRUE(Reconocer(0, {}, true, a));
  EXPECT_TRUE(Reconocer(0, {}, true, b));
  EXPECT_EQ(veces_, 1) << "the second call does not parse";
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->UltimaPalabra, a->UltimaPalabra);
  EXPECT_STREQ(b->PrimerHijo->Texto1.Data, "the dog");
  LiberarListaDeNodos(E(), a);
  EXPECT_STREQ(b->PrimerHijo->Texto1.Data, "the dog") << "releasing one copy leaves the other";
  LiberarListaDeNodos(E(), b);
}

// Both stored calls ask for coordination with byte value 1, but the one at position 0 consumed no
// coordinator and the one at position 2 did. Asking with 0 therefore hits at 0 and misses at 2,
// asking with 1 hits at both, and asking with 2 misses even at 0.
TEST_F(MemoLookup, ACallWithoutCoordinationHitsOnlyAStoredCallThatConsumedNoCoordinator) {
  TNodoEsp* n = nullptr;
  Reconocer(0, {1}, true, n, nullptr, /*consumio=*/0);
  LiberarListaDeNodos(E(), n);
  Reconocer(2, {1}, true, n, nullptr, /*consumio=*/1);
  LiberarListaDeNodos(E(), n);
  // Both calls must have parsed, or one of the two positions would have no entry of its own and
  // the cases below would prove nothing.
  ASSERT_EQ(veces_, 2);
  struct Caso {
    int32_t posicion;
    uint8_t coordinar;
    bool acierta;
  };
  for (const Caso& c : {Caso{0, 0, true}, Caso{0, 1, true}, Caso{0, 2, false}, Caso{2, 0, false},
                        Caso{2, 1, true}}) {
    const std::array<uint8_t, 13> bytes{c.coordinar};
    EXPECT_EQ(BuscarEnMemo1(E(), tabla_, c.posicion, {.Bytes = bytes}, nullptr, n), c.acierta)
        << c.posicion << " " << int{c.coordinar};
    LiberarListaDeNodos(E(), n);
  }
}

// An entry is tied to the original word its position began with, not just to the position number.
// Once the sentence table shifts, the same number means other words and the old answer must not
// come back.
TEST_F(MemoLookup, AChangedMultiWordReadingInvalidatesTheEntriesOfItsPosition) {
  TNodoEsp* n = nullptr;
  Reconocer(1, {}, false, n);
  // The stored call failed, and still the lookup answers true: a failure is remembered like a
  // success.
  EXPECT_TRUE(BuscarEnMemo1(E(), tabla_, 1, {}, nullptr, n));
  // Words 0 and 1 merge: position 1 now begins at the third original word.
  E()->TablaActual->BorrarEn(0);
  EXPECT_FALSE(BuscarEnMemo1(E(), tabla_, 1, {}, nullptr, n));
}

// The stored context has byte 4 and the asked one byte 0. That difference is forgiven at position
// 0, where a phrase was stored, but not at position 2, where the stored result is a failure. A
// failure under one context says nothing sure about a context with less information.
TEST_F(MemoLookup, AContextNodeWithoutClassificationIsLenientOnlyAgainstAFoundPhrase) {
  TNodoEsp* stored = Nombre(0);  // first classification byte 4
  TNodoEsp* asked = Nombre(1);   // the other reading, byte 0
  TNodoEsp* n = nullptr;
  Reconocer(0, {}, true, n, stored);
  LiberarListaDeNodos(E(), n);
  Reconocer(2, {}, false, n, stored);
  const std::array<uint8_t, 13> nada{};
  EXPECT_TRUE(BuscarEnMemo1(E(), tabla_, 0, {.Bytes = nada, .Resumido = asked}, nullptr, n));
  LiberarListaDeNodos(E(), n);
  EXPECT_FALSE(BuscarEnMemo1(E(), tabla_, 2, {.Bytes = nada, .Resumido = asked}, nullptr, n));
  // The other way round (a stored 0 against a current 4) is never lenient.
  Reconocer(1, {}, true, n, asked);
  LiberarListaDeNodos(E(), n);
  EXPECT_FALSE(BuscarEnMemo1(E(), tabla_, 1, {.Bytes = nada, .Resumido = stored}, nullptr, n));
  LiberarListaDeNodos(E(), stored);
  LiberarListaDeNodos(E(), asked);
}

// Needs no sentence or table, so it stands outside the fixture. Being in the same range of numbers
// is not enough: 13 and 14 are compatible, while 6 and 14 or 16 and 17 are not.
TEST(ClauseTypeCompatibility, EqualOrTheSameNarrowSetWithinAGroup) {
  struct Caso {
    int32_t a, b;
    bool compatibles;
  };
  for (const Caso& c : {Caso{19, 19, true}, Caso{19, 16, false}, Caso{16, 17, false}, Caso{6, 14, false}, Caso{13, 14, true},
                        Caso{8, 11, true}, Caso{1, 2, true}, Caso{2, 3, false}, Caso{5, 12, true},
                        Caso{12, 15, false}, Caso{36, 37, false}, Caso{7, 9, false}}) {
    EXPECT_EQ(TiposDeClausulaCompatibles(c.a, c.b), c.compatibles) << c.a << " " << c.b;
    // Each pair is asked both ways round, since the answer must not depend on which type was
    // stored and which is asked.
    EXPECT_EQ(TiposDeClausulaCompatibles(c.b, c.a), c.compatibles) << c.b << " " << c.a;
  }
}

// Every kind's compare reads what its own signature builder wrote: a call
// matches the signature made from it, and a change of its last byte does not.
TEST_F(MemoLookup, EachKindMatchesTheSignatureOfItsOwnCall) {
  TNodoEsp* personal = Frase();
  personal->Persona = 6;
  personal->TipoSemantico = 3;
  TNodoEsp* resumido = Nombre(0);
  // The pair refers to two nodes that the test goes on using and releases itself, so releasing the
  // pair later does not release them.
  TParDeContexto* par = CrearParDeContexto(E(), resumido, personal, 2, 6);
  // The empty second slot is deliberate: the builder and every compare must cope with a personal
  // node that is absent.
  const TNodoEsp* personales[] = {personal, nullptr, personal, personal, personal};
  const std::array<int32_t, 1> enteros{-7};
  const auto compara = ComparaPorTipo();
  for (uint8_t tipo = 1; tipo <= 10; ++tipo) {
    std::array<uint8_t, 18> bytes{};
    bytes.fill(3);
    bytes[0] = 6;  // a pattern type where a kind keeps one
    bytes[1] = 0;
    const TLlamadaMemo llamada{.Bytes = bytes, .Enteros = enteros, .Texto = "que", .Personales = personales,
                               .Resumido = resumido, .Par = par, .Copiado = personal};
    TFirmaMemo* firma = CrearFirmaMemo(E(), tipo, 0, llamada);
    ASSERT_NE(firma, nullptr);
    EXPECT_TRUE(compara[tipo](*firma, llamada)) << "kind " << int{tipo};
    std::array<uint8_t, 18> otros = bytes;
    // A signature keeps as many bytes as its kind uses, so its own size finds the last one. With 9
    // bytes, for example, byte 8 goes from 3 to 4 and the match must be lost. A builder and a
    // compare that disagreed on the length would show up here.
    otros[firma->Bytes.size() - 1] = 4;
    TLlamadaMemo cambiada = llamada;
    cambiada.Bytes = otros;
    EXPECT_FALSE(compara[tipo](*firma, cambiada)) << "kind " << int{tipo};
    LiberarFirmaMemo(E(), firma, tipo);
  }
  LiberarParDeContexto(E(), par);
  LiberarListaDeNodos(E(), personal);
  LiberarListaDeNodos(E(), resumido);
}

// Lookups compare a signature's print before the signature itself: for
// every kind, any call the kind's compare accepts has the signature's print,
// whatever byte, node reading, pair byte or text it changes; a change of what
// is compared exactly changes the print.
TEST_F(MemoLookup, APrintNeverTurnsAwayASignatureItsKindAccepts) {
  // The rule tested runs one way. A call the kind accepts must have an equal print, or the lookup
  // would skip a valid entry; a call with an equal print may still be refused by the full compare.
  TNodoEsp* personal = Frase();
  personal->Persona = 6;
  TNodoEsp* otraPersona = Frase();
  otraPersona->Persona = 3;
  TNodoEsp* resumido = Nombre(0);
  TNodoEsp* otraLectura = Nombre(1);
  TParDeContexto* par = CrearParDeContexto(E(), resumido, personal, 2, 6);
  TParDeContexto* otroPar = CrearParDeContexto(E(), otraLectura, personal, 2, 8);
  const TNodoEsp* personales[] = {personal, nullptr, personal, personal, personal};
  const TNodoEsp* cambiados[] = {personal, otraPersona, personal, personal, personal};
  const std::array<int32_t, 1> enteros{-7};
  const std::array<int32_t, 1> otrosEnteros{5};
  const auto compara = ComparaPorTipo();
  for (uint8_t tipo = 1; tipo <= 10; ++tipo) {
    // The first byte decides which rules apply in the kinds that keep a pattern type there, so
    // several starting values are tried to reach different branches.
    for (const uint8_t base : {uint8_t{1}, uint8_t{6}, uint8_t{10}, uint8_t{13}, uint8_t{21}, uint8_t{26}}) {
      std::array<uint8_t, 18> bytes{};
      bytes.fill(0);
      bytes[0] = base;
      const TLlamadaMemo llamada{.Bytes = bytes, .Enteros = enteros, .Texto = "que", .Personales = personales,
                                 .Resumido = resumido, .Par = par, .Copiado = personal};
      TFirmaMemo* firma = CrearFirmaMemo(E(), tipo, 0, llamada);
      ASSERT_NE(firma, nullptr);
      // The comparisons below mean something only for a signature that carries a print.
      ASSERT_TRUE(firma->ConHuella);
      std::vector<std::array<uint8_t, 18>> variantes;
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        // One byte at a time takes each value from 0 to 37, which gives 18 × 38 = 684 variants.
        // With the six changes below, each signature faces 4,104 calls.
        for (uint8_t v = 0; v <= 37; ++v) {
          variantes.push_back(bytes);
          variantes.back()[i] = v;
        }
      }
      int aceptadas = 0;
      int distintas = 0;
      for (const auto& b : variantes) {
        // Change 0 leaves the rest of the call alone; each other number replaces one further part,
        // so a byte change is also tried together with a changed node, pair, text, agreement or
        // integer.
        for (int cambio = 0; cambio < 6; ++cambio) {
          TLlamadaMemo l = llamada;
          l.Bytes = b;
          if (cambio == 1) l.Resumido = otraLectura;
          if (cambio == 2) l.Par = otroPar;
          if (cambio == 3) l.Texto = nullptr;
          if (cambio == 4) l.Personales = cambiados;
          if (cambio == 5) l.Enteros = otrosEnteros;
          const bool iguales = PuedeCoincidirFirmaMemo(*firma, HuellaDeLlamadaMemo(tipo, 0, l));
          if (compara[tipo](*firma, l)) {
            ++aceptadas;
            // Checked just for accepted calls: a refused call may have the same print or another,
            // and both are correct.
            EXPECT_TRUE(iguales) << "kind " << int{tipo} << ", change " << cambio;
          }
          if (!iguales) ++distintas;
        }
      }
      // These two counts keep the loop honest. If no call were accepted, the check inside would
      // never run, and if the print never changed, it would pass whatever the compare did.
      EXPECT_GT(aceptadas, 1) << "kind " << int{tipo};
      EXPECT_GT(distintas, 0) << "kind " << int{tipo};
      // What every kind compares exactly: the agreement of a personal node.
      TLlamadaMemo otra = llamada;
      otra.Personales = cambiados;
      // Here the second personal slot goes from no node to one with Persona 3, and nothing else
      // changes. That alone has to give another print in each kind.
      EXPECT_FALSE(PuedeCoincidirFirmaMemo(*firma, HuellaDeLlamadaMemo(tipo, 0, otra))) << "kind " << int{tipo};
      LiberarFirmaMemo(E(), firma, tipo);
    }
  }
  LiberarParDeContexto(E(), par);
  LiberarParDeContexto(E(), otroPar);
  for (TNodoEsp* n : {personal, otraPersona, resumido, otraLectura}) LiberarListaDeNodos(E(), n);
}

// Lookups compare a call's key with a signature's, word by word, and then
// what the key leaves out: for every kind, that answers as the signature's
// own compare does, whatever the call changes (bytes, node readings, pair,
// text, agreement, integer, position, the position's first original word).
TEST_F(MemoLookup, AKeyComparesAsTheSignatureItself) {
  // No answer is written down here. The direct compare of the signature is the reference, and the
  // comparison by key must give the same result for each altered call. A rule added to one and
  // forgotten in the other makes this fail.
  TNodoEsp* personal = Frase();
  personal->Persona = 6;
  TNodoEsp* otraPersona = Frase();
  otraPersona->Persona = 3;
  TNodoEsp* resumido = Nombre(0);
  TNodoEsp* otraLectura = Nombre(1);
  // Has the same reading as `resumido` but another first word, so it shows whether the two
  // compares treat a node's place alike, apart from its classification.
  TNodoEsp* otraPalabra = Nombre(0);
  otraPalabra->PrimeraPalabra = 2;
  TParDeContexto* par = CrearParDeContexto(E(), resumido, personal, 2, 6);
  TParDeContexto* otroPar = CrearParDeContexto(E(), otraLectura, personal, 2, 8);
  // Differs from `par` in the first number alone, as the next pair differs in the second node
  // alone, so a part left out by one compare can be told from the others.
  TParDeContexto* otroValor = CrearParDeContexto(E(), resumido, personal, 3, 6);
  TParDeContexto* otroSegundo = CrearParDeContexto(E(), resumido, otraPersona, 2, 6);
  const TNodoEsp* personales[] = {personal, nullptr, personal, personal, personal};
  const TNodoEsp* cambiados[] = {personal, otraPersona, personal, personal, personal};
  // A list with fewer nodes than the signature was made from, to test calls that leave the later
  // slots out.
  const TNodoEsp* cortos[] = {personal};
  const std::array<int32_t, 1> enteros{-7};
  const std::array<int32_t, 1> otrosEnteros{5};
  int iguales = 0;
  int distintas = 0;
  for (uint8_t tipo = 1; tipo <= 10; ++tipo) {
    std::array<uint8_t, 18> bytes{};
    bytes[0] = 6;
    const TLlamadaMemo llamada{.Bytes = bytes, .Enteros = enteros, .Texto = "que", .Personales = personales,
                               .Resumido = resumido, .Par = par, .Copiado = personal};
    // Stored at position 1, not 0, so that one of the changes can ask at a different valid
    // position.
    TFirmaMemo* firma = CrearFirmaMemo(E(), tipo, 1, llamada);
    ASSERT_NE(firma, nullptr);
    // Change 0 falls through to the default and alters the byte alone. In all, each kind is asked
    // 14 × 18 × 5 × 4 = 5,040 questions.
    for (int cambio = 0; cambio < 14; ++cambio) {
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (const uint8_t v : {uint8_t{0}, uint8_t{1}, uint8_t{6}, uint8_t{9}, uint8_t{14}}) {
          std::array<uint8_t, 18> b = bytes;
          b[i] = v;
          TLlamadaMemo l = llamada;
          l.Bytes = b;
          int32_t posicion = 1;
          switch (cambio) {
            case 1: l.Resumido = otraLectura; break;
            case 2: l.Resumido = otraPalabra; break;
            case 3: l.Resumido = nullptr; break;
            case 4: l.Par = otroPar; break;
            case 5: l.Par = otroValor; break;
            case 6: l.Par = otroSegundo; break;
            case 7: l.Par = nullptr; break;
            case 8: l.Texto = nullptr; break;
            // Differs from the stored text in case alone. The test does not say whether that
            // should match, just that both compares must decide alike.
            case 9: l.Texto = "QUE"; break;
            case 10: l.Personales = cambiados; break;
            case 11: l.Personales = cortos; break;
            case 12: l.Enteros = otrosEnteros; break;
            case 13: posicion = 0; break;
            default: break;
          }
          // For an even i the call passes all 18 bytes. For an odd i it passes the first i, which
          // cuts off the changed byte itself: with i = 5, bytes 0 to 4 remain. The span points
          // into `b`, so `b` must live until the comparisons are done.
          l.Bytes = std::span<const uint8_t>(b).first(i % 2 == 0 ? b.size() : i);  // shorter calls too
          for (const bool indulgente : {false, true}) {
            for (const bool compatible : {false, true}) {
              // The key is made afresh for each combination of flags, so no comparison works with
              // a key that an earlier one has used.
              TClaveMemo clave = ClaveDeLlamadaMemo(tipo, posicion, l);
              const bool esperada =
                  CoincideFirmaMemo(E(), *firma, posicion, l, indulgente, BytesPropiosDeMemo(tipo), compatible);
              EXPECT_EQ(CoincideFirmaConClaveMemo(E(), *firma, posicion, l, clave, indulgente, compatible), esperada)
                  << "kind " << int{tipo} << ", change " << cambio << ", byte " << i << " = " << int{v};
              ++(esperada ? iguales : distintas);
            }
          }
        }
      }
    }
    // The position's first original word is compared too.
    TClaveMemo clave = ClaveDeLlamadaMemo(tipo, 1, llamada);
    EXPECT_TRUE(CoincideFirmaConClaveMemo(E(), *firma, 1, llamada, clave, false));
    // Changing the stored value stands in for a sentence whose words have shifted: the call and
    // its position number stay the same, and the match must still be lost.
    ++firma->EstadoDePosicion;
    clave = ClaveDeLlamadaMemo(tipo, 1, llamada);
    EXPECT_FALSE(CoincideFirmaConClaveMemo(E(), *firma, 1, llamada, clave, false)) << "kind " << int{tipo};
    LiberarFirmaMemo(E(), firma, tipo);
  }
  // Out of 50,400 comparisons, both answers must be common. Otherwise two compares that gave one
  // constant answer would agree and pass.
  EXPECT_GT(iguales, 1000);
  EXPECT_GT(distintas, 1000);
  for (TParDeContexto* p : {par, otroPar, otroValor, otroSegundo}) LiberarParDeContexto(E(), p);
  for (TNodoEsp* n : {personal, otraPersona, resumido, otraLectura, otraPalabra}) LiberarListaDeNodos(E(), n);
}

// Follows one stored clause through three outcomes: a normal hit, a hit that reports a conflict
// and gives no node, and a plain miss once the stored result is marked implicit.
TEST_F(MemoLookup, AComplementGroupOfASimpleClauseConflictsWithAnObjectPattern) {
  TNodoEsp* clausula = CrearNodo(E(), nodo::kClausula, 0);
  // The reading 3 and the reference 7 serve as recognizable values; both are set to 0 after
  // storing, so finding them again proves that the signature kept its own copy.
  TNodoEsp* verbo = Nombre(3);
  verbo->PalabraReferencia = 7;
  const std::array<uint8_t, 13> tipo2{2};
  GuardarEnMemo(E(), tabla_, 0, CrearFirmaMemo(E(), 4, 0, {.Bytes = tipo2, .Copiado = verbo}), 4, clausula);
  // What is kept of the verb is what it was when the call was stored.
  verbo->LecturaElegida = 0;
  verbo->PalabraReferencia = 0;
  TNodoEsp* n = nullptr;
  const TVerboDeMemo* s = nullptr;
  const TEntradaMemo* entrada = nullptr;
  bool conflicto = false;
  ASSERT_TRUE(BuscarEnMemo4(E(), tabla_, 0, {.Bytes = tipo2}, n, s, entrada, conflicto));
  EXPECT_FALSE(conflicto);
  ASSERT_NE(n, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->LecturaElegida, 3);
  EXPECT_EQ(s->PalabraReferencia, 7);
  // The entry handed back is the table's own, and the verb data lies inside its signature. Both
  // pointers are good just as long as that entry exists, unlike the node, which is a copy for the
  // caller to release.
  EXPECT_EQ(entrada, BuscarEntradaDeMemoPorPosicion(tabla_, 0)->Entradas);
  EXPECT_EQ(s, &entrada->Firma->Copiado) << "read in place";
  LiberarListaDeNodos(E(), n);
  // A call stored without a verb gives none back.
  GuardarEnMemo(E(), tabla_, 1, CrearFirmaMemo(E(), 4, 1, {.Bytes = tipo2}), 4, CrearNodo(E(), nodo::kClausula, 0));
  ASSERT_TRUE(BuscarEnMemo4(E(), tabla_, 1, {.Bytes = tipo2}, n, s, entrada, conflicto));
  EXPECT_NE(n, nullptr);
  // `s` still pointed at the verb of the previous hit, so the lookup has to clear it when the
  // stored call had none.
  EXPECT_EQ(s, nullptr);
  LiberarListaDeNodos(E(), n);

  const std::array<uint8_t, 13> tipo8{8};
  // Pattern 8 asked against the stored 2 returns true with a null node. A caller has to look at
  // `conflicto` before it draws any conclusion from the missing node.
  ASSERT_TRUE(BuscarEnMemo4(E(), tabla_, 0, {.Bytes = tipo8}, n, s, entrada, conflicto));
  EXPECT_TRUE(conflicto);
  EXPECT_EQ(n, nullptr);
  // Alters the result held in the table, not a copy. With this flag set, the same question is no
  // conflict any more, and the entry simply does not match.
  BuscarEntradaDeMemoPorPosicion(tabla_, 0)->Entradas->Resultado->Implicito = 1;
  EXPECT_FALSE(BuscarEnMemo4(E(), tabla_, 0, {.Bytes = tipo8}, n, s, entrada, conflicto));
  LiberarListaDeNodos(E(), verbo);
}

// The pattern-type rules of the pronoun-phrase, prepositional-phrase and
// infinitive-clause kinds: the stored call's bytes against the asked ones.
TEST_F(MemoLookup, EachKindsOwnPatternRules) {
  struct Caso {
    const char* nombre;
    uint8_t tipo;
    // These columns say which side is stored; the case names do not do so uniformly. For kind 2
    // the name gives the stored type first (21 stored, 23 asked), for kinds 3 and 10 the asked one
    // first (15 asked, 14 stored).
    std::array<uint8_t, 3> guardados;
    std::array<uint8_t, 3> pedidos;
    uint8_t continuacion1;  // of the stored prepositional phrase
    uint8_t continuacion2;
    bool acierta;
  };
  // Kind 2: coordinate, consumed, pattern type (then flag g); kind 3: the two
  // coordination flags, pattern type; kind 10: pattern type, second type.
  const Caso casos[] = {
      {"2: 21 against 23", 2, {0, 0, 21}, {0, 0, 23}, 0, 0, true},
      {"2: 21 against 22", 2, {0, 0, 21}, {0, 0, 22}, 0, 0, false},
      {"2: 5 against 22", 2, {0, 0, 5}, {0, 0, 22}, 0, 0, false},
      {"2: 3 against 4, types not compared", 2, {0, 0, 3}, {0, 0, 4}, 0, 0, true},
      {"3: the first flag set, the second byte 0", 3, {0, 0, 2}, {1, 0, 2}, 1, 0, true},
      {"3: the first flag set, the second byte 1", 3, {0, 0, 2}, {1, 0, 2}, 0, 1, false},
      {"3: the second flag set, the first byte 0", 3, {0, 0, 2}, {0, 1, 2}, 0, 1, true},
      {"3: a flag cleared", 3, {1, 0, 2}, {0, 0, 2}, 0, 0, false},
      {"3: 15 against 14, second byte 0", 3, {0, 0, 14}, {0, 0, 15}, 1, 0, true},
      {"3: 15 against 14, second byte 1", 3, {0, 0, 14}, {0, 0, 15}, 0, 1, false},
      {"10: 10 against 11", 10, {11, 0, 0}, {10, 0, 0}, 0, 0, true},
      {"10: 9 against 10 without a second type", 10, {10, 0, 0}, {9, 0, 0}, 0, 0, true},
      {"10: 9 against 10 with a second type", 10, {10, 6, 0}, {9, 6, 0}, 0, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case stores at position 0, so it needs a table of its own; otherwise an entry from an
    // earlier case could answer.
    TColeccion* tabla = CrearTablaMemo();
    TNodoEsp* guardado = Frase();
    guardado->Tipo = c.tipo == 3 ? nodo::kFrasePreposicional : guardado->Tipo;
    // Kind 3 also looks at the stored phrase, not just at the bytes. With stored flags 0, 0 and
    // asked flags 1, 0, marks 1, 0 give a hit and marks 0, 1 a miss. When the second flag is the
    // one asked for, marks 0, 1 give the hit.
    guardado->MarcaDePreposicion1 = c.continuacion1;
    guardado->MarcaDePreposicion2 = c.continuacion2;
    std::array<uint8_t, 16> bytes{};
    std::copy(c.guardados.begin(), c.guardados.end(), bytes.begin());
    GuardarEnMemo(E(), tabla, 0, CrearFirmaMemo(E(), c.tipo, 0, {.Bytes = bytes}), c.tipo, guardado);
    // Reuses the array the signature was made from. This works because the signature holds its own
    // bytes; if it merely referred to them, stored and asked would be equal in each case.
    std::copy(c.pedidos.begin(), c.pedidos.end(), bytes.begin());
    TNodoEsp* n = nullptr;
    uint8_t directo = 0;
    const TLlamadaMemo llamada{.Bytes = bytes};
    const bool acierta = c.tipo == 2   ? BuscarEnMemo2(E(), tabla, 0, llamada, nullptr, n, directo)
                         : c.tipo == 3 ? BuscarEnMemo3(E(), tabla, 0, llamada, n)
                                       : BuscarEnMemo10(E(), tabla, 0, llamada, nullptr, n);
    EXPECT_EQ(acierta, c.acierta);
    // The stored result is never null in these cases, so a hit must bring a node and a miss must
    // leave none.
    EXPECT_EQ(n != nullptr, c.acierta);
    LiberarListaDeNodos(E(), n);
    LiberarTablaMemo(E(), tabla);
  }
}

// A stored noun group whose recognition read no clause type answers a call
// of any type; one that read it, only a call of a compatible type. What the
// call itself says in that byte counts for nothing.
TEST_F(MemoLookup, ANounGroupThatReadNoClauseTypeAnswersEveryType) {
  struct Caso {
    const char* nombre;
    uint8_t guardado;  // the stored call's clause type
    uint8_t sinLeer;   // the stored recognition read no type
    uint8_t pedido;    // the asking call's clause type
    uint8_t pedidoSinLeer;
    bool acierta;
  };
  const Caso casos[] = {
      {"type read, compatible", 13, 0, 14, 0, true},
      {"type read, incompatible", 6, 0, 14, 0, false},
      {"type read, incompatible, the call's own byte set", 6, 0, 14, 1, false},
      {"no type read, incompatible", 6, 1, 14, 0, true},
      {"no type read, another group of types", 19, 1, 2, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Checks the case table itself: a hit expected although the type was read makes sense only for
    // compatible types, such as 13 and 14.
    ASSERT_FALSE(c.acierta && c.sinLeer == 0 && !TiposDeClausulaCompatibles(c.guardado, c.pedido));
    TColeccion* tabla = CrearTablaMemo();
    std::array<uint8_t, 9> bytes{};
    bytes[memo8::kTipoDeClausula] = c.guardado;
    bytes[memo8::kTipoSinLeer] = c.sinLeer;
    GuardarEnMemo(E(), tabla, 0, CrearFirmaMemo(E(), 8, 0, {.Bytes = bytes}), 8,
                  CrearNodo(E(), nodo::kGrupoNominal, 0));
    bytes[memo8::kTipoDeClausula] = c.pedido;
    // The asking call's byte is set apart from the stored one. Stored 6 with the byte clear
    // against 14 with it set must still miss, since a call cannot declare on its own behalf that
    // the type was of no matter.
    bytes[memo8::kTipoSinLeer] = c.pedidoSinLeer;
    const TLlamadaMemo llamada{.Bytes = bytes};
    TNodoEsp* n = nullptr;
    uint8_t persona = 0, genero = 0, tipo = 0;
    int32_t campo = 0;
    EXPECT_EQ(BuscarEnMemo8(E(), tabla, 0, llamada, nullptr, n, persona, genero, tipo, campo), c.acierta);
    EXPECT_EQ(n != nullptr, c.acierta);
    LiberarListaDeNodos(E(), n);
    bool exito = false;
    // The copying lookup, the test-only lookup and the bare compare must agree; a rule changed in
    // one of them alone would let a test succeed and the fetch after it fail.
    EXPECT_EQ(ConsultarMemo8(E(), tabla, 0, llamada, exito, persona, genero, tipo, campo), c.acierta);
    const TEntradaMemo* e = BuscarEntradaDeMemoPorPosicion(tabla, 0)->Entradas;
    EXPECT_EQ(CoincideFirmaMemo8(E(), *e->Firma, 0, true, llamada), c.acierta);
    LiberarTablaMemo(E(), tabla);
  }
}

// What a clause-rule hit and a noun-group hit hand back beside the copy.
TEST_F(MemoLookup, TheClauseRuleAndNounGroupHitsHandBackWhatTheyRead) {
  TNodoEsp* regla = CrearNodo(E(), nodo::kClausula, 0);
  TNodoEsp* pronominal = CrearNodo(E(), nodo::kFrasePronominal, 0);
  AgregarHijo(regla, Frase());
  AgregarHijo(regla, pronominal);
  std::array<uint8_t, 9> seis{};
  // This byte records what the stored call counted. The question below sends 0 and still hits, and
  // gets the stored 2 back as a result.
  seis[memo6::kObjetosTomados] = 2;
  TNodoEsp* verbo = CrearNodo(E(), nodo::kVerbo, 0);
  verbo->LecturaElegida = 3;
  verbo->PalabraReferencia = 4;
  GuardarEnMemo(E(), tabla_, 0, CrearFirmaMemo(E(), 6, 0, {.Bytes = seis, .Copiado = verbo}), 6,
                regla);
  // The verb is gone before the lookup, so the reading and reference read later must come from the
  // signature's own copy.
  LiberarListaDeNodos(E(), verbo);
  // The copy gets this node as its parent. It is released last, after the copies.
  TNodoEsp* padre = CrearNodo(E(), nodo::kRaiz, 0);
  TNodoEsp* n = nullptr;
  TNodoEsp* frase = nullptr;
  uint8_t tomados = 0;
  const TVerboDeMemo* guardado = nullptr;
  seis[memo6::kObjetosTomados] = 0;
  ASSERT_TRUE(BuscarEnMemo6(E(), tabla_, 0, {.Bytes = seis}, padre, n, frase, tomados, guardado))
      << "what the call counted is no part of the key";
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Padre, padre);
  ASSERT_NE(frase, nullptr);
  EXPECT_EQ(frase->Tipo, nodo::kFrasePronominal);
  // The returned phrase must be the child inside the new copy. A pointer to the table's child
  // would dangle or be released twice, once with the copy and once with the table.
  EXPECT_EQ(frase->Padre, n) << "the copy's own child";
  EXPECT_EQ(tomados, 2);
  ASSERT_NE(guardado, nullptr);
  EXPECT_EQ(guardado->LecturaElegida, 3);
  EXPECT_EQ(guardado->PalabraReferencia, 4);
  LiberarListaDeNodos(E(), n);

  TNodoEsp* grupo = CrearNodo(E(), nodo::kGrupoNominal, 0);
  // The four values all differ, so two outputs swapped by mistake would be noticed.
  grupo->Persona = 6;
  grupo->Genero = 2;
  grupo->TipoSemantico = 3;
  grupo->CampoTematico = 40;
  const std::array<uint8_t, 18> ocho{};
  GuardarEnMemo(E(), tabla_, 1, CrearFirmaMemo(E(), 8, 1, {.Bytes = ocho}), 8, grupo);
  uint8_t persona = 0;
  uint8_t genero = 0;
  uint8_t tipo = 0;
  int32_t campo = 0;
  ASSERT_TRUE(BuscarEnMemo8(E(), tabla_, 1, {.Bytes = ocho}, nullptr, n, persona, genero, tipo, campo));
  EXPECT_EQ(persona, 6);
  EXPECT_EQ(genero, 2);
  EXPECT_EQ(tipo, 3);
  EXPECT_EQ(campo, 40);
  LiberarListaDeNodos(E(), n);

  // Asked only to test, the same entry answers the same in place; a stored
  // failure answers as found with nothing, and leaves the agreement as it was.
  persona = genero = tipo = 0;
  // The outputs are cleared first, so that the values checked next must come from this call and
  // not from the lookup before it.
  campo = 0;
  bool exito = false;
  // The return value says whether an entry answers, and `exito` whether that entry holds a group.
  // No tree is copied, so there is nothing to release.
  ASSERT_TRUE(ConsultarMemo8(E(), tabla_, 1, {.Bytes = ocho}, exito, persona, genero, tipo, campo));
  EXPECT_TRUE(exito);
  EXPECT_EQ(std::tuple(persona, genero, tipo, campo), std::tuple(6, 2, 3, 40));
  GuardarEnMemo(E(), tabla_, 2, CrearFirmaMemo(E(), 8, 2, {.Bytes = ocho}), 8, nullptr);
  ASSERT_TRUE(ConsultarMemo8(E(), tabla_, 2, {.Bytes = ocho}, exito, persona, genero, tipo, campo));
  EXPECT_FALSE(exito);
  // The 6 is left over from the previous call: after a stored failure the agreement outputs hold
  // old values, so they may be read only when `exito` is true.
  EXPECT_EQ(persona, 6);
  // Nothing was stored at this position, so the answer is not found, which differs from the stored
  // failure at position 2 that was found without success.
  EXPECT_FALSE(ConsultarMemo8(E(), tabla_, 3, {.Bytes = ocho}, exito, persona, genero, tipo, campo));
  LiberarListaDeNodos(E(), padre);
}

}  // namespace
}  // namespace parlino
