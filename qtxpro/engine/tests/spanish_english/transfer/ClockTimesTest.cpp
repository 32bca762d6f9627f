// Clock times after a preposition on hand-built transfer trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/transfer/ClockTimes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/UnitText.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::Con;
using prueba::Hoja;
using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// The English of the tree's units in order, one blank between them.
void Decir(TRegGlobalEsp* e, TNodoEsp* n, std::string& texto) {
  // Groups are entered in place and leaves are said in sibling order. The same string is passed
  // down through the recursion, so the blank between units is also right across the border of two
  // groups. A null start adds nothing.
  for (; n != nullptr; n = n->Siguiente) {
    if (!nodo::EsHoja(n->Tipo)) {
      Decir(e, n->PrimerHijo, texto);
      continue;
    }
    // No first unit is passed to the generator, and the expected texts accordingly start in lower
    // case.
    TTira t(1, 1);
    GenerarTextoInglesDeNodo(nullptr, e, n, nullptr, t);
    std::string u = t.Data == nullptr ? "" : t.Data;
    while (!u.empty() && u.front() == ' ') u.erase(u.begin());
    // An empty unit adds neither text nor a blank, and a unit's own leading blanks were cut above,
    // so a unit left without text cannot produce a double blank in the comparison.
    if (!u.empty()) texto += (texto.empty() ? "" : " ") + u;
  }
}

// The plain readings say "to" and "of"; the "at", "in" and "from" of the expected texts have to
// come from the rewriting and not from these entries.
const LecturaDePrueba kA{.Letra = 'G', .Ingles = "to"};
const LecturaDePrueba kDe{.Letra = 'G', .Ingles = "of"};

// Each case: the words after the first preposition, as a noun group each
// behind its preposition; the English said.
struct Palabra {
  const char* token;
  LecturaDePrueba lectura;
  uint8_t tipo;
};
struct Caso {
  std::vector<std::vector<Palabra>> frases;  // the first word of each is its preposition
  const char* ingles;
};

TEST(HorasDelReloj, AClockTimeAfterAPrepositionIsSaidTheEnglishWay) {
  const Palabra a{"a", kA, nodo::kPreposicion};
  const Palabra de{"de", kDe, nodo::kPreposicion};
  const Palabra las{"las", {.Letra = 'I', .Ingles = "the"}, nodo::kArticulo};
  const Palabra la{"la", {.Letra = 'I', .Ingles = "the"}, nodo::kArticulo};
  // Numerals share the letter 'A' with "menos" and "media"; among these words subcategory 8 is
  // what sets them apart.
  auto numero = [](const char* t, const char* ingles) {
    return Palabra{t, {.Letra = 'A', .Subcategoria = 8, .Ingles = ingles}, nodo::kAdjetivo};
  };
  const Palabra y{"y", {.Letra = 'B', .Subcategoria = 1, .Ingles = "and"}, nodo::kConjuncion};
  const Palabra menos{"menos", {.Letra = 'A', .Ingles = "less"}, nodo::kAdjetivo};
  const Palabra media{"media", {.Letra = 'A', .Espanol = "medio", .Ingles = "half"}, nodo::kAdjetivo};
  const Palabra cuarto{"cuarto", {.Letra = 'H', .Ingles = "quarter"}, nodo::kSustantivo};
  const Palabra noche{"noche", {.Letra = 'H', .Ingles = "night"}, nodo::kSustantivo};
  const Palabra tarde{"tarde", {.Letra = 'H', .Ingles = "afternoon"}, nodo::kSustantivo};
  const Palabra chicas{"chicas", {.Letra = 'H', .Ingles = "girls"}, nodo::kSustantivo};
  // "la una": the lexical pass keeps the article on the pronoun's reading.
  const Palabra unaConLa{
      "una", {.Letra = 'F', .Espanol = "uno", .Ingles = "one", .Ajustar = [](TLecturaEsp& l) { l.MarcaDeArticulo = 2; }},
      nodo::kPronombre};
  // The hour takes part in the choice of words: "de la tarde" gives "in the evening" after eight
  // but "in the afternoon" after three. With "menos cuarto" the order turns round, so "las cinco
  // menos cuarto" becomes "a quarter to five". Two times in a row, "de ... a ...", become a "from
  // ... to ..." span.
  for (const Caso& k : {
           Caso{{{a, las, numero("diez", "ten"), y, media}, {de, la, noche}}, "at half past ten at night"},
           Caso{{{a, las, numero("ocho", "eight")}, {de, la, noche}}, "at eight in the evening"},
           Caso{{{a, las, numero("cinco", "five"), menos, cuarto}}, "at a quarter to five"},
           Caso{{{a, las, numero("ocho", "eight")}, {de, la, tarde}}, "at eight in the evening"},
           Caso{{{a, las, numero("tres", "three")}, {de, la, tarde}}, "at three in the afternoon"},
           Caso{{{a, unaConLa}}, "at one"},
           Caso{{{de, las, numero("nueve", "nine")}, {a, las, numero("cinco", "five")}}, "from nine to five"},
           // No time: a count of girls, and an article that does not agree.
           Caso{{{a, las, numero("dos", "two"), chicas}}, "to the two girls"},
           Caso{{{a, la, numero("diez", "ten")}}, "to the ten"},
       }) {
    OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    std::vector<TNodoEsp*> frases;
    for (const auto& frase : k.frases) {
      std::vector<TNodoEsp*> grupo;
      TNodoEsp* prep = nullptr;
      for (const Palabra& p : frase) {
        // The returned index ties the leaf to its word. Numbering runs on across phrases: "a las
        // diez y media" takes words 0 to 4 and "de la noche" words 5 to 7.
        const int32_t w = o.Palabra(p.token, {p.lectura});
        TNodoEsp* hoja = Hoja(e, p.tipo, w);
        // The first word stays outside the noun group as the head of the prepositional phrase; the
        // others are collected and become the group's children.
        if (prep == nullptr) {
          prep = hoja;
        } else {
          grupo.push_back(hoja);
        }
      }
      frases.push_back(Con(e, nodo::kFrasePreposicional, {prep, Con(e, nodo::kGrupoNominal, grupo)}));
    }
    e->ArbolDeTransferencia = Con(e, nodo::kRaiz, frases);
    // The pass gets only the state, so the tree must hang on it before this call, and the text is
    // read back from the state's tree afterwards.
    DecirHorasDelReloj(e);
    std::string texto;
    Decir(e, e->ArbolDeTransferencia, texto);
    EXPECT_EQ(texto, k.ingles);
  }
}

// "desde hace mucho (tiempo)" is "for a long time"; a noun other than
// "tiempo" after "mucho" is counted and keeps its words.
TEST(HorasDelReloj, MuchoAfterDesdeHaceIsALongTime) {
  struct Caso {
    std::vector<const char*> nombre;  // the word after "mucho", if any
    const char* ingles;
  };
  for (const Caso& k : {Caso{{}, "for a long time"}, Caso{{"tiempo"}, "for a long time"},
                        Caso{{"dinero"}, "for much money"}}) {
    OracionEspanolaDePrueba o;
    TRegGlobalEsp* e = o.Estado();
    o.Palabra("desde hace", {{.Letra = 'G', .Espanol = "desde hace", .Ingles = "for"}});
    const bool solo = k.nombre.empty();
    // Alone, "mucho" is read as a pronoun with letter 'F'; before a noun it is an adjective with
    // letter 'A'. The leaf type below has to match the letter chosen here.
    o.Palabra("mucho", {{.Letra = solo ? 'F' : 'A', .Ingles = "much"}});
    std::vector<TNodoEsp*> grupo{Hoja(e, solo ? nodo::kPronombre : nodo::kAdjetivo, 1)};
    if (!solo) {
      // Wrapping one side in std::string compares the characters; two plain char pointers would
      // compare addresses.
      o.Palabra(k.nombre[0], {{.Letra = 'H', .Ingles = k.nombre[0] == std::string("tiempo") ? "time" : "money"}});
      grupo.push_back(Hoja(e, nodo::kSustantivo, 2));
    }
    // The word indexes are fixed by the order of entry: "desde hace" is a single word 0, "mucho"
    // is 1 and the noun, if there is one, is 2.
    e->ArbolDeTransferencia = Con(
        e, nodo::kRaiz, {Con(e, nodo::kFrasePreposicional, {Hoja(e, nodo::kPreposicion, 0), Con(e, nodo::kGrupoNominal, grupo)})});
    DecirMuchoTiempoDesdeHace(e);
    std::string texto;
    Decir(e, e->ArbolDeTransferencia, texto);
    EXPECT_EQ(texto, k.ingles);
  }
}

}  // namespace
}  // namespace parlino
